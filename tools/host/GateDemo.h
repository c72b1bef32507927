#pragma once

#include "HostedPlugin.h"

#include <vector>

// A few seconds of a steady tone sent through the plug-in with its default settings, while a MIDI
// pattern holds notes now and then, rendered block by block as a host would. Each part of the
// pattern, note or gap, is then measured, so the gate can be seen as well as heard.
class GateDemo
{
public:
    struct Part
    {
        double start = 0.0; // seconds
        double end = 0.0;
        bool noteHeld = false;
        double levelDb = 0.0; // RMS once settled, in dB full scale; minus infinity for silence
    };

    static constexpr int sampleRate = 48000;
    static constexpr int blockSize = 512;
    static constexpr double toneFrequency = 440.0;
    static constexpr double toneAmplitude = 0.5;

    // The measured level leaves out the first moments of each part, where the gate is still moving.
    static constexpr double settlingTime = 0.02;

    void render (HostedPlugin& plugin);

    const std::vector<Part>& getParts() const { return parts; }
    const std::vector<std::vector<float>>& getOutput() const { return output; }

    // The tone's own level, for comparison with the parts.
    static double getToneLevelDb();

private:
    std::vector<Part> parts;
    std::vector<std::vector<float>> output;
};
