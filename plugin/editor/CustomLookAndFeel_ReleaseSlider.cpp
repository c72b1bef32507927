/*
 * Draws the Release knob as the frame of its embedded picture strip that matches the knob's
 * position, ignoring origin and rotary angles.
 */
#include "CustomLookAndFeel_ReleaseSlider.h"

#include "BinaryData.h"

void CustomLookAndFeel_ReleaseSlider::drawRotarySlider (juce::Graphics& g, int, int, int width, int height,
                                                        float sliderPosProportional, float, float, juce::Slider&)
{
    drawKnobFrame (g, width, height, sliderPosProportional, BinaryData::releaseKnobStrip_png,
                   BinaryData::releaseKnobStrip_pngSize);
}
