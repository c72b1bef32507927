#pragma once

// The least work that gives the gate's output: the one-pole recurrence g = (g - T) * c + T and the
// output multiply, sample by sample in the gate's loop shape, with a fixed target and coefficient
// and no MIDI or parameter reads. What the gate costs beyond this is its overhead.
class ReferenceGate
{
public:
    ReferenceGate (double target, double coefficient) noexcept;

    // Gates channel 0, and channel 1 too when right is not null, in place.
    template <typename Sample>
    void process (Sample* left, Sample* right, int numSamples) noexcept;

private:
    double target;
    double coefficient;
    double gain = 0.0;
};
