#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// What the front panel shows, for tests that read a hosted editor off the screen: the places of its
// parts in the editor's coordinates and the committed pictures that it draws.

// The knob squares.
inline const juce::Rectangle<int> attackKnob { 134, 69, 86, 86 };
inline const juce::Rectangle<int> levelKnob { 282, 69, 86, 86 };
inline const juce::Rectangle<int> releaseKnob { 430, 69, 86, 86 };

// What the editor draws over its background picture.
extern const std::vector<juce::Rectangle<int>> drawnOverThePanel;

struct Difference
{
    int pixels = 0;
    juce::Point<int> first;
};

// The pixels in which a channel of one picture differs from the other's by more than the
// tolerance, leaving out those in any of the skipped rectangles. The pictures are of one size.
Difference compare (const juce::Image& a, const juce::Image& b, int tolerance,
                    const std::vector<juce::Rectangle<int>>& skipped = {});

// A picture of plugin/resources.
juce::Image loadPicture (const char* name);

// Writes a picture to a PNG file, for people to look at; false when it can't.
bool savePicture (const juce::Image& picture, const juce::File& file);

// Frame k of a knob strip: the 86 by 86 square at row 86 k.
juce::Image knobFrame (const juce::Image& strip, int frame);

// How far what the screen shows of an editor is from the panel as a fresh instance shows it: the
// background picture outside what is drawn over it, and each knob at its strip's first frame. Every
// picture is drawn unscaled with low resampling quality, so it reaches the 24-bit screen as it is;
// a level or two of rounding is allowed for.
struct PanelAtStart
{
    Difference panel;
    Difference knobs[3];
    juce::Rectangle<int> knobPlaces[3] { attackKnob, levelKnob, releaseKnob };

    bool shown() const { return panel.pixels == 0 && knobs[0].pixels == 0 && knobs[1].pixels == 0 && knobs[2].pixels == 0; }
};

PanelAtStart compareWithPanelAtStart (const juce::Image& shown);
