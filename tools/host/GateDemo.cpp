/*
 * Writes a steady sine to both channels, runs it through the plug-in in place in 512-sample blocks
 * with a note-on or note-off at each pattern edge, then measures each pattern part's RMS level
 * once its settling time has passed.
 */
#include "GateDemo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
struct PatternPart
{
    double start, end;
    bool noteHeld;
};

// Long and short notes and gaps, three seconds in all.
constexpr PatternPart pattern[] = {
    { 0.0, 0.5, false }, { 0.5, 1.0, true },  { 1.0, 1.25, false }, { 1.25, 1.5, true },
    { 1.5, 2.0, false }, { 2.0, 2.75, true }, { 2.75, 3.0, false },
};

constexpr double pi = 3.14159265358979323846;

// At 48000 Hz, 0.5 s rounds to 24000 samples.
int toSamples (double seconds) { return (int) std::lround (seconds * GateDemo::sampleRate); }

double levelDb (const std::vector<std::vector<float>>& channels, int begin, int end)
{
    double sum = 0.0;

    for (const auto& channel : channels)
        for (int i = begin; i < end; ++i)
            sum += (double) channel[(size_t) i] * (double) channel[(size_t) i];

    // The mean runs over every sample of every channel in the range, so both channels count
    // equally.
    const auto rms = std::sqrt (sum / (double) (channels.size() * (size_t) (end - begin)));

    // Below -160 dB counts as silence, as it does for the gate's own floor.
    return rms > 1.0e-8 ? 20.0 * std::log10 (rms) : -std::numeric_limits<double>::infinity();
}
} // namespace

double GateDemo::getToneLevelDb() { return 20.0 * std::log10 (toneAmplitude / std::sqrt (2.0)); }

void GateDemo::render (HostedPlugin& plugin)
{
    const int length = toSamples (std::end (pattern)[-1].end);
    output.assign (2, std::vector<float> ((size_t) length));

    for (int i = 0; i < length; ++i)
    {
        const auto phase = 2.0 * pi * toneFrequency * i / sampleRate;
        output[0][(size_t) i] = output[1][(size_t) i] = (float) (toneAmplitude * std::sin (phase));
    }

    plugin.prepare (sampleRate, blockSize, false);

    for (int start = 0; start < length; start += blockSize)
    {
        // The 144000 samples make 281 full blocks and a last one of 128.
        const int numSamples = std::min (blockSize, length - start);
        std::vector<MidiNote> notes;

        for (const auto& part : pattern)
        {
            const int edge = toSamples (part.start);

            // The edge at 0.5 s, sample 24000, falls in the block starting at 23552, at offset
            // 448; the note otherwise keeps its defaults, pitch 60 at velocity 100 on channel 0.
            if (edge >= start && edge < start + numSamples)
                notes.push_back ({ edge - start, part.noteHeld });
        }

        float* channels[] = { output[0].data() + start, output[1].data() + start };
        plugin.process (channels, 2, numSamples, notes);
    }

    parts.clear();

    for (const auto& part : pattern)
        parts.push_back ({ part.start, part.end, part.noteHeld,
                           levelDb (output, toSamples (part.start + settlingTime), toSamples (part.end)) });
}
