#include "SorvaneAudioProcessorEditor.h"

// The 33 ms tick keeps the panel in step with the parameters, shows the update badge, starts the
// news fetch, scrolls the banner and grows or shrinks the window around it.

namespace
{
// Whole milliseconds of 500 v, formed in single precision: 0.7 shows 350, where double precision
// would give 349.
double displayedMilliseconds (float value) { return (double) (int) (value * 500.0f); }

// Whole decibels of (v - 1) 161: Level 0 gives -161, shown as -INF.
double displayedDecibels (float value) { return (double) (int) (((double) value - 1.0) * 161.0); }
} // namespace

void SorvaneAudioProcessorEditor::timerCallback()
{
    // Mirrored without notification, so nothing is written back and no gesture begins.
    enableButton.setToggleState (processorRef.enableParam->get(), juce::dontSendNotification);
    flipButton.setToggleState (processorRef.flipParam->get(), juce::dontSendNotification);
    attackSlider.setValue ((double) processorRef.attackParam->get(), juce::dontSendNotification);
    levelSlider.setValue ((double) processorRef.levelParam->get(), juce::dontSendNotification);
    releaseSlider.setValue ((double) processorRef.releaseParam->get(), juce::dontSendNotification);
    updateDisplayValues();

    // A hidden or minimised window only follows the parameters.
    if (! isShowing())
        return;

    notificationButton.setVisible (processorRef.updateAvailable.load());

    runNewsFetchTrigger();

    if (bannerOffset > 0 && bannerImage.isValid())
        drawBannerFrame();

    // The offset changes before the size, so the layout that the new size brings already uses it.
    if (bannerWanted)
    {
        if (bannerOffset < 30)
        {
            bannerOffset = 30;
            setSize (570, 330);
        }
    }
    else if (bannerOffset > 0)
    {
        bannerOffset = 0;
        setSize (570, 300);
    }

    repaint();
}

void SorvaneAudioProcessorEditor::updateDisplayValues()
{
    attackDisplayMs = displayedMilliseconds (processorRef.attackParam->get());
    levelDisplayDb = displayedDecibels (processorRef.levelParam->get());
    releaseDisplayMs = displayedMilliseconds (processorRef.releaseParam->get());
}

// One frame of the scrolling banner: a 570-column slice of the picture from bannerScrollX on, its
// whole height squeezed into the 30-pixel strip, followed by the picture's beginning where the
// picture ends within the strip. One column further on each tick.
void SorvaneAudioProcessorEditor::drawBannerFrame()
{
    juce::Graphics g (bannerCanvas);
    g.fillAll (juce::Colour (0xff000000));

    const int width = bannerImage.getWidth();
    const int height = bannerImage.getHeight();
    const int x0 = bannerScrollX % width;
    const int n = juce::jmin (570, width - x0);

    g.drawImage (bannerImage, 0, 0, n, 30, x0, 0, n, height);

    if (n < 570)
        g.drawImage (bannerImage, n, 0, 570 - n, 30, 0, 0, 570 - n, height);

    if (++bannerScrollX >= width)
        bannerScrollX = 0;
}
