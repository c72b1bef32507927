#include "ServerProcess.h"
#include "SoakRun.h"
#include "SorvaneAudioProcessor.h"
#include "Spread.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

// Makes and deletes processors, 10,000 by default, on many threads at once (32 by default), while
// the update server answers each check in turn at once, late, slowly, halfway, never, or by hanging
// up. Each processor's update check runs on its own thread, which the processor's destructor joins,
// so a silent server holds a processor for the 3 s of the check's time-out: the threads keep the
// run to minutes. The processors are made from the plug-in's shared code, as a wrapper makes them,
// so that many can be made at once: a VST3 host must make them on its message thread, one by one.
//
// Usage: SorvaneProcessorSoak [cycles [threads]]. Run it in a network namespace of its own
// (tests/own-loopback.sh), where the build's server port is its server's alone.

namespace
{
// Each processor lives from 0 to 200 ms, so its deletion meets its check at every stage.
void makeAndDelete (int cycle)
{
    auto processor = std::make_unique<SorvaneAudioProcessor>();
    std::this_thread::sleep_for (std::chrono::milliseconds (spread ((unsigned) cycle, 200)));
}

int argumentOr (int argc, char** argv, int index, int fallback)
{
    const auto value = argc > index ? std::atoi (argv[index]) : fallback;

    if (value <= 0)
        throw std::runtime_error ("usage: SorvaneProcessorSoak [cycles [threads]], both above 0");

    return value;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        const auto cycles = argumentOr (argc, argv, 1, 10000);
        const auto threads = argumentOr (argc, argv, 2, 32);

        // glibc gives threads that meet in malloc arenas of their own, up to 8 per core, made as
        // the meetings happen: with 64 threads and more that goes on for thousands of cycles, and
        // every new arena adds resident pages that say nothing about the plug-in. One arena makes
        // the resident figure follow what is allocated.
        mallopt (M_ARENA_MAX, 1);

        const juce::ScopedJuceInitialiser_GUI juce;
        ServerProcess server (SOAK_SERVER, "update");

        std::cout << "processor soak: " << cycles << " processors made and deleted on " << threads << " threads" << std::endl;
        SoakRun run ("processor soak", cycles);
        std::atomic<int> next { 0 };
        std::vector<std::thread> workers;

        for (int i = 0; i < threads; ++i)
            workers.emplace_back (
                [&]
                {
                    for (int cycle; (cycle = next++) < cycles;)
                    {
                        makeAndDelete (cycle);
                        run.cycleDone();
                    }
                });

        for (auto& worker : workers)
            worker.join();

        const bool served = server.stop();
        return run.finish (served) ? 0 : 1;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
