/*
 * Draws the Level knob as the frame of its embedded picture strip that matches the knob's
 * position, ignoring origin and angles.
 */
#include "CustomLookAndFeel_LevelSlider.h"

#include "BinaryData.h"

void CustomLookAndFeel_LevelSlider::drawRotarySlider (juce::Graphics& g, int, int, int width, int height,
                                                      float sliderPosProportional, float, float, juce::Slider&)
{
    drawKnobFrame (g, width, height, sliderPosProportional, BinaryData::levelKnobStrip_png, BinaryData::levelKnobStrip_pngSize);
}
