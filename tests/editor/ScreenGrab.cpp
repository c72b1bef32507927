#include "ScreenGrab.h"

// Last: Xlib's macros (None, Status, Bool, KeyPress...) clash with names in the framework's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

juce::Image grabScreen (juce::Rectangle<int> area)
{
    juce::Image grabbed;
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return grabbed;

    if (auto* image = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(), (unsigned) area.getWidth(),
                                 (unsigned) area.getHeight(), AllPlanes, ZPixmap))
    {
        grabbed = juce::Image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
                grabbed.setPixelAt (x, y, juce::Colour ((juce::uint32) (0xff000000 | XGetPixel (image, x, y))));
        XDestroyImage (image);
    }

    XCloseDisplay (display);
    return grabbed;
}
