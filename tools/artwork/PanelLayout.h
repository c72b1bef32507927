#pragma once

#include <juce_graphics/juce_graphics.h>

// Where things sit on the 570 x 300 panel. The knob squares, the logo and the two lit-switch areas
// are where the editor places its knobs, logo button and overlays; the rest is the artwork's own.
struct PanelLayout
{
    static constexpr int width = 570, height = 300;
    static constexpr int knobSize = 86, knobFrames = 60;
    static constexpr float knobDegreesPerFrame = 4.5f; // frame 30 points straight up

    static juce::Rectangle<int> knob (int index) { return { 134 + 148 * index, 69, knobSize, knobSize }; }
    static juce::Rectangle<int> logo() { return { 265, 227, 268, 52 }; }
    static juce::Rectangle<int> enableLit() { return { 23, 39, 85, 147 }; }
    static juce::Rectangle<int> flipLit() { return { 24, 208, 77, 82 }; }

    // The parts of the lit pictures that differ from the background: the rocker's paddle and the
    // push button's well.
    static juce::Rectangle<int> rockerPaddle() { return { 49, 74, 36, 75 }; }
    static juce::Rectangle<int> flipWell() { return { 45, 230, 44, 44 }; }

    // The knob's end-of-travel dots, within a knob frame.
    static juce::Point<float> leftDot() { return { 13.0f, 72.0f }; }
    static juce::Point<float> rightDot() { return { 73.0f, 72.0f }; }
};
