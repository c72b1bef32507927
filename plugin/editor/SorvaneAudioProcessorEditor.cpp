#include "SorvaneAudioProcessorEditor.h"

SorvaneAudioProcessorEditor::SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p) : AudioProcessorEditor (p), processorRef (p)
{
    setSize (570, 300);
}

SorvaneAudioProcessorEditor::~SorvaneAudioProcessorEditor() = default;

void SorvaneAudioProcessorEditor::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xffe8e1d0)); }
