#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The settings of a thread pool as JUCE 8 names them, with its defaults, over the constructor that
// JUCE 7.0.5 offers. 7.0.5 names every pool thread "Pool", so that is the only name it can give.
struct ThreadPoolOptions
{
    juce::String threadName { "Pool" };
    int numberOfThreads = juce::SystemStats::getNumCpus();
    size_t desiredThreadStackSize = 0; // the system's default
    juce::Thread::Priority threadPriority = juce::Thread::Priority::normal;

    std::unique_ptr<juce::ThreadPool> createPool() const;
};
