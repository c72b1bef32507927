/*
 * Holds colour components as floats that can run past 0 to 1 during sums and scaling; they are
 * only rounded and clamped when converted back with toColour.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

// A linear colour with components from 0 to 1, for the per-pixel shading the generator does.
struct Rgb
{
    float r = 0.0f, g = 0.0f, b = 0.0f;

    Rgb operator+ (Rgb o) const { return { r + o.r, g + o.g, b + o.b }; }
    Rgb operator- (Rgb o) const { return { r - o.r, g - o.g, b - o.b }; }
    Rgb operator* (float k) const { return { r * k, g * k, b * k }; }
    Rgb operator* (Rgb o) const { return { r * o.r, g * o.g, b * o.b }; }

    static Rgb mix (Rgb a, Rgb b, float t) { return a + (b - a) * t; }

    static Rgb fromBytes (int red, int green, int blue)
    {
        return { (float) red / 255.0f, (float) green / 255.0f, (float) blue / 255.0f };
    }

    static Rgb fromColour (juce::Colour c) { return fromBytes (c.getRed(), c.getGreen(), c.getBlue()); }

    juce::Colour toColour() const
    {
        // Rounds to the nearest byte, then clamps; 0.5 becomes 128, and 1.2 becomes 306, which is
        // clamped to 255.
        auto byte = [] (float v) { return (juce::uint8) std::clamp ((int) (v * 255.0f + 0.5f), 0, 255); };
        return juce::Colour (byte (r), byte (g), byte (b));
    }
};
