#include "AaxEditor.h"
#include "AaxModule.h"
#include "AaxPlugin.h"
#include "AudioPump.h"
#include "PanelPictures.h"
#include "ScreenGrabber.h"
#include "XHostWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int blockSize = 256;
constexpr int windowX = 40, windowY = 60;

// The built AAX module in our own AAX host, its view opened in a window of the host's.
class AaxHostedEditor : public ::testing::Test
{
protected:
    // The host's loop: its own window's events, and the view's periodic wake-up, which runs the
    // plug-in's timer, painting and parameter changes.
    static void letTheLoopRun (XHostWindow& window, AaxEditor& editor, int milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (milliseconds);

        do
        {
            window.handleEvents();
            editor.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        } while (std::chrono::steady_clock::now() < end);
    }

    std::unique_ptr<AaxEditor> openView (XHostWindow& window)
    {
        return std::make_unique<AaxEditor> (plugin, window.getHandle(),
                                            [&window] (AAX_Point size) { window.setSize ((int) size.horz, (int) size.vert); });
    }

    AaxModule module { BUILT_AAX_BUNDLE };
    AaxPlugin plugin { module };
    const ScreenGrabber screen;
};

TEST_F (AaxHostedEditor, ShowsTheFrontPanelPictureAndTheKnobsAtTheirStart)
{
    XHostWindow window (windowX, windowY, 100, 100);
    const auto editor = openView (window);

    const auto size = editor->getViewSize();
    ASSERT_EQ (size.horz, 570.0f);
    ASSERT_EQ (size.vert, 300.0f);

    // Until the editor shows the panel, or ten seconds at most (a loaded machine paints late).
    const juce::Rectangle<int> area { windowX, windowY, 570, 300 };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
    juce::Image shown;

    do
    {
        letTheLoopRun (window, *editor, 50);
        shown = screen.grab (area);
    } while (! compareWithPanelAtStart (shown).shown() && std::chrono::steady_clock::now() < deadline);

    // For people to look at: the window as the test saw it.
    EXPECT_TRUE (savePicture (shown, juce::File (SCREENSHOT_FILE))) << SCREENSHOT_FILE;

    const auto difference = compareWithPanelAtStart (shown);
    EXPECT_EQ (difference.panel.pixels, 0) << "first at " << difference.panel.first.toString() << ", see " << SCREENSHOT_FILE;

    for (int knob = 0; knob < 3; ++knob)
        EXPECT_EQ (difference.knobs[knob].pixels, 0) << "knob at " << difference.knobPlaces[knob].toString();
}

TEST_F (AaxHostedEditor, OpensAndClosesTwentyTimesWhileAudioPlays)
{
    AudioPump audio (
        [this] (bool noteHeld)
        {
            std::vector<float> left (blockSize, 0.5f), right (blockSize, 0.5f);
            float* channels[] = { left.data(), right.data() };
            plugin.process (channels, 2, blockSize, { MidiNote { 0, noteHeld } });
            return std::abs (left.back()) > 0.0f;
        });

    // The last opening outlasts the two seconds after which the editor fetches its news, so that a
    // closing also meets the fetch's thread pool.
    for (int time = 0; time < 20; ++time)
    {
        XHostWindow window (windowX, windowY, 100, 100);
        const auto editor = openView (window);
        letTheLoopRun (window, *editor, time < 19 ? 100 : 2500);
        ASSERT_EQ (editor->getViewSize().horz, 570.0f) << "opening " << time + 1;
    }

    audio.stop();

    // The gate kept opening for the notes all along.
    EXPECT_GT (audio.getNoteBlocks(), 0);
    EXPECT_EQ (audio.getNoteBlocksHeard(), audio.getNoteBlocks());
}
} // namespace
