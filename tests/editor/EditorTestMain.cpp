#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Last: Xlib's macros (None, Status, Bool...) clash with names in the headers above.
#include <X11/Xlib.h>

// The editor's tests put windows on an X server of their own (tests/with-xvfb.sh). JUCE installs no
// X error handler outside an application, and Xlib's default one ends the process on the harmless
// errors that a bare server without a window manager answers some requests with.
int main (int argc, char** argv)
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
