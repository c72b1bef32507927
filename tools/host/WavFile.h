#pragma once

#include <string>
#include <vector>

// Writes equally long channels of samples between -1 and 1 as a 16-bit PCM WAV file. Returns false
// when the file can't be written.
bool writeWavFile (const std::string& path, const std::vector<std::vector<float>>& channels, int sampleRate);
