#pragma once

#include "PanelLayout.h"
#include "Rgb.h"

#include <functional>

// Draws the charcoal knob: a knurled skirt, a finely grained domed top and a white pointer, lit from
// the upper left. The knob is turned, not the picture, so the knurling and grain turn with the
// pointer while light and shadow stay put.
class KnobPainter
{
public:
    // The variant picks the grain and a touch of the shading, so the three knobs aren't clones.
    explicit KnobPainter (int variant);

    // The 60 frames stacked top to bottom, each over the given 86 x 86 piece of the panel, with the
    // knob's shadow and its two end-of-travel dots.
    juce::Image paintStrip (const juce::Image& ground) const;

    // The knob at its first position over a plain colour, without shadow or dots.
    void paintOnPlainGround (juce::Image& image, juce::Point<int> origin, juce::Colour ground) const;

    // Pointer angle of a frame in degrees, clockwise from straight up.
    static float frameAngle (int frame);

private:
    // The panel's colour at a pixel of the frame.
    using Ground = std::function<Rgb (int x, int y)>;

    juce::uint32 seed;
    float tint, gloss;

    float height (float dx, float dy, float turn) const;
    Rgb knob (float dx, float dy, float turn) const;
    void paintFrame (juce::Image& image, juce::Point<int> origin, int frame, const Ground& ground, bool onPanel) const;
};
