/*
 * Assigns a float parameter only when the new value differs from the current one by more than
 * float rounding, so the host hears of real changes alone.
 */
#include "ParameterAssignment.h"

#include <cmath>
#include <limits>

namespace
{
bool approximatelyEqual (float a, float b)
{
    // Infinities compare exactly; a NaN equals nothing, so it is always assigned.
    if (! (std::isfinite (a) && std::isfinite (b)))
        return a == b;

    const float difference = std::abs (a - b);
    return difference <= std::numeric_limits<float>::min() ||
           difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
}
} // namespace

void assignNotifyingHost (juce::AudioParameterFloat& parameter, float newValue)
{
    if (! approximatelyEqual (parameter.get(), newValue))
        parameter = newValue;
}
