#pragma once

#include <random>

// A number from 0 to most, the same for the same seed, and spread evenly over seeds that follow one
// another: the soaks vary their timings by cycle, reproducibly. (juce::Random's first numbers from
// small seeds are all near 0.)
inline int spread (unsigned int seed, int most)
{
    std::mt19937 generator (seed);
    return std::uniform_int_distribution<int> (0, most) (generator);
}
