#pragma once

#include "Rgb.h"

#include <functional>

// Per-pixel drawing for the parts that gradients and paths can't give: lit surfaces, grain and the
// knob's knurling. Each pixel is the mean of a grid of samples, which smooths every edge.
class PixelShader
{
public:
    using Sampler = std::function<Rgb (float x, float y)>;

    // Sets every pixel of area from samples taken at n x n points inside it, in image coordinates.
    static void shade (juce::Image& image, juce::Rectangle<int> area, int n, const Sampler& sampler);

    static Rgb read (const juce::Image& image, int x, int y);
};
