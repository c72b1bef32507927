// VST 2 declarations come from Debian's clean-room fst headers.
#pragma once
#ifndef FST2VST
 #define FST2VST 1
#endif
#include <pluginterfaces/fst/fst.h>
