#pragma once

#include "SorvaneAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The plug-in's window: a fixed 570 by 300 front panel.
class SorvaneAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p);
    ~SorvaneAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;

    SorvaneAudioProcessor& processorRef;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneAudioProcessorEditor)
};
