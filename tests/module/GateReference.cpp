/*
 * Computes the gate's expected output in double precision. process turns the settings into two
 * coefficients and a floor gain, then consumes the block's notes in order while moving the kept
 * gain one step per sample. The gain, the last flip and the held note persist across calls, so
 * blocks must be passed in order.
 */
#include "GateReference.h"

#include <cmath>

GateReference::GateReference (double rate) : sampleRate (rate) {}

double GateReference::coefficient (float value, double rate)
{
    // For value 0 at 48000 Hz the time is 1 ms, or 48 samples, which gives a coefficient of about
    // 0.9085.
    return std::exp (std::log (0.01) / ((((double) value * 500.0 + 1.0) * rate) * 0.001));
}

double GateReference::floorGain (float level)
{
    const double decibels = ((double) level - 1.0) * 161.0;

    // Level 0 gives -161 dB, which is silence; level 0.5 gives -80.5 dB.
    if (! (decibels > -160.0))
        return 0.0;

    // ln 10 rounded to single precision, as the gate is documented to use it.
    const double ln10 = 2.3025851249694824;
    return std::exp (ln10 * (decibels / 20.0));
}

void GateReference::process (double* left, double* right, int numSamples, const std::vector<MidiNote>& notes,
                             const Settings& settings)
{
    if (! settings.enable)
        return;

    const double attack = coefficient (settings.attack, sampleRate);
    const double release = coefficient (settings.release, sampleRate);
    const double floor = floorGain (settings.level);

    if (settings.flip != lastFlip)
        gain = settings.flip ? 1.0 : 0.0;

    lastFlip = settings.flip;

    size_t next = 0;

    for (int i = 0; i < numSamples; ++i)
    {
        // At most one note per sample: three notes at position 0 take effect at samples 0, 1 and
        // 2.
        if (next < notes.size() && notes[next].position <= i)
        {
            noteHeld = notes[next].on && notes[next].velocity != 0;
            ++next;
        }

        const double target = noteHeld != settings.flip ? 1.0 : floor;
        gain = (gain - target) * (noteHeld ? attack : release) + target;

        left[i] *= gain;

        if (right != nullptr)
            right[i] *= gain;
    }
}
