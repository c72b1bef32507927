#include "AllocationCounter.h"
#include "Benchmarks.h"
#include "ReferenceGate.h"
#include "SorvaneAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

// processBlock measured per sample, beside the bare recurrence it can at best approach. Names are
// Gate/<precision>/<layout>/<block size>/<MIDI>/<parameters> and Reference/<precision>/<layout>/<block size>;
// the summary pairs them up by these names.

namespace
{
constexpr double sampleRate = 48000.0;

// Notes alternate on and off every 64 samples, so the gate keeps opening and closing.
constexpr int notePeriod = 64;

// Level 0.5 gives a floor of -80.5 dB, away from the silence that Level 0 means.
constexpr float floorLevel = 0.5f;

template <typename Sample>
juce::AudioBuffer<Sample> noiseBlock (int numChannels, int numSamples)
{
    juce::AudioBuffer<Sample> buffer (numChannels, numSamples);
    juce::Random random (42);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, (Sample) (random.nextDouble() * 2.0 - 1.0));

    return buffer;
}

// The MIDI of consecutive blocks over one whole cycle of the note pattern; one empty buffer when
// there are no notes.
std::vector<juce::MidiBuffer> midiCycle (bool withNotes, int blockSize)
{
    if (! withNotes)
        return std::vector<juce::MidiBuffer> (1);

    const int cycleLength = std::lcm (blockSize, 2 * notePeriod);
    std::vector<juce::MidiBuffer> blocks ((size_t) (cycleLength / blockSize));

    for (int position = 0; position < cycleLength; position += notePeriod)
    {
        const auto note = (position / notePeriod) % 2 == 0 ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)
                                                           : juce::MidiMessage::noteOff (1, 60);
        blocks[(size_t) (position / blockSize)].addEvent (note, position % blockSize);
    }

    return blocks;
}

void countPerSample (benchmark::State& state, int blockSize)
{
    state.SetItemsProcessed (state.iterations() * blockSize);
    state.counters["ns_per_sample"] =
        benchmark::Counter ((double) blockSize, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Sample>
void gateBlocks (benchmark::State& state, int numChannels, int blockSize, bool withNotes, bool withFloor)
{
    auto processor = std::make_unique<SorvaneAudioProcessor>();

    if (numChannels == 1)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add (juce::AudioChannelSet::mono());
        mono.outputBuses.add (juce::AudioChannelSet::mono());
        processor->setBusesLayout (mono);
    }

    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);

    if (withFloor)
        *processor->levelParam = floorLevel;

    auto buffer = noiseBlock<Sample> (numChannels, blockSize);
    auto blocks = midiCycle (withNotes, blockSize);

    // Twice through the whole MIDI cycle right after prepareToPlay, counted; it also warms up.
    const AllocationCounter allocations;

    for (int pass = 0; pass < 2; ++pass)
        for (auto& midi : blocks)
            processor->processBlock (buffer, midi);

    state.counters["allocations"] = (double) allocations.count();

    size_t next = 0;

    for (auto _ : state)
    {
        processor->processBlock (buffer, blocks[next]);
        next = next + 1 == blocks.size() ? 0 : next + 1;
    }

    countPerSample (state, blockSize);
}

template <typename Sample>
void referenceBlocks (benchmark::State& state, int numChannels, int blockSize)
{
    // The coefficient of a 1 ms envelope at 48 kHz, towards an open gate.
    ReferenceGate reference (1.0, 0.9085175756984664);

    auto buffer = noiseBlock<Sample> (numChannels, blockSize);
    Sample* left = buffer.getWritePointer (0);
    Sample* right = numChannels > 1 ? buffer.getWritePointer (1) : nullptr;

    // The gate flushes subnormals too; neither may be slowed by them.
    const juce::ScopedNoDenormals noDenormals;

    for (auto _ : state)
        reference.process (left, right, blockSize);

    countPerSample (state, blockSize);
}

template <typename Sample>
void registerShapes (const char* precision)
{
    for (const int numChannels : { 1, 2 })
    {
        for (const int blockSize : { 32, 512, 4096 })
        {
            const auto shape = std::string (precision) + (numChannels == 1 ? "/mono/" : "/stereo/") + std::to_string (blockSize);

            benchmark::RegisterBenchmark (("Reference/" + shape).c_str(), referenceBlocks<Sample>, numChannels, blockSize);

            for (const bool withNotes : { false, true })
                for (const bool withFloor : { false, true })
                    benchmark::RegisterBenchmark (
                        ("Gate/" + shape + (withNotes ? "/notes-every-64" : "/no-midi") + (withFloor ? "/floor" : "/default"))
                            .c_str(),
                        gateBlocks<Sample>, numChannels, blockSize, withNotes, withFloor);
        }
    }
}
} // namespace

void registerGateBenchmarks()
{
    registerShapes<double> ("double");
    registerShapes<float> ("float");
}
