/*
 * Compares screen grabs with the committed panel pictures pixel by pixel: compare counts channel
 * differences beyond a tolerance outside skipped rectangles, and compareWithPanelAtStart applies
 * it to the whole background, skipping what is drawn over it, and to each knob square against its
 * strip's first frame.
 */
#include "PanelPictures.h"

#include <algorithm>
#include <cstdlib>

const std::vector<juce::Rectangle<int>> drawnOverThePanel {
    attackKnob,
    levelKnob,
    releaseKnob,
    { 23, 39, 85, 147 },   // the lit Enable switch
    { 24, 208, 77, 82 },   // the lit Flip switch
    { 265, 227, 268, 52 }, // the logo
    { 522, 215, 24, 24 },  // the update badge
    // The value texts: their boxes are 50 by 10 at y 160, and the default font is taller.
    { 140, 152, 60, 26 },
    { 290, 152, 60, 26 },
    { 440, 152, 60, 26 },
};

Difference compare (const juce::Image& a, const juce::Image& b, int tolerance, const std::vector<juce::Rectangle<int>>& skipped)
{
    Difference difference;

    // The loops cover a's size alone, so b is taken to be at least as large.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto isSkipped = std::any_of (skipped.begin(), skipped.end(), [x, y] (auto r) { return r.contains (x, y); });
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);
            const auto differs = std::abs (p.getRed() - q.getRed()) > tolerance ||
                                 std::abs (p.getGreen() - q.getGreen()) > tolerance ||
                                 std::abs (p.getBlue() - q.getBlue()) > tolerance;

            if (isSkipped || ! differs)
                continue;

            // The post-increment tests the count before this pixel, so first is the first
            // differing pixel in row order.
            if (difference.pixels++ == 0)
                difference.first = { x, y };
        }

    return difference;
}

juce::Image loadPicture (const char* name)
{
    return juce::ImageFileFormat::loadFrom (juce::File (SORVANE_RESOURCES_DIR).getChildFile (name));
}

bool savePicture (const juce::Image& picture, const juce::File& file)
{
    // A JUCE FileOutputStream writes on at the end of an existing file, so the old file is deleted
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (picture, out);
}

// Frames stack downwards: frame 59, the last one the level test uses, starts at y 86 × 59 = 5074.
juce::Image knobFrame (const juce::Image& strip, int frame) { return strip.getClippedImage ({ 0, 86 * frame, 86, 86 }); }

PanelAtStart compareWithPanelAtStart (const juce::Image& shown)
{
    // The pictures load once, at the first call, and serve every later call.
    static const auto panel = loadPicture ("backgroundImage.png");
    static const juce::Image firstFrames[] = { knobFrame (loadPicture ("attackKnobStrip.png"), 0),
                                               knobFrame (loadPicture ("levelKnobStrip.png"), 0),
                                               knobFrame (loadPicture ("releaseKnobStrip.png"), 0) };
    PanelAtStart result;
    result.panel = compare (shown, panel, 2, drawnOverThePanel);

    for (int knob = 0; knob < 3; ++knob)
        result.knobs[knob] = compare (shown.getClippedImage (result.knobPlaces[knob]), firstFrames[knob], 2);

    return result;
}
