/*
 * Draws nothing for the Flip button, only lowering the context's image resampling quality.
 */
#include "CustomLookAndFeel_FlipBtn.h"

void CustomLookAndFeel_FlipBtn::drawTickBox (juce::Graphics& g, juce::Component&, float, float, float, float, bool, bool, bool,
                                             bool)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
}
