#pragma once

#include <juce_core/juce_core.h>

// Seeded noise for the textures: a hash of the lattice point, so the same seed always draws the
// same grain and the committed pictures come out identical on every run.
class Noise
{
public:
    // A value from 0 to 1 for one lattice point.
    static float hash (int x, int y, juce::uint32 seed);

    // Smoothly interpolated lattice noise, from 0 to 1, varying over about one unit.
    static float value (float x, float y, juce::uint32 seed);

    // Octaves of value noise, each twice as fine and half as strong, from 0 to 1.
    static float fractal (float x, float y, juce::uint32 seed, int octaves);
};
