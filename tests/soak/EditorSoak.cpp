#include "AudioPump.h"
#include "HostedEditorWindow.h"
#include "InstanceBlocks.h"
#include "ServerProcess.h"
#include "SoakRun.h"
#include "Spread.h"
#include "VirtualDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

// Opens and closes the plug-in's window, 1000 times by default, as a DAW's user does: the built
// VST3 module in JUCE's host, its editor in a host window on a private Xvfb server, while an audio
// thread plays notes through the instance all along. Most openings last 0 to 100 ms; every eighth
// outlasts the 2 s after which the editor fetches its news, by up to 700 ms, while the server
// answers the news file and the banner picture at once, late, slowly, halfway, never, or by hanging
// up: so closings meet the news jobs at every stage. The gate must have opened for every note, and
// every closing must have been quick. The X server's memory is judged as this process's is.
//
// Usage: SorvaneEditorSoak [cycles]. Run it in a network namespace of its own
// (tests/own-loopback.sh), where the build's server port is its server's alone.

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

std::unique_ptr<juce::AudioPluginInstance> builtPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, BUILT_VST3_BUNDLE);

    if (found.size() != 1)
        throw std::runtime_error ("no single plug-in in " BUILT_VST3_BUNDLE);

    juce::String error;
    auto plugin = format.createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);

    if (plugin == nullptr)
        throw std::runtime_error ("the plug-in did not load: " + error.toStdString());

    plugin->prepareToPlay (sampleRate, blockSize);
    return plugin;
}

int openMilliseconds (int cycle)
{
    return cycle % 8 == 7 ? 2000 + spread ((unsigned) cycle, 700) : spread ((unsigned) cycle, 100);
}

// Opens and closes the window for every cycle with audio playing; answers whether the gate opened
// for every note block, every closing was quick and the memory held.
bool soak (juce::AudioPluginInstance& plugin, int cycles, const VirtualDisplay& display)
{
    AudioPump audio (blocksThrough (plugin, blockSize));
    SoakRun run ("editor soak", cycles);
    // The windows' resources that the framework leaves behind grow the X server, not this process.
    run.alsoMeasure ("X server", display.getServerProcess());

    // A closing waits for nothing but the news jobs, whose downloads it cancels: it takes milliseconds.
    // One that holds the host's window for half a second is a hang to whoever closed it.
    constexpr juce::uint32 slowClosingMs = 500;
    juce::uint32 slowestClosingMs = 0;

    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        auto window = std::make_unique<HostedEditorWindow> (plugin, juce::Point<int> { 40, 60 });
        juce::MessageManager::getInstance()->runDispatchLoopUntil (openMilliseconds (cycle));

        const auto closing = juce::Time::getMillisecondCounter();
        window.reset();
        slowestClosingMs = std::max (slowestClosingMs, juce::Time::getMillisecondCounter() - closing);
        run.cycleDone();
    }

    audio.stop();
    const bool closedQuickly = plugin.getActiveEditor() == nullptr && slowestClosingMs < slowClosingMs;
    const bool heard = audio.getNoteBlocksHeard() == audio.getNoteBlocks() && audio.getNoteBlocks() > 0;
    std::cout << "editor soak: the gate opened for " << audio.getNoteBlocksHeard() << " of " << audio.getNoteBlocks()
              << " note blocks; the slowest closing took " << slowestClosingMs << " ms (less than " << slowClosingMs
              << " allowed); " << (plugin.getActiveEditor() == nullptr ? "no editor left open" : "an editor left open")
              << std::endl;

    return run.finish (heard && closedQuickly);
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        const auto cycles = argc > 1 ? std::atoi (argv[1]) : 1000;

        if (cycles <= 0)
            throw std::runtime_error ("usage: SorvaneEditorSoak [cycles], above 0");

        ServerProcess server (SOAK_SERVER, "news");
        bool passed = false;
        {
            // The X server outlives the framework, and the framework the plug-in, as in the GUI tests.
            const VirtualDisplay display;
            const juce::ScopedJuceInitialiser_GUI juce;
            std::cout << "editor soak: " << cycles << " openings and closings of the window" << std::endl;
            const auto plugin = builtPlugin();
            passed = soak (*plugin, cycles, display);
            plugin->releaseResources();
        }

        const bool served = server.stop();
        return passed && served ? 0 : 1;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
