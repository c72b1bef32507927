#pragma once

#include "CustomLookAndFeel.h"

// The Enable switch draws nothing: the editor paints its lit state from pictures, and the button is
// only the area that takes the click.
struct CustomLookAndFeel_EnableBtn : public CustomLookAndFeel
{
    void drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
};
