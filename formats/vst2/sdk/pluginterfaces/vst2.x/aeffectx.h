// VST 2 declarations come from Debian's clean-room fst headers, with the corrections made in
// aeffect.h.
#pragma once
#include "aeffect.h"
