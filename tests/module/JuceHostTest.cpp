/*
 * Hosts the built VST3 bundle through JUCE's format manager. One test checks the description JUCE
 * scans from the bundle. The other creates an instance, compares a processed block with
 * GateReference, sets the five parameters, saves the state and restores it into a fresh instance.
 * The fixture registers the VST3 format only.
 */
#include "GateReference.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// JUCE's own VST3 hosting, as a JUCE-based host uses it, with no display.
class JuceHost : public ::testing::Test
{
protected:
    JuceHost() { formats.addFormat (new juce::VST3PluginFormat()); }

    juce::PluginDescription describe()
    {
        juce::OwnedArray<juce::PluginDescription> found;
        juce::VST3PluginFormat().findAllTypesForFile (found, BUILT_VST3_BUNDLE);

        if (found.size() != 1)
            ADD_FAILURE() << "the bundle describes " << found.size() << " plug-ins";

        // On a failed scan an empty description is returned, so the later checks fail rather than
        // reading past an empty array.
        return found.isEmpty() ? juce::PluginDescription() : *found.getFirst();
    }

    std::unique_ptr<juce::AudioPluginInstance> create (const juce::PluginDescription& description)
    {
        juce::String error;
        // Fills error when no instance is made, and the expectation then prints it.
        auto instance = formats.createPluginInstance (description, sampleRate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;
    juce::AudioPluginFormatManager formats;
};

TEST_F (JuceHost, DescribesTheVst3PlugIn)
{
    const auto description = describe();

    EXPECT_EQ (description.name, "Sorvane");
    EXPECT_EQ (description.manufacturerName, "BRELT-AUDIO");
    EXPECT_EQ (description.version, "1.2.1");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
}

TEST_F (JuceHost, CreatesProcessesSavesRestoresAndDeletesTheVst3PlugIn)
{
    const auto description = describe();
    auto plugin = create (description);
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (plugin->getName(), "Sorvane");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getLatencySamples(), 0);

    plugin->prepareToPlay (sampleRate, blockSize);

    // The default gate is closed until the note opens it 32 samples in.
    juce::AudioBuffer<float> buffer (2, blockSize);
    std::vector<double> expected[2];

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
        {
            buffer.setSample (channel, i, channel == 0 ? 0.5f : -0.25f);
            // Reads back the stored float, so the reference starts from exactly the samples the
            // plug-in gets.
            expected[channel].push_back (buffer.getSample (channel, i));
        }

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 32);
    plugin->processBlock (buffer, midi);

    GateReference reference (sampleRate);
    // Default Settings match the plug-in's defaults (enabled, not flipped, all three levels 0),
    // and the single note-on at 32 matches the MIDI event above.
    reference.process (expected[0].data(), expected[1].data(), blockSize, { { 32, true } }, {});

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), (float) expected[channel][(size_t) i])
                << "channel " << channel << ", sample " << i;

    // Values that the parameters hold exactly; a block hands them to the processor.
    const float values[] = { 0.0f, 1.0f, 0.25f, 0.5f, 0.125f };
    const auto parameters = plugin->getParameters();
    ASSERT_GE (parameters.size(), 5);

    for (int index = 0; index < 5; ++index)
        parameters[index]->setValueNotifyingHost (values[index]);

    plugin->processBlock (buffer, midi);

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    plugin->releaseResources();
    // The first instance is deleted before the second is created, so only the saved block carries
    // the settings across.
    plugin.reset();

    auto restored = create (description);
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());

    const char* names[] = { "Enable", "Flip", "Attack", "Level", "Release" };

    for (int index = 0; index < 5; ++index)
    {
        const auto* parameter = restored->getParameters()[index];
        EXPECT_EQ (parameter->getName (64), names[index]);
        EXPECT_EQ (parameter->getValue(), values[index]) << names[index];
    }

    juce::MemoryBlock restoredState;
    restored->getStateInformation (restoredState);
    // Saving again must give the same bytes, so a restore followed by a save neither loses nor
    // adds anything.
    EXPECT_EQ (restoredState, state);
}
} // namespace
