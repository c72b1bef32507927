#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

// Plays audio through the instance on a thread of its own, as a DAW's audio thread does while its
// user opens and closes the plug-in's window: a steady signal in blocks paced at about their real
// duration, with a note held in every other block.
class AudioPump
{
public:
    AudioPump (juce::AudioPluginInstance& plugin, int blockSize);
    ~AudioPump();

    void stop();

    int getNoteBlocks() const { return noteBlocks; }
    int getNoteBlocksHeard() const { return noteBlocksHeard; }

private:
    void run();

    juce::AudioPluginInstance& plugin;
    const int blockSize;
    std::atomic<bool> running { true };
    std::atomic<int> noteBlocks { 0 }, noteBlocksHeard { 0 };
    std::thread thread;

    AudioPump (const AudioPump&) = delete;
    AudioPump& operator= (const AudioPump&) = delete;
};
