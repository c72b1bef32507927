#include "AudioPump.h"
#include "ColormapProbe.h"
#include "HostedEditorWindow.h"
#include "InstanceBlocks.h"
#include "PanelPictures.h"
#include "ScreenGrabber.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;
const juce::Point<int> windowPlace { 40, 60 };

// The built VST3 module in JUCE's own host, with its editor opened in a window on the screen.
class HostedEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, BUILT_VST3_BUNDLE);
        ASSERT_EQ (found.size(), 1);

        juce::String error;
        plugin = format.createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);
        ASSERT_NE (plugin, nullptr) << error;
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // The host's message loop: it carries the plug-in's timer, painting and parameter changes too,
    // since the plug-in runs its events on the run loop that the host lends it.
    static void letTheLoopRun (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

    // Lets the loop run until the editor shows what the check wants, or for ten seconds at most (a
    // loaded machine paints late), and gives the last picture seen for the assertions.
    juce::Image shownOnceTrue (const HostedEditorWindow& window, std::function<bool (const juce::Image&)> check) const
    {
        const auto deadline = juce::Time::getMillisecondCounter() + 10000;

        for (;;)
        {
            letTheLoopRun (50);
            auto shown = screen.grab (window.getEditorArea());

            if (check (shown) || juce::Time::getMillisecondCounter() > deadline)
                return shown;
        }
    }

    juce::AudioProcessorParameter* parameterNamed (const juce::String& name) const
    {
        for (auto* parameter : plugin->getParameters())
            if (parameter->getName (100) == name)
                return parameter;

        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    const ScreenGrabber screen;
};

TEST_F (HostedEditor, ShowsTheFrontPanelPictureAndTheKnobsAtTheirStart)
{
    const HostedEditorWindow window (*plugin, windowPlace);
    ASSERT_EQ (window.getEditorArea().getWidth(), 570);
    ASSERT_EQ (window.getEditorArea().getHeight(), 300);

    const auto shown = shownOnceTrue (window, [] (const juce::Image& seen) { return compareWithPanelAtStart (seen).shown(); });

    // For people to look at: the window as the test saw it.
    EXPECT_TRUE (savePicture (shown, juce::File (SCREENSHOT_FILE))) << SCREENSHOT_FILE;

    const auto difference = compareWithPanelAtStart (shown);
    EXPECT_EQ (difference.panel.pixels, 0) << "first at " << difference.panel.first.toString() << ", see " << SCREENSHOT_FILE;

    for (int knob = 0; knob < 3; ++knob)
        EXPECT_EQ (difference.knobs[knob].pixels, 0) << "knob at " << difference.knobPlaces[knob].toString();
}

TEST_F (HostedEditor, TurningLevelFromTheHostTurnsTheLevelKnobAlone)
{
    auto* level = parameterNamed ("Level");
    ASSERT_NE (level, nullptr);

    // The knob's two ends of travel show the strip's first and last frames.
    const auto strip = loadPicture ("levelKnobStrip.png");
    const auto levelKnobDifference = [&] (const juce::Image& shown, int frame)
    { return compare (shown.getClippedImage (levelKnob), knobFrame (strip, frame), 2).pixels; };
    const auto levelKnobShows = [&] (int frame)
    { return [&, frame] (const juce::Image& shown) { return levelKnobDifference (shown, frame) == 0; }; };

    const HostedEditorWindow window (*plugin, windowPlace);
    const auto before = shownOnceTrue (window, levelKnobShows (0));
    level->setValueNotifyingHost (1.0f);
    const auto atTop = shownOnceTrue (window, levelKnobShows (59));
    level->setValueNotifyingHost (0.0f);
    const auto atBottom = shownOnceTrue (window, levelKnobShows (0));

    EXPECT_EQ (levelKnobDifference (before, 0), 0);
    EXPECT_EQ (levelKnobDifference (atTop, 59), 0);
    EXPECT_EQ (levelKnobDifference (atBottom, 0), 0);

    for (const auto otherKnob : { attackKnob, releaseKnob })
        EXPECT_EQ (compare (before.getClippedImage (otherKnob), atTop.getClippedImage (otherKnob), 0).pixels, 0)
            << "knob at " << otherKnob.toString();
}

TEST_F (HostedEditor, OpensAndClosesTwentyTimesWhileAudioPlays)
{
    AudioPump audio (blocksThrough (*plugin, blockSize));

    // The last opening outlasts the two seconds after which the editor fetches its news, so that a
    // closing also meets the fetch's thread pool.
    for (int time = 0; time < 20; ++time)
    {
        const HostedEditorWindow window (*plugin, windowPlace);
        letTheLoopRun (time < 19 ? 100 : 2500);
        ASSERT_EQ (window.getEditorArea().getWidth(), 570) << "opening " << time + 1;
    }

    EXPECT_EQ (plugin->getActiveEditor(), nullptr);
    audio.stop();

    // The gate kept opening for the notes all along.
    EXPECT_GT (audio.getNoteBlocks(), 0);
    EXPECT_EQ (audio.getNoteBlocksHeard(), audio.getNoteBlocks());
}
} // namespace

TEST_F (HostedEditor, ClosingTheWindowFreesTheColormapsOfItsWindows)
{
    // The framework gives every window it makes a colormap: the host's window and the plug-in's
    // window inside it have one each, and each must go with its window, or the X server keeps it
    // for as long as the host runs.
    const ColormapProbe probe;
    std::vector<unsigned long> colormaps;
    {
        const HostedEditorWindow window (*plugin, windowPlace);
        letTheLoopRun (200);
        colormaps = probe.colormapsUnder (window.getWindowHandle());
    }
    letTheLoopRun (100);

    EXPECT_GE (colormaps.size(), 2u);

    for (const auto colormap : colormaps)
        EXPECT_FALSE (probe.serverHolds (colormap)) << "colormap " << colormap;
}
