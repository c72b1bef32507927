#pragma once

#include "CustomLookAndFeel.h"

// The Release knob: a frame of its picture strip, chosen by the knob's position.
struct CustomLookAndFeel_ReleaseSlider : public CustomLookAndFeel
{
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};
