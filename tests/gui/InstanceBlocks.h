#pragma once

#include "AudioPump.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Blocks for an AudioPump, played through an instance in JUCE's host: a steady stereo signal, and a
// note-on at the start of each block that holds a note, a note-off at the start of the others.
AudioPump::PlayBlock blocksThrough (juce::AudioPluginInstance& plugin, int blockSize);
