#pragma once

// Interface revisions as the wrapper checks them: this stand-in speaks revision 2.4.0, which
// notifies an effect of the transport's state. It has no exception or assertion headers, which
// revision 2.3.1 would name.
#define AAX_SDK_2p3p0_REVISION 2030000
#define AAX_SDK_2p4p0_REVISION 2040000
#define AAX_SDK_CURRENT_REVISION AAX_SDK_2p4p0_REVISION

// What ACFGetSDKVersion reports: the version value of the SDK release this plug-in is made for.
#define AAX_SDK_VERSION_VALUE 0x0000020901345D68ull
