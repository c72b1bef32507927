// The interface identifiers and FUID helpers of the VST3 SDK copy that comes with JUCE, compiled once
// for our host code. The plug-in module carries its own copy; the two never share code.
#include <pluginterfaces/base/coreiids.cpp>
#include <pluginterfaces/base/funknown.cpp>
#include <public.sdk/source/vst/vstinitiids.cpp>
