#pragma once

#include <juce_graphics/juce_graphics.h>

// Whether nothing at all was drawn into the image: every pixel fully transparent.
inline bool isBlank (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}
