#include "SorvaneAudioProcessorEditor.h"

#include "BinaryData.h"

// The front panel: its pictures, the lit switches and the figures under the knobs, and the places
// of the controls on it. Everything on the panel lies bannerOffset pixels lower while the banner
// strip is shown above it.

namespace
{
juce::Image picture (const void* data, int size) { return juce::ImageCache::getFromMemory (data, size); }

void drawAtOwnSize (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    g.drawImage (image, x, y, image.getWidth(), image.getHeight(), 0, 0, image.getWidth(), image.getHeight(), false);
}

void drawFigure (juce::Graphics& g, const juce::String& text, float x, float y)
{
    g.drawText (text, juce::Rectangle<float> (x, y, 50.0f, 10.0f), juce::Justification::centredRight, true);
}
} // namespace

void SorvaneAudioProcessorEditor::resized()
{
    const int off = bannerOffset;
    const auto logo = picture (BinaryData::logoImage_png, BinaryData::logoImage_pngSize);

    enableButton.setBounds (49, 74 + off, 36, 75);
    flipButton.setBounds (41, 228 + off, 52, 48);
    logoButton.setBounds (265, 227 + off, logo.getWidth(), logo.getHeight());
    attackSlider.setBounds (134, 69 + off, 86, 86);
    levelSlider.setBounds (282, 69 + off, 86, 86);
    releaseSlider.setBounds (430, 69 + off, 86, 86);
    notificationButton.setBounds (522, 215 + off, 24, 24);

    // The banner takes clicks only while its strip is there.
    const bool bannerShown = getHeight() == 330;
    bannerButton.setBounds (0, 0, bannerShown ? 570 : 0, bannerShown ? 30 : 0);
}

void SorvaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    const int off = bannerOffset;

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.fillAll (juce::Colour (0xff555555));
    g.setOpacity (1.0f);

    if (bannerOffset > 0 && bannerImage.isValid())
        g.drawImage (bannerCanvas, 0, 0, 570, 30, 0, 0, 570, 30, false);

    const auto background = picture (BinaryData::backgroundImage_png, BinaryData::backgroundImage_pngSize);
    g.drawImage (background, 0, off, 570, 300, 0, 0, background.getWidth(), background.getHeight(), false);

    // The switches themselves draw nothing: their lit states are pictures of the panel.
    if (enableButton.getToggleState())
    {
        drawAtOwnSize (g, picture (BinaryData::enableLitImage_png, BinaryData::enableLitImage_pngSize), 23, 39 + off);

        if (flipButton.getToggleState())
            drawAtOwnSize (g, picture (BinaryData::flipLitImage_png, BinaryData::flipLitImage_pngSize), 24, 208 + off);
    }
    else if (flipButton.getToggleState())
    {
        drawAtOwnSize (g, picture (BinaryData::flipLitDisabledImage_png, BinaryData::flipLitDisabledImage_pngSize), 24,
                       208 + off);
    }

    // Level 0 alone reads -161, the one figure below the gate's -160 dB of silence.
    const auto level = levelDisplayDb < -160.0 ? juce::String ("-INF") : juce::String (levelDisplayDb, 0);
    drawFigure (g, juce::String (attackDisplayMs, 0) + " ms", 145.0f, (float) (160 + off));
    drawFigure (g, level + " dB", 295.0f, (float) (160 + off));
    drawFigure (g, juce::String (releaseDisplayMs, 0) + " ms", 445.0f, (float) (160 + off));
}
