/*
 * Draws the Attack knob as the frame of its embedded picture strip that matches the knob's
 * position, ignoring origin and angles.
 */
#include "CustomLookAndFeel_AttackSlider.h"

#include "BinaryData.h"

void CustomLookAndFeel_AttackSlider::drawRotarySlider (juce::Graphics& g, int, int, int width, int height,
                                                       float sliderPosProportional, float, float, juce::Slider&)
{
    drawKnobFrame (g, width, height, sliderPosProportional, BinaryData::attackKnobStrip_png, BinaryData::attackKnobStrip_pngSize);
}
