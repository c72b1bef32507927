#pragma once

// Names of the features that a host may describe to an effect while it describes itself.
using AAX_Feature_UID = const char*;

// The stem formats that the host supports.
inline constexpr AAX_Feature_UID AAXATTR_ClientFeature_StemFormat = "ClientFeature_StemFormat";
