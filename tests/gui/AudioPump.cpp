#include "AudioPump.h"

#include <chrono>

AudioPump::AudioPump (juce::AudioPluginInstance& p, int size) : plugin (p), blockSize (size), thread ([this] { run(); }) {}

AudioPump::~AudioPump() { stop(); }

void AudioPump::stop()
{
    running = false;

    if (thread.joinable())
        thread.join();
}

void AudioPump::run()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int block = 0; running; ++block)
    {
        const bool noteHeld = block % 2 == 0;

        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, blockSize);

        midi.clear();
        midi.addEvent (noteHeld ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, 60), 0);
        plugin.processBlock (buffer, midi);

        if (noteHeld)
        {
            ++noteBlocks;
            noteBlocksHeard += buffer.getMagnitude (0, blockSize) > 0.0f ? 1 : 0;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
}
