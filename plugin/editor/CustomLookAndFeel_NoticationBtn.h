#pragma once

#include "CustomLookAndFeel.h"

// The update badge: a red disc 24 pixels across with a white exclamation mark, the same in every
// state of the button. The button's own picture is never drawn, but the framework only calls this
// while the button has a valid one.
struct CustomLookAndFeel_NoticationBtn : public CustomLookAndFeel
{
    void drawImageButton (juce::Graphics& g, juce::Image* image, int imageX, int imageY, int imageW, int imageH,
                          const juce::Colour& overlayColour, float imageOpacity, juce::ImageButton& button) override;
};
