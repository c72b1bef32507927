#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws the logo: the product name in heavy slanted black letters over an underline bar, printed on
// the brushed metal of the plate it sits on.
class LogoPainter
{
public:
    explicit LogoPainter (juce::Typeface::Ptr letterTypeface);

    // The logo over ground, the piece of plate it covers; the result has ground's size.
    juce::Image paint (const juce::Image& ground) const;

private:
    juce::Font letterFont;
};
