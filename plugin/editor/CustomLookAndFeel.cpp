#include "CustomLookAndFeel.h"

void CustomLookAndFeel::drawKnobFrame (juce::Graphics& g, int width, int height, float sliderPosProportional,
                                       const void* stripData, int stripSize)
{
    // A strip holds 60 frames; positions from k/60 up to just below (k + 1)/60 show frame k.
    constexpr float framesInStrip = 60.0f;

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    const auto strip = juce::ImageCache::getFromMemory (stripData, stripSize);

    const auto frame = (int) (sliderPosProportional * framesInStrip);
    auto sourceY = frame * height;

    if (sourceY >= strip.getHeight())
        sourceY = strip.getHeight() - height;

    g.drawImage (strip, 0, 0, width, height, 0, sourceY, width, height, false);
}
