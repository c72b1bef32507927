#pragma once

#include <juce_graphics/juce_graphics.h>

// What the tests' X server shows in that area of the screen, read back from the server itself: a
// window that another process draws into, as the web browser's does, is in no snapshot that the
// framework can take of its own components. An invalid image when the server can't be reached.
juce::Image grabScreen (juce::Rectangle<int> area);
