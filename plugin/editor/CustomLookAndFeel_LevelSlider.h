#pragma once

#include "CustomLookAndFeel.h"

// The Level knob: a frame of its picture strip, chosen by the knob's position.
struct CustomLookAndFeel_LevelSlider : public CustomLookAndFeel
{
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
};
