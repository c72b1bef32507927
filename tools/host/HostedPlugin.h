#pragma once

#include "MidiNote.h"

#include <cstdint>
#include <vector>

// One plug-in instance, driven the way a host drives it, whatever its format. Audio is handed over
// as separate input and output buffers, as most hosts do; to the caller a block is processed in place.
class HostedPlugin
{
public:
    virtual ~HostedPlugin() = default;

    // Sets the sample rate, the largest block and the sample type, and starts processing.
    virtual void prepare (double sampleRate, int maxBlockSize, bool doublePrecision) = 0;

    // Parameters by index, with values between 0 and 1 as hosts see them.
    virtual void setParameter (int index, double normalisedValue) = 0;
    virtual double getParameter (int index) = 0;

    virtual void process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) = 0;
    virtual void process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) = 0;

    // The state as the format stores it in a host's project.
    virtual std::vector<std::uint8_t> getState() = 0;
    virtual void setState (const std::vector<std::uint8_t>& state) = 0;
};
