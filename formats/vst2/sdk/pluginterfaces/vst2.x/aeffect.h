// VST 2 declarations come from Debian's clean-room fst headers.
//
// fst doesn't know the numbers of a few opcodes yet and gives them placeholders (100000 plus a line
// number). Built on those, the plug-in would never recognise the requests that hosts send under
// these opcodes, and would send hosts requests they don't know. The placeholders are renamed on the
// way in (fst makes the names by token pasting, and a pasted name is still replaced by a macro), and
// the names are declared again below with the numbers that VST 2.4 hosts use.
#pragma once
#ifndef FST2VST
 #define FST2VST 1
#endif

#define effSetBypass fstPlaceholder_effSetBypass
#define effGetTailSize fstPlaceholder_effGetTailSize
#define effGetNumMidiInputChannels fstPlaceholder_effGetNumMidiInputChannels
#define effGetNumMidiOutputChannels fstPlaceholder_effGetNumMidiOutputChannels
#define audioMasterIOChanged fstPlaceholder_audioMasterIOChanged
#define audioMasterVendorSpecific fstPlaceholder_audioMasterVendorSpecific
#define audioMasterUpdateDisplay fstPlaceholder_audioMasterUpdateDisplay

#include <pluginterfaces/fst/fst.h>

#undef effSetBypass
#undef effGetTailSize
#undef effGetNumMidiInputChannels
#undef effGetNumMidiOutputChannels
#undef audioMasterIOChanged
#undef audioMasterVendorSpecific
#undef audioMasterUpdateDisplay

// The numbers as VST 2.4 hosts send and understand them, typed like fst's own opcodes.
// Requests from the host to the plug-in:
constexpr auto effSetBypass = static_cast<t_fstPluginOpcode> (44);
constexpr auto effGetTailSize = static_cast<t_fstPluginOpcode> (52);
constexpr auto effGetNumMidiInputChannels = static_cast<t_fstPluginOpcode> (78);
constexpr auto effGetNumMidiOutputChannels = static_cast<t_fstPluginOpcode> (79);

// Requests from the plug-in to the host:
constexpr auto audioMasterIOChanged = static_cast<t_fstHostOpcode> (13);
constexpr auto audioMasterVendorSpecific = static_cast<t_fstHostOpcode> (35);
constexpr auto audioMasterUpdateDisplay = static_cast<t_fstHostOpcode> (42);

// The keys-required request (57) keeps fst's placeholder on purpose. Hosts read its answer 0 as
// "the editor wants the keyboard", and our editor does; JUCE's wrapper would answer 1 ("no keys
// needed") to it, while a request it doesn't recognise gets 0.
