/*
 * Turns the options into a JUCE pool; any name but "Pool" trips the assertion.
 */
#include "ThreadPoolOptions.h"

std::unique_ptr<juce::ThreadPool> ThreadPoolOptions::createPool() const
{
    jassert (threadName == "Pool");
    return std::make_unique<juce::ThreadPool> (numberOfThreads, desiredThreadStackSize, threadPriority);
}
