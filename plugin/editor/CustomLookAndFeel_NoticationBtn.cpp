#include "CustomLookAndFeel_NoticationBtn.h"

void CustomLookAndFeel_NoticationBtn::drawImageButton (juce::Graphics& g, juce::Image*, int, int, int, int, const juce::Colour&,
                                                       float, juce::ImageButton&)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    juce::Path path;
    g.setColour (juce::Colour (0xffff0000));
    path.addEllipse (0.0f, 0.0f, 24.0f, 24.0f);
    g.fillPath (path);

    // The mark: a 4 x 10 bar, a gap of three rows, a 4 x 4 dot, centred on the disc's vertical axis.
    path.clear();
    g.setColour (juce::Colour (0xffffffff));
    path.addRectangle (10.0f, 4.0f, 4.0f, 10.0f);
    path.addRectangle (10.0f, 17.0f, 4.0f, 4.0f);
    g.fillPath (path);
}
