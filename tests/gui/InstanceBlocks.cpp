/*
 * Builds a PlayBlock that processes a stereo buffer filled with 0.5, with note 60 switched on or
 * off at sample 0, and counts it heard when any output sample is nonzero.
 */
#include "InstanceBlocks.h"

#include <memory>

AudioPump::PlayBlock blocksThrough (juce::AudioPluginInstance& plugin, int blockSize)
{
    // The pump's thread alone plays blocks, so the buffers are its own.
    auto buffer = std::make_shared<juce::AudioBuffer<float>> (2, blockSize);
    auto midi = std::make_shared<juce::MidiBuffer>();

    // plugin is captured by reference, so it must outlive the pump that calls this.
    return [&plugin, blockSize, buffer, midi] (bool noteHeld)
    {
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (buffer->getWritePointer (channel), 0.5f, blockSize);

        midi->clear();
        midi->addEvent (noteHeld ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, 60), 0);
        plugin.processBlock (*buffer, *midi);
        return buffer->getMagnitude (0, blockSize) > 0.0f;
    };
}
