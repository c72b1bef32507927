#include "SorvaneAudioProcessor.h"

#include <system_error>

// Each processor asks the maker's server once whether a newer version exists. The answer is the
// status code alone: 202 means yes. Nothing is retried, logged or shown.

void SorvaneAudioProcessor::startBackgroundThreads()
{
    bool notYetStarted = false;

    if (! threadsStarted.compare_exchange_strong (notYetStarted, true))
        return;

    try
    {
        updateThread = std::thread ([this] { checkForUpdate(); });
    }
    catch (const std::system_error&)
    {
        // A system out of threads still gets a working plug-in, just without the check.
    }
}

void SorvaneAudioProcessor::checkForUpdate()
{
    const juce::URL address (juce::String (SORVANE_SERVER) + "/sorvane_update.php?v=" + JucePlugin_VersionString);

    int statusCode = 0;
    const auto stream = address.createInputStream (juce::URL::InputStreamOptions (juce::URL::ParameterHandling::inAddress)
                                                       .withConnectionTimeoutMs (3000)
                                                       .withStatusCode (&statusCode)
                                                       .withNumRedirectsToFollow (5));

    // The body means nothing to us: the stream is dropped unread.
    updateAvailable.store (stream != nullptr && statusCode == 202);
}
