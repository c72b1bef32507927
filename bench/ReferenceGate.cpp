#include "ReferenceGate.h"

// Built, like the gate itself, without fused multiply-add and in a file of its own, so that the
// compiler can neither specialise this loop for the benchmark's constants nor round differently.

ReferenceGate::ReferenceGate (double targetGain, double envelopeCoefficient) noexcept
    : target (targetGain), coefficient (envelopeCoefficient)
{
}

template <typename Sample>
void ReferenceGate::process (Sample* left, Sample* right, int numSamples) noexcept
{
    double g = gain;

    for (int i = 0; i < numSamples; ++i)
    {
        g = (g - target) * coefficient + target;

        left[i] = (Sample) (left[i] * g);

        if (right != nullptr)
            right[i] = (Sample) (right[i] * g);
    }

    gain = g;
}

template void ReferenceGate::process (float*, float*, int) noexcept;
template void ReferenceGate::process (double*, double*, int) noexcept;
