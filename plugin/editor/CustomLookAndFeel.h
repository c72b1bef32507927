#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Common base of the front panel's look-and-feels: the framework's own, unchanged. Each subclass
// replaces the one drawing routine of the control it is made for.
struct CustomLookAndFeel : public juce::LookAndFeel_V4
{
protected:
    // Draws one frame of a knob's picture strip at the component's origin. The frame follows the
    // knob's position and the knob's own height: frame k of a knob h pixels high starts at row k * h.
    // An end position past the strip falls back to its last frame; a strip that can't be decoded
    // draws nothing.
    static void drawKnobFrame (juce::Graphics& g, int width, int height, float sliderPosProportional, const void* stripData,
                               int stripSize);
};
