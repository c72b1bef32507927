#pragma once

#include <algorithm>
#include <vector>

// A block's input in buffers of its own, as most hosts hand it to a plug-in: the plug-in reads the
// input from here and writes its output into the caller's channels.
template <typename Sample>
class InputCopy
{
public:
    InputCopy (const Sample* const* channels, int numChannels, int numSamples) : samples ((size_t) (numChannels * numSamples))
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto* copy = samples.data() + channel * numSamples;
            std::copy (channels[channel], channels[channel] + numSamples, copy);
            pointers.push_back (copy);
        }
    }

    Sample** getChannels() { return pointers.data(); }

private:
    std::vector<Sample> samples;
    std::vector<Sample*> pointers;
};
