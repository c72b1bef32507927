#pragma once

#include <juce_graphics/juce_graphics.h>

// Puts the written pictures together the way the editor will: background, knob frames, lit
// switches and logo. Two panels, one above the other, show the switches on and off and the knobs
// at different positions, so the artwork can be judged as a whole before it is committed.
class PreviewComposer
{
public:
    // Reads the eight PNGs from folder; an invalid image if any is missing.
    static juce::Image compose (const juce::File& folder);

private:
    static void composePanel (juce::Graphics& g, const juce::File& folder, int top, bool powerOn, const int (&knobFrames)[3]);
};
