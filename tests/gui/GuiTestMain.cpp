#include "VirtualDisplay.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <iostream>
#include <stdexcept>

// The tests open windows on a private Xvfb server, which starts before the framework's first
// connection to X and stops after the framework, and every plug-in module it loaded, has closed
// theirs. Listing the tests needs no server.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    if (GTEST_FLAG_GET (list_tests))
        return RUN_ALL_TESTS();

    try
    {
        const VirtualDisplay display;
        const juce::ScopedJuceInitialiser_GUI juce;
        return RUN_ALL_TESTS();
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
