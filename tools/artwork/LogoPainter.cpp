#include "LogoPainter.h"

LogoPainter::LogoPainter (juce::Typeface::Ptr letterTypeface) : letterFont (juce::Font (letterTypeface).withHeight (40.0f)) {}

juce::Image LogoPainter::paint (const juce::Image& ground) const
{
    juce::Image logo (juce::Image::RGB, ground.getWidth(), ground.getHeight(), false);
    juce::Graphics g (logo);
    g.drawImageAt (ground, 0, 0);

    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (letterFont, "Sorvane", 0.0f, 0.0f);
    juce::Path letters;
    glyphs.createPath (letters);

    // Fit the name to a cap height of 28 pixels, a little stretched for a wide, confident stance,
    // underline it with a bar as wide as the name, and lean both forward.
    constexpr float capHeight = 28.0f, width = 214.0f, baseline = 35.0f, slant = 0.24f;
    constexpr float barTop = 4.0f, barHeight = 5.0f;
    const auto raw = letters.getBounds();
    letters.applyTransform (
        juce::AffineTransform::translation (-raw.getX(), 0.0f).scaled (width / raw.getWidth(), capHeight / -raw.getY()));

    juce::Path mark (letters);
    mark.addRectangle (0.0f, barTop, width, barHeight);
    const auto left = (float) logo.getWidth() * 0.5f - (width + slant * (capHeight - barTop - barHeight)) * 0.5f;
    mark.applyTransform (juce::AffineTransform::shear (-slant, 0.0f).translated (left, baseline));

    // Printed ink sits a hair proud of the metal: a faint light edge below, a faint shadow above.
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.fillPath (mark, juce::AffineTransform::translation (0.6f, 1.0f));
    g.setColour (juce::Colours::black.withAlpha (0.18f));
    g.fillPath (mark, juce::AffineTransform::translation (-0.5f, -0.6f));

    g.setGradientFill ({ juce::Colour (0xff2c2c30), 0.0f, 6.0f, juce::Colour (0xff050506), 0.0f, 46.0f, false });
    g.fillPath (mark);
    return logo;
}
