#pragma once

#include "AAX_ITaperDelegate.h"

#include <algorithm>
#include <cmath>

// Real values from minimum to maximum, spread evenly over 0 to 1. RealPrecision > 0 rounds the real
// value to multiples of 1 / RealPrecision; 0 leaves it as it is.
template <typename T, int32_t RealPrecision = 1000>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
    explicit AAX_CLinearTaperDelegate (T minimumValue = 0, T maximumValue = 1) : minimum (minimumValue), maximum (maximumValue) {}

    AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate (*this); }

    T ConstrainRealValue (T value) const override
    {
        if constexpr (RealPrecision > 0)
            value = (T) (std::round ((double) value * RealPrecision) / RealPrecision);

        return std::clamp (value, std::min (minimum, maximum), std::max (minimum, maximum));
    }

    T NormalizedToReal (double normalizedValue) const override
    {
        return ConstrainRealValue ((T) (normalizedValue * ((double) maximum - (double) minimum) + (double) minimum));
    }

    double RealToNormalized (T realValue) const override
    {
        return ((double) ConstrainRealValue (realValue) - (double) minimum) / ((double) maximum - (double) minimum);
    }

private:
    T minimum, maximum;
};
