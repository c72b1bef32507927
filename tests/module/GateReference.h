#pragma once

#include "MidiNote.h"

#include <vector>

// What the gate must output, computed here from its documented rule and nothing of the plug-in's
// code: a one-pole gain g = (g - T) c + T per sample, moving towards 1 or the floor level with the
// attack or release coefficient, with at most one MIDI event taking effect per sample.
class GateReference
{
public:
    struct Settings
    {
        bool enable = true;
        bool flip = false;
        float attack = 0.0f; // parameter values, 0 to 1
        float level = 0.0f;
        float release = 0.0f;
    };

    explicit GateReference (double sampleRate);

    // Applies one block in place to channel 0 and, when given, channel 1.
    void process (double* left, double* right, int numSamples, const std::vector<MidiNote>& notes, const Settings& settings);

    // The coefficient that shrinks the distance to the target to 1 % in 1 + 500 v milliseconds.
    static double coefficient (float value, double sampleRate);

    // The closed gain: (v - 1) 161 dB, where -160 dB or less is silence.
    static double floorGain (float level);

private:
    double sampleRate;
    double gain = 0.0;
    bool lastFlip = false;
    bool noteHeld = false;
};
