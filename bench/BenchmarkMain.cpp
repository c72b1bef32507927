#include "AllocationCounter.h"
#include "Benchmarks.h"
#include "SummaryReporter.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
// A counter blind to either allocation route would pass every case: prove it sees both first.
bool allocationCounterWorks()
{
    const AllocationCounter counter;

    auto* viaNew = new int (1);
    benchmark::DoNotOptimize (viaNew);
    delete viaNew;

    juce::HeapBlock<char> viaMalloc (16);
    benchmark::DoNotOptimize (viaMalloc.get());

    return counter.count() >= 2;
}
} // namespace

// Exits non-zero when processBlock allocates after prepareToPlay: a property worth guarding on
// every run, even the short smoke run, though speed itself is only reported.
int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    if (! allocationCounterWorks())
    {
        std::cerr << "The allocation counter misses allocations.\n";
        return 1;
    }

    registerGateBenchmarks();
    registerStateBenchmarks();
    registerEditorBenchmarks();

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    return reporter.printSummary (std::cout) ? 0 : 1;
}
