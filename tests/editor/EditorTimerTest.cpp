/*
 * Tests the editor's tick, timerCallback, by calling it directly instead of waiting for the timer.
 * Parameter values must reach the controls and their displayed numbers on every tick, shown or
 * hidden. The badge, the banner and the window height change only on ticks while the window is
 * visible. Tests set processor state or the banner fields through the test access object, tick,
 * then check controls, bounds or rendered pixels. Banner pictures are coded so that each pixel's
 * colour names its source column, which lets showsColumns compare a rendered frame with the runs
 * of picture columns it should hold.
 */
#include "EditorFixture.h"
#include "ImageChecks.h"

#include <thread>

// The tick: the panel follows the parameters whatever changed them, and, while the window shows,
// the badge, the banner's frames and the window's height follow the processor and the news.

namespace
{
// Red carries x modulo 256, green 64 for each whole block of 256, and blue is fixed at 128, so
// columns below 1024 get distinct colours; for example, x = 431 gives red 175 and green 64.
juce::Colour columnColour (int x)
{
    return juce::Colour ((juce::uint8) (x % 256), (juce::uint8) (64 * (x / 256)), (juce::uint8) 128);
}

// A banner picture whose columns tell where they came from: column x is coloured by x.
juce::Image codedBanner (int width, int height)
{
    // The pixels are left uncleared because the loop below sets every one of them.
    juce::Image image (juce::Image::RGB, width, height, false);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixelAt (x, y, columnColour (x));
    return image;
}

// Whether the frame's columns show the given runs of picture columns (first, count), a first of -1
// meaning black, and black after the last run. The framework's default resampling softens the
// frame's last column a little, hence a tolerance of two levels.
::testing::AssertionResult showsColumns (const juce::Image& frame, std::initializer_list<std::pair<int, int>> runs)
{
    // Expands the runs into one picture column per frame column; for example, {431, 569} then {0,
    // 1} gives 431 to 999 followed by 0.
    std::vector<int> expected;
    for (auto [first, count] : runs)
        for (int i = 0; i < count; ++i)
            expected.push_back (first < 0 ? -1 : first + i);
    // Pads with -1 (black) to the frame's width, and cuts off any runs beyond it.
    expected.resize ((size_t) frame.getWidth(), -1);

    for (int x = 0; x < frame.getWidth(); ++x)
    {
        // Black is expected fully opaque, so an undrawn, transparent pixel fails as well.
        const auto want = expected[(size_t) x] < 0 ? juce::Colour (0xff000000) : columnColour (expected[(size_t) x]);

        // Samples the top, a middle row and the bottom row of the 30-pixel strip.
        for (int y : { 0, 15, 29 })
        {
            const auto got = frame.getPixelAt (x, y);
            // The channel bytes are promoted to int before subtracting, so the difference can be
            // negative without wrapping.
            const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs (a - b) <= 2; };

            if (! (near (got.getRed(), want.getRed()) && near (got.getGreen(), want.getGreen()) &&
                   near (got.getBlue(), want.getBlue()) && got.getAlpha() == 255))
                return ::testing::AssertionFailure() << "column " << x << " row " << y << " is " << got.toDisplayString (true)
                                                     << ", not picture column " << expected[(size_t) x];
        }
    }

    return ::testing::AssertionSuccess();
}
} // namespace

// Controls start at fixed values, and one tick copies parameters changed from another thread into
// them without telling the host anything.
TEST_F (EditorTest, MirrorsParametersChangedElsewhereWithinOneTickAndTellsTheHostNothing)
{
    openEditor();
    auto& in = inside();

    // Right after construction the controls show fixed values, whatever the parameters hold.
    *processor.attackParam = 0.25f;
    EXPECT_EQ (in.attackSlider().getValue(), 0.0);
    EXPECT_TRUE (in.enableButton().getToggleState());
    EXPECT_FALSE (in.flipButton().getToggleState());

    // The writes come from a thread other than the message thread, and join ensures that all of
    // them are done before the tick reads them.
    std::thread automation (
        [this]
        {
            processor.enableParam->setValueNotifyingHost (0.0f);
            processor.flipParam->setValueNotifyingHost (1.0f);
            processor.attackParam->setValueNotifyingHost (0.7f);
            processor.levelParam->setValueNotifyingHost (0.001f);
            processor.releaseParam->setValueNotifyingHost (0.5f);
        });
    automation.join();
    // Empties what the host has recorded from the writes themselves, so the final check sees only
    // what the tick reported.
    host.take();

    editor->timerCallback();

    EXPECT_FALSE (in.enableButton().getToggleState());
    EXPECT_TRUE (in.flipButton().getToggleState());
    EXPECT_NEAR (in.attackSlider().getValue(), 0.7, 1e-9);
    EXPECT_NEAR (in.levelSlider().getValue(), 0.001, 1e-9);
    EXPECT_NEAR (in.releaseSlider().getValue(), 0.5, 1e-9);
    // Milliseconds are the value times 500 (0.7 gives 350), and the level 0.001 shows as -160 dB.
    EXPECT_EQ (in.attackDisplayMs(), 350.0);
    EXPECT_EQ (in.levelDisplayDb(), -160.0);
    EXPECT_EQ (in.releaseDisplayMs(), 250.0);
    EXPECT_TRUE (host.take().empty());
}

// Milliseconds are value × 500 truncated: 0.999f gives 499.5, shown as 499, and 0.001f gives 0.5,
// shown as 0. The decibel cases fit value × 160 − 160 rounded (0.7 gives -48), with 0 alone at
// -161.
TEST_F (EditorTest, FormsTheMillisecondsInSinglePrecisionAndTheDecibelsInDouble)
{
    // Values held exactly: 0.7f x 500 is 350 in single precision, 349.99... in double.
    const struct
    {
        float value;
        double milliseconds, decibels;
    } cases[] = {
        { 0.7f, 350.0, -48.0 }, { 0.5f, 250.0, -80.0 },  { 1.0f, 500.0, 0.0 },
        { 0.0f, 0.0, -161.0 },  { 0.001f, 0.0, -160.0 }, { 0.999f, 499.0, 0.0 },
    };

    // A processor and editor of the test's own, built outside the fixture's window; the tick still
    // fills in the displayed values.
    ProcessorWithOwnParameters exact (true);
    SorvaneAudioProcessorEditor window (exact);
    SorvaneAudioProcessorEditorTestAccess in (window);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        *exact.attackParam = c.value;
        *exact.levelParam = c.value;
        *exact.releaseParam = c.value;
        // The same value goes into all three parameters, so a single tick checks both millisecond
        // displays and the decibel display.
        window.timerCallback();
        EXPECT_EQ (in.attackDisplayMs(), c.milliseconds);
        EXPECT_EQ (in.releaseDisplayMs(), c.milliseconds);
        EXPECT_EQ (in.levelDisplayDb(), c.decibels);
    }
}

// A hidden editor mirrors the parameters on a tick but leaves the badge, the banner and its height
// alone until it is visible again.
TEST_F (EditorTest, AHiddenWindowFollowsTheParametersButNothingElse)
{
    processor.updateAvailable = true;
    *processor.levelParam = 0.5f;
    showEditor();
    // Shown first and then hidden, so the window exists while isVisible is false.
    editor->setVisible (false);
    auto& in = inside();
    in.bannerImage() = codedBanner (1000, 60);
    in.bannerWanted() = true;

    editor->timerCallback();

    EXPECT_NEAR (in.levelSlider().getValue(), 0.5, 1e-9);
    EXPECT_EQ (in.levelDisplayDb(), -80.0);
    EXPECT_FALSE (in.notificationButton().isVisible());
    EXPECT_EQ (in.bannerOffset(), 0);
    // Still 300 even though a banner is wanted; 330 below is 300 plus the 30-pixel banner strip.
    EXPECT_EQ (editor->getHeight(), 300);

    // Shown again, the next tick catches up.
    editor->setVisible (true);
    editor->timerCallback();
    EXPECT_TRUE (in.notificationButton().isVisible());
    EXPECT_EQ (editor->getHeight(), 330);
}

// Setting updateAvailable alone changes nothing; the badge appears on the next tick that runs
// while the window is visible.
TEST_F (EditorTest, ShowsTheBadgeFromTheFirstShowingTickAfterAnUpdateIsKnown)
{
    showEditor();
    auto& badge = inside().notificationButton();
    EXPECT_FALSE (badge.isVisible());

    editor->timerCallback();
    EXPECT_FALSE (badge.isVisible());

    processor.updateAvailable = true;
    EXPECT_FALSE (badge.isVisible());
    editor->timerCallback();
    EXPECT_TRUE (badge.isVisible());
}

// The first tick only makes room: the window goes to 570 × 330, the banner button takes the top 30
// pixels, and the panel moves down 30 (attack slider from 69 to 99). The frame comes on the
// following tick.
TEST_F (EditorTest, GrowsForTheBannerOneTickBeforeItsFirstFrameAndShrinksAfterOneMore)
{
    showEditor();
    auto& in = inside();
    in.bannerImage() = codedBanner (1000, 60);
    in.bannerWanted() = true;

    editor->timerCallback();
    EXPECT_EQ (in.bannerOffset(), 30);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (editor->getX(), editor->getY(), 570, 330));
    EXPECT_EQ (in.bannerButton().getBounds(), juce::Rectangle<int> (0, 0, 570, 30));
    EXPECT_EQ (in.attackSlider().getY(), 99);
    EXPECT_EQ (in.bannerScrollX(), 0);
    // Nothing is drawn into the canvas yet, and the scroll position has not moved.
    EXPECT_TRUE (isBlank (in.bannerCanvas()));

    editor->timerCallback();
    // The second tick draws picture columns 0 to 569 and then advances the scroll to 1.
    EXPECT_EQ (in.bannerScrollX(), 1);
    EXPECT_TRUE (showsColumns (in.bannerCanvas(), { { 0, 570 } }));

    // The click clears bannerWanted: one more frame, then the window is back to 300 pixels.
    in.bannerWanted() = false;
    // One last frame is drawn (scroll 2) on the same tick that removes the strip and moves the
    // panel back.
    editor->timerCallback();
    EXPECT_EQ (in.bannerScrollX(), 2);
    EXPECT_EQ (in.bannerOffset(), 0);
    EXPECT_EQ (editor->getHeight(), 300);
    EXPECT_EQ (in.bannerButton().getBounds(), juce::Rectangle<int>());
    EXPECT_EQ (in.attackSlider().getY(), 69);
}

// A frame 570 wide shows the picture from scrollX to its end, then wraps once to column 0, with
// black after that. Width 300 from 100 gives 200 + 300 columns and then 70 black. The next scroll
// is (scrollX + 1) modulo the width, so 999 and 299 both go to 0.
TEST_F (EditorTest, ScrollsTheBannerOneColumnATickAndWrapsToItsBeginning)
{
    const struct
    {
        int width, scrollX;
        std::initializer_list<std::pair<int, int>> runs;
        int nextScrollX;
    } cases[] = {
        { 1000, 0, { { 0, 570 } }, 1 },
        { 1000, 431, { { 431, 569 }, { 0, 1 } }, 432 },
        { 1000, 999, { { 999, 1 }, { 0, 569 } }, 0 },
        { 300, 20, { { 20, 280 }, { 0, 290 } }, 21 },
        { 300, 30, { { 30, 270 }, { 0, 300 } }, 31 },
        { 300, 100, { { 100, 200 }, { 0, 300 }, { -1, 70 } }, 101 },
        { 300, 299, { { 299, 1 }, { 0, 300 }, { -1, 269 } }, 0 },
    };

    showEditor();
    auto& in = inside();
    in.bannerWanted() = true;
    // This first tick only grows the window, so that every case below draws a frame.
    editor->timerCallback();
    ASSERT_EQ (in.bannerOffset(), 30);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " wide from " + juce::String (c.scrollX));
        // Each case swaps in a new picture and sets the scroll position directly before its tick.
        in.bannerImage() = codedBanner (c.width, 60);
        in.bannerScrollX() = c.scrollX;

        editor->timerCallback();

        EXPECT_TRUE (showsColumns (in.bannerCanvas(), c.runs));
        EXPECT_EQ (in.bannerScrollX(), c.nextScrollX);
    }
}

// The frame must appear in the editor's own rendering, in the top 30-pixel strip, not only in the
// canvas image.
TEST_F (EditorTest, PaintsTheBannerFrameAboveThePanel)
{
    showEditor();
    auto& in = inside();
    in.bannerImage() = codedBanner (1000, 60);
    in.bannerWanted() = true;
    editor->timerCallback();
    in.bannerScrollX() = 431;
    editor->timerCallback();

    // Renders the whole editor, then clips to the banner strip: columns 431 to 999 and then column
    // 0, as drawn from scroll 431.
    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_TRUE (showsColumns (snapshot.getClippedImage ({ 0, 0, 570, 30 }), { { 431, 569 }, { 0, 1 } }));
}
