#pragma once

#include <juce_graphics/juce_graphics.h>

struct _XDisplay;

// Reads what the X server shows, through a connection of its own. A hosted plug-in's editor draws
// into an X window embedded in the host's window, so a snapshot of the host's own components shows
// none of it; the screen shows all of it.
class ScreenGrabber
{
public:
    // Connects to the display named in DISPLAY; throws std::runtime_error when it can't.
    ScreenGrabber();
    ~ScreenGrabber();

    // The pixels of that area of the screen, as an RGB picture.
    juce::Image grab (juce::Rectangle<int> area) const;

private:
    _XDisplay* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScreenGrabber)
};
