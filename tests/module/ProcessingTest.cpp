/*
 * Runs every scenario through every module variant and compares each output sample with
 * GateReference. The parameters are set once, then each block gets the same test signal and notes
 * in the module and in the reference, which keeps its gain between blocks. Samples are compared
 * exactly after the reference is rounded to the variant's sample type.
 */
#include "BuiltPlugin.h"
#include "GateReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace
{
constexpr int blockSize = 256;

// The settings are applied once, before the first block. An empty inner vector is a block with no
// notes.
struct Scenario
{
    const char* name;
    double sampleRate;
    GateReference::Settings settings;
    std::vector<std::vector<MidiNote>> blocks; // the notes of each block, in order
};

// Every note pattern keeps the gain well inside the normal range of floating-point numbers, so
// the comparison doesn't depend on how the thread treats subnormal numbers.
const Scenario scenarios[] = {
    { "DefaultsOpenOnANoteAndCloseAtItsEnd",
      48000.0,
      {},
      { { { 10, true }, { 150, false } }, { { 40, true } }, { { 100, false } }, {} } },
    { "EventsAtOneSampleTakeEffectOnConsecutiveSamples",
      48000.0,
      {},
      { { { 0, true }, { 0, false }, { 0, true }, { 64, false }, { 64, true }, { 200, false } },
        // A note-on with velocity 0 is a note-off.
        { { 5, true, 0 }, { 9, true }, { 9, true, 0 } } } },
    { "SlowAttackAndReleaseMoveBetweenOpenAndTheFloor",
      44100.0,
      { true, false, 0.25f, 0.5f, 0.125f },
      { { { 3, true } }, {}, { { 128, false } }, {}, { { 255, true } } } },
    // Any channel and any note: here channel 10, note 40.
    { "FlipMutesWhileANoteIsHeld",
      48000.0,
      { true, true, 0.0f, 0.5f, 0.5f },
      { {}, { { 20, true, 90, 9, 40 } }, { { 60, false, 0, 9, 40 } }, {} } },
    { "DisabledPassesTheAudioAndIgnoresNotes",
      48000.0,
      { false, false, 0.0f, 0.0f, 0.0f },
      { { { 10, true } }, { { 100, false } } } },
};

void PrintTo (const Scenario& scenario, std::ostream* stream) { *stream << scenario.name; }

// A test signal whose samples are all far from zero, different on the two channels.
double inputSample (int channel, int i)
{
    // The phase runs at 441 Hz on a 48000 Hz clock whatever the scenario's rate. Channel 0 stays
    // within 0.25 to 0.75 and channel 1 within -0.5 to -0.25.
    const double phase = 2.0 * 3.14159265358979323846 * 441.0 * i / 48000.0;
    return channel == 0 ? 0.5 + 0.25 * std::sin (phase) : -0.375 - 0.125 * std::cos (phase);
}

// A module, its sample type and its number of channels. AAX processes single precision only, and its
// host code alone makes mono instances.
struct Variant
{
    Format format;
    bool doublePrecision;
    int numChannels;
};

std::string nameOf (const Variant& variant)
{
    // For example, the AAX mono float variant prints as AaxMonoFloat and a VST3 double one as
    // Vst3Double.
    return nameOf (variant.format) + (variant.numChannels == 1 ? "Mono" : "") + (variant.doublePrecision ? "Double" : "Float");
}

// Six variants: float and double for VST3 and VST2, and float only for AAX, in stereo and in mono.
const Variant variants[] = {
    { Format::vst3, false, 2 }, { Format::vst3, true, 2 }, { Format::vst2, false, 2 },
    { Format::vst2, true, 2 },  { Format::aax, false, 2 }, { Format::aax, false, 1 },
};

void PrintTo (const Variant& variant, std::ostream* stream) { *stream << nameOf (variant); }

using ProcessingCase = std::tuple<Variant, Scenario>;

class GateThroughTheModule : public ::testing::TestWithParam<ProcessingCase>
{
protected:
    template <typename Sample>
    void compareWithReference();
};

template <typename Sample>
void GateThroughTheModule::compareWithReference()
{
    const auto& [variant, scenario] = GetParam();
    const auto numChannels = variant.numChannels;
    BuiltPlugin plugin (variant.format, numChannels);
    GateReference reference (scenario.sampleRate);

    // The last argument chooses double processing; AAX throws for it, so no AAX variant sets it.
    plugin->prepare (scenario.sampleRate, blockSize, variant.doublePrecision);

    const auto& settings = scenario.settings;
    const double values[] = { settings.enable ? 1.0 : 0.0, settings.flip ? 1.0 : 0.0, settings.attack, settings.level,
                              settings.release };

    for (int index = 0; index < 5; ++index)
        plugin->setParameter (index, values[index]);

    int position = 0;

    for (size_t block = 0; block < scenario.blocks.size(); ++block)
    {
        const auto& notes = scenario.blocks[block];
        // channels[1] stays empty in mono, and numChannels tells the module and the reference to
        // use channel 0 alone.
        std::vector<Sample> channels[2];
        std::vector<double> expected[2];

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < blockSize; ++i)
            {
                channels[channel].push_back ((Sample) inputSample (channel, position + i));
                expected[channel].push_back ((double) channels[channel].back());
            }

        Sample* pointers[] = { channels[0].data(), channels[1].data() };
        plugin->process (pointers, numChannels, blockSize, notes);
        // In mono the reference gets nullptr for channel 1, which makes it skip that channel.
        reference.process (expected[0].data(), numChannels == 2 ? expected[1].data() : nullptr, blockSize, notes, settings);

        // Checked after the first processed block: each parameter must read back exactly the value
        // that was set.
        if (block == 0)
        {
            for (int index = 0; index < 5; ++index)
                ASSERT_EQ (plugin->getParameter (index), values[index]) << "parameter " << index;
        }

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_EQ (channels[channel][(size_t) i], (Sample) expected[channel][(size_t) i])
                    << "block " << block << ", channel " << channel << ", sample " << i;

        // position carries the signal on across blocks, so block 1 starts at sample 256 of the
        // same waveform.
        position += blockSize;
    }
}

TEST_P (GateThroughTheModule, OutputsWhatTheGateRuleGivesSampleForSample)
{
    // The sample type fixes the buffers' element type, so the template is chosen at run time from
    // the variant.
    if (std::get<0> (GetParam()).doublePrecision)
        compareWithReference<double>();
    else
        compareWithReference<float>();
}

// Every variant with every scenario gives 6 × 5 = 30 tests, named like
// Vst3Float_FlipMutesWhileANoteIsHeld.
INSTANTIATE_TEST_SUITE_P (Modules, GateThroughTheModule,
                          ::testing::Combine (::testing::ValuesIn (variants), ::testing::ValuesIn (scenarios)),
                          [] (const auto& instance)
                          { return nameOf (std::get<0> (instance.param)) + "_" + std::get<1> (instance.param).name; });
} // namespace
