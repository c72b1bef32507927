// Fuzz target: the processor's setStateInformation, given any bytes as a host gives a saved state.
// Beside the sanitizers' checks it holds the processor to two promises: every parameter stays between
// 0 and 1, and whatever state it ends in saves and restores to the same bytes.

#include "SorvaneAudioProcessor.h"

#include <cstdint>
#include <cstdlib>

namespace
{
// One processor for the whole run, as a host keeps a plug-in while it loads state after state.
struct Session
{
    juce::ScopedJuceInitialiser_GUI juce;
    SorvaneAudioProcessor processor;
};

Session& session()
{
    static Session instance;
    return instance;
}

void expectAllParametersInRange (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();

        if (! (value >= 0.0f && value <= 1.0f))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& processor = session().processor;
    processor.setStateInformation (data, (int) size);
    expectAllParametersInRange (processor);

    juce::MemoryBlock saved, savedAgain;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    processor.getStateInformation (savedAgain);

    if (saved != savedAgain)
        std::abort();

    return 0;
}
