#include "Benchmarks.h"
#include "SorvaneAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>

// Saving and restoring the state, per call, as hosts do when they save a project or load a preset.

namespace
{
std::unique_ptr<SorvaneAudioProcessor> processorWith (bool flip, float attack, float level, float release)
{
    auto processor = std::make_unique<SorvaneAudioProcessor>();
    *processor->flipParam = flip;
    *processor->attackParam = attack;
    *processor->levelParam = level;
    *processor->releaseParam = release;
    return processor;
}

juce::MemoryBlock stateOf (SorvaneAudioProcessor& processor)
{
    juce::MemoryBlock data;
    processor.getStateInformation (data);
    return data;
}

void getState (benchmark::State& state)
{
    const auto processor = processorWith (true, 0.123f, 0.5f, 0.987f);

    for (auto _ : state)
    {
        juce::MemoryBlock data;
        processor->getStateInformation (data);
        benchmark::DoNotOptimize (data.getData());
    }
}

void setState (benchmark::State& state)
{
    // Two different states in turn, so that every call changes the values it restores.
    const juce::MemoryBlock states[] = { stateOf (*processorWith (true, 0.123f, 0.5f, 0.987f)),
                                         stateOf (*processorWith (false, 0.456f, 0.25f, 0.001f)) };
    const auto processor = processorWith (false, 0.0f, 0.0f, 0.0f);
    int next = 0;

    for (auto _ : state)
    {
        processor->setStateInformation (states[next].getData(), (int) states[next].getSize());
        next ^= 1;
    }
}
} // namespace

void registerStateBenchmarks()
{
    benchmark::RegisterBenchmark ("State/get", getState);
    benchmark::RegisterBenchmark ("State/set", setState);
}
