/*
 * Opens its own X display connection when constructed and closes it when destroyed. grab reads a
 * region of the root window with XGetImage and converts each pixel through the image's red, green
 * and blue masks into a JUCE RGB image. The XImage is freed when grab returns or throws.
 */
#include "ScreenGrabber.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>

namespace
{
// One 8-bit channel of a pixel value, wherever the visual's mask puts it.
juce::uint8 channel (unsigned long pixel, unsigned long mask)
{
    // A zero mask would make the shift loop below run for ever and the division divide by zero, so
    // that channel reads as 0.
    if (mask == 0)
        return 0;

    // Shifts pixel and mask together until the mask's lowest set bit sits at bit 0. For a 5-bit
    // mask 0x1f, a value of 31 then scales to 255 and 16 scales to 16 * 255 / 31 = 131.
    while ((mask & 1) == 0)
    {
        mask >>= 1;
        pixel >>= 1;
    }

    return (juce::uint8) ((pixel & mask) * 255 / mask);
}

// Xlib frees an image through the image's own function (XDestroyImage is a macro).
struct ImageDeleter
{
    void operator() (XImage* image) const { XDestroyImage (image); }
};
} // namespace

ScreenGrabber::ScreenGrabber() : display (XOpenDisplay (nullptr))
{
    if (display == nullptr)
        throw std::runtime_error ("cannot connect to the X display");
}

ScreenGrabber::~ScreenGrabber() { XCloseDisplay (display); }

juce::Image ScreenGrabber::grab (juce::Rectangle<int> area) const
{
    // The unique_ptr frees the image on every path out of grab, including the throw below.
    const std::unique_ptr<XImage, ImageDeleter> shown (XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                                                  (unsigned) area.getWidth(), (unsigned) area.getHeight(),
                                                                  AllPlanes, ZPixmap));

    if (shown == nullptr)
        throw std::runtime_error ("cannot read the screen");

    // The image is not cleared first, because the loop below writes every pixel.
    juce::Image picture (juce::Image::RGB, area.getWidth(), area.getHeight(), false);

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto pixel = XGetPixel (shown.get(), x, y);
            picture.setPixelAt (x, y,
                                juce::Colour (channel (pixel, shown->red_mask), channel (pixel, shown->green_mask),
                                              channel (pixel, shown->blue_mask)));
        }

    return picture;
}
