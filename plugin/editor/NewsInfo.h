#pragma once

#include <juce_graphics/juce_graphics.h>

// What the maker's news file announces: the banner picture, when to show it, and the page that a
// click on the banner opens in a dialog window.
struct NewsInfo
{
    juce::String imageURL;
    juce::String publishStart;
    juce::String publishEnd;
    juce::String pageURL;
    juce::String title;
    int width = 0;
    int height = 0;
    juce::Image image;
};
