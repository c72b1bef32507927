/*
 * Writes a 44-byte header for 16-bit PCM, then the samples interleaved frame by frame, with put
 * emitting each integer little-endian.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace
{
// WAV is little-endian throughout.
void put (std::ofstream& out, std::uint32_t value, int numBytes)
{
    for (int i = 0; i < numBytes; ++i)
        out.put (static_cast<char> ((value >> (8 * i)) & 0xff));
}
} // namespace

bool writeWavFile (const std::string& path, const std::vector<std::vector<float>>& channels, int sampleRate)
{
    std::ofstream out (path, std::ios::binary);

    if (! out)
        return false;

    const auto numChannels = (std::uint32_t) channels.size();
    // Every channel is indexed up to this first channel's length, so none may be shorter.
    const auto numFrames = (std::uint32_t) (channels.empty() ? 0 : channels.front().size());
    const std::uint32_t bytesPerSample = 2;
    const auto dataSize = numFrames * numChannels * bytesPerSample;

    out.write ("RIFF", 4);
    // The chunk counts the 4-byte "WAVE" tag, the 24-byte fmt chunk and the 8-byte data header; 2
    // channels of 100 frames give 400 + 36 = 436.
    put (out, 36 + dataSize, 4);
    out.write ("WAVE", 4);

    out.write ("fmt ", 4);
    put (out, 16, 4);
    put (out, 1, 2); // PCM
    put (out, numChannels, 2);
    put (out, (std::uint32_t) sampleRate, 4);
    put (out, (std::uint32_t) sampleRate * numChannels * bytesPerSample, 4);
    put (out, numChannels * bytesPerSample, 2);
    put (out, 8 * bytesPerSample, 2);

    out.write ("data", 4);
    put (out, dataSize, 4);

    for (std::uint32_t frame = 0; frame < numFrames; ++frame)
        for (const auto& channel : channels)
        {
            // Values are clamped before scaling, so overshoots saturate; 0.5 gives 16383.5, which
            // lround makes 16384.
            const auto sample = std::lround (std::clamp (channel[frame], -1.0f, 1.0f) * 32767.0f);
            // Going through int32 keeps the two's-complement bits, so the two low bytes are the
            // signed sample.
            put (out, (std::uint32_t) (std::int32_t) sample, 2);
        }

    return (bool) out;
}
