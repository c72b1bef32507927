#pragma once

#include <juce_core/juce_core.h>

// Opens web addresses in the user's own browser. The framework's URL::launchInDefaultBrowser hands
// the address to /bin/sh on Linux, where a quote, $(…) or a backtick in it runs as a command, and
// the news page's links come from the network: here the address reaches xdg-open as one argument,
// and no shell is ever involved.
class SystemBrowser
{
public:
    // Only http and https addresses with a host are opened, passed on byte for byte. Returns whether
    // xdg-open was found on PATH and started; never waits for the browser, and logs nothing.
    static bool open (const juce::String& address);

    // Whether open() would pass the address on: http or https, with a host, without control
    // characters. The news work holds every address from the network to the same rule.
    static bool isWebAddress (const juce::String& address);

    SystemBrowser() = delete;
};
