/*
 * Rebuilds the editor's view from the written PNGs as one RGB image twice the panel's height. The
 * top half shows power on with knob frames 12, 30 and 48, and the bottom half shows power off with
 * frames 0, 45 and 59. Each half draws the background, the knob frames, the lit switch pictures
 * and the logo, then the read-out text, plus a red badge on the lower half.
 */
#include "PreviewComposer.h"

#include "PanelLayout.h"

namespace
{
juce::Image load (const juce::File& folder, const char* name)
{
    return juce::ImageFileFormat::loadFrom (folder.getChildFile (name));
}
} // namespace

juce::Image PreviewComposer::compose (const juce::File& folder)
{
    juce::Image preview (juce::Image::RGB, PanelLayout::width, PanelLayout::height * 2, true);
    juce::Graphics g (preview);
    // At 4.5 degrees per frame with frame 30 pointing straight up, frames 12 and 48 sit at -81 and
    // +81 degrees, and frames 0 and 59 at -135 and +130.5 degrees.
    composePanel (g, folder, 0, true, { 12, 30, 48 });
    composePanel (g, folder, PanelLayout::height, false, { 0, 45, 59 });
    return preview;
}

void PreviewComposer::composePanel (juce::Graphics& g, const juce::File& folder, int top, bool powerOn,
                                    const int (&knobFrames)[3])
{
    const char* strips[] = { "attackKnobStrip.png", "levelKnobStrip.png", "releaseKnobStrip.png" };

    g.drawImageAt (load (folder, "backgroundImage.png"), 0, top);

    for (int i = 0; i < 3; ++i)
    {
        const auto area = PanelLayout::knob (i);
        // Each strip holds its frames stacked vertically, so frame k is read from y = k x 86 in
        // the strip.
        g.drawImage (load (folder, strips[i]), area.getX(), top + area.getY(), area.getWidth(), area.getHeight(), 0,
                     knobFrames[i] * PanelLayout::knobSize, PanelLayout::knobSize, PanelLayout::knobSize);
    }

    // The lit rocker picture is drawn only when power is on; when power is off, the background's
    // own unlit rocker shows.
    if (powerOn)
        g.drawImageAt (load (folder, "enableLitImage.png"), PanelLayout::enableLit().getX(),
                       top + PanelLayout::enableLit().getY());

    g.drawImageAt (load (folder, powerOn ? "flipLitImage.png" : "flipLitDisabledImage.png"), PanelLayout::flipLit().getX(),
                   top + PanelLayout::flipLit().getY());
    g.drawImageAt (load (folder, "logoImage.png"), PanelLayout::logo().getX(), top + PanelLayout::logo().getY());

    // What the editor adds over the pictures: the value read-outs, and on the lower panel the badge.
    g.setColour (juce::Colours::black);
    g.setFont (12.0f);
    const char* readouts[] = { "250 ms", "-INF dB", "0 ms" };
    for (int i = 0; i < 3; ++i)
        g.drawText (readouts[i], juce::Rectangle<float> (145.0f + 150.0f * (float) i, 160.0f + (float) top, 50.0f, 10.0f),
                    juce::Justification::centredRight, true);

    if (! powerOn)
    {
        g.setColour (juce::Colours::red);
        g.fillEllipse (522.0f, 215.0f + (float) top, 24.0f, 24.0f);
        g.setColour (juce::Colours::white);
        g.fillRect (532, 219 + top, 4, 10);
        g.fillRect (532, 232 + top, 4, 4);
    }
}
