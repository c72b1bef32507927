/*
 * Maps a lattice point and a seed to a value in [0, 1). Value noise blends the four hashes around
 * a point along a smoothstep curve, and fractal noise sums octaves of it.
 */
#include "Noise.h"

#include <cmath>

float Noise::hash (int x, int y, juce::uint32 seed)
{
    // A 32-bit integer mix (after Chris Wellons' "lowbias32"); its low bits are well spread.
    auto h = (juce::uint32) x * 0x8da6b343u ^ (juce::uint32) y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The top 24 bits fit a float's mantissa exactly, so the result is k / 2^24, from 0 up to just
    // under 1.
    return (float) (h >> 8) / (float) (1u << 24);
}

float Noise::value (float x, float y, juce::uint32 seed)
{
    // Uses floor rather than truncation, so x = -0.25 falls in cell -1 with a fraction of 0.75.
    const auto x0 = std::floor (x), y0 = std::floor (y);
    const auto ix = (int) x0, iy = (int) y0;
    auto smooth = [] (float t) { return t * t * (3.0f - 2.0f * t); };
    const auto tx = smooth (x - x0), ty = smooth (y - y0);

    const auto top = hash (ix, iy, seed) + (hash (ix + 1, iy, seed) - hash (ix, iy, seed)) * tx;
    const auto bottom = hash (ix, iy + 1, seed) + (hash (ix + 1, iy + 1, seed) - hash (ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal (float x, float y, juce::uint32 seed, int octaves)
{
    auto sum = 0.0f, weight = 1.0f, total = 0.0f;

    for (int i = 0; i < octaves; ++i)
    {
        // Each octave adds 101 to the seed, so its lattice doesn't repeat the coarser one's.
        sum += value (x, y, seed + (juce::uint32) i * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }

    // Dividing by the total weight keeps the result in 0 to 1; two octaves weigh 1 and 0.5, so the
    // total is 1.5.
    return sum / total;
}
