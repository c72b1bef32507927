#pragma once

#include "CustomLookAndFeel.h"

// The Attack knob: a frame of its picture strip, chosen by the knob's position.
struct CustomLookAndFeel_AttackSlider : public CustomLookAndFeel
{
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};
