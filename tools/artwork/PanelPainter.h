#pragma once

#include "PanelLayout.h"
#include "Rgb.h"

// Draws the cream front panel: wood cheek and cables, vents, labels, the POWER rocker, the ledge and
// the brushed plate with the FLIP button. Everything but the two switches is drawn once; each call to
// paint() adds the switches in the states asked for, so the pictures of different states agree
// pixel for pixel outside the switches.
class PanelPainter
{
public:
    enum class Lamp
    {
        off,
        dim,
        lit
    };

    explicit PanelPainter (juce::Typeface::Ptr labelTypeface);

    // The whole panel, opaque, with both switches in the given states and nothing left out.
    juce::Image paint (Lamp power, Lamp flip) const;

private:
    juce::Image base;
    juce::Font labelFont;

    void paintCream();
    void paintWood();
    void paintVents (juce::Graphics& g);
    void paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle);
    void paintLabel (juce::Graphics& g, const juce::String& text, float centreX, float baseline);
    void paintRockerBezel (juce::Graphics& g);
    void paintLedge (juce::Graphics& g);
    void paintPlateMetal();
    void paintPlateRecess (juce::Graphics& g);
    void paintCables (juce::Graphics& g);

    void paintRocker (juce::Image& image, Lamp lamp) const;
    void paintFlipButton (juce::Image& image, Lamp lamp) const;
};
