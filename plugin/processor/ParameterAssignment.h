#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The notifying assignment of a float parameter as newer JUCE versions make it: a value within float
// rounding of the current one (at most FLT_MIN apart, or epsilon times the larger magnitude;
// infinities compared exactly) is not assigned and the host is not told. JUCE 7's own operator=
// compares exactly, so a value that snaps to the current one could still reach the host.
void assignNotifyingHost (juce::AudioParameterFloat& parameter, float newValue);
