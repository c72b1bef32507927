#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// JUCE wants its message manager and leak checks set up once per process, as a host would.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
