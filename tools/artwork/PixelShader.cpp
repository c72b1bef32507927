/*
 * Fills a rectangle of an image by averaging an n x n grid of samples per pixel. With n = 4, the
 * step is 0.25, samples fall at offsets 0.125, 0.375, 0.625 and 0.875, and the sum is scaled by
 * 1/16. The area is clipped to the image first, and pixels are written in place, so any earlier
 * content there is replaced.
 */
#include "PixelShader.h"

void PixelShader::shade (juce::Image& image, juce::Rectangle<int> area, int n, const Sampler& sampler)
{
    area = area.getIntersection (image.getBounds());
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    const auto step = 1.0f / (float) n;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            Rgb sum;

            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    sum = sum + sampler ((float) x + ((float) i + 0.5f) * step, (float) y + ((float) j + 0.5f) * step);

            pixels.setPixelColour (x, y, (sum * (step * step)).toColour());
        }
    }
}

// Converts back through bytes, so the result is quantised to steps of 1/255.
Rgb PixelShader::read (const juce::Image& image, int x, int y) { return Rgb::fromColour (image.getPixelAt (x, y)); }
