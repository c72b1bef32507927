/*
 * Pixel tests of the editor's panel, on an editor that is opened but mostly not put on screen and
 * is drawn with createComponentSnapshot. The expected pictures come from the same embedded images
 * the editor uses, and shows compares them pixel by pixel, naming the first point that differs.
 * The banner strip is produced by setting the offset and resizing to 330 by hand, so layout and
 * painting are checked without any news fetch.
 */
#include "BinaryData.h"
#include "EditorFixture.h"

// Where the controls lie on the panel, and what the panel paints: the pictures, the lit switches
// and the figures under the knobs, all 30 pixels lower while the banner strip is shown.

namespace
{
// Decodes an embedded image. If the data cannot be read the result is invalid, and shows reports
// that.
juce::Image picture (const void* data, int size) { return juce::ImageFileFormat::loadFrom (data, (size_t) size); }

// Decoded anew at each call, at the point where a test needs it.
const auto background = [] { return picture (BinaryData::backgroundImage_png, BinaryData::backgroundImage_pngSize); };
const auto logo = [] { return picture (BinaryData::logoImage_png, BinaryData::logoImage_pngSize); };

// Whether the snapshot shows the picture, pixel for pixel, with its top left corner at (x, y).
::testing::AssertionResult shows (const juce::Image& snapshot, const juce::Image& image, int x, int y)
{
    if (! image.isValid())
        return ::testing::AssertionFailure() << "no picture";

    // Stops at the first difference, so a failure names a single point.
    for (int j = 0; j < image.getHeight(); ++j)
        for (int i = 0; i < image.getWidth(); ++i)
            if (snapshot.getPixelAt (x + i, y + j) != image.getPixelAt (i, j))
                return ::testing::AssertionFailure() << "differs at " << (x + i) << ", " << (y + j);

    return ::testing::AssertionSuccess();
}

// The background with one figure drawn into its text rectangle, as the panel should show it.
juce::Image backgroundWithFigure (const juce::String& text, juce::Rectangle<float> area)
{
    // The copy gives the figure its own pixels to draw on. The text uses the Graphics object's
    // default font and colour, set centred right, so the editor must paint the figure the same way
    // for the comparison to hold.
    auto image = background().createCopy();
    juce::Graphics g (image);
    g.drawText (text, area, juce::Justification::centredRight, true);
    // The result is the smallest integer rectangle around the area; 145, 160, 50, 10 keeps exactly
    // that size.
    return image.getClippedImage (area.getSmallestIntegerContainer());
}

// Each 50 x 10 figure area sits under its knob: the attack knob spans x 134 to 220, and its figure
// spans 145 to 195.
const juce::Rectangle<float> attackFigure { 145, 160, 50, 10 }, levelFigure { 295, 160, 50, 10 },
    releaseFigure { 445, 160, 50, 10 };
} // namespace

TEST_F (EditorTest, LaysTheControlsOutOnThePanelAndBelowTheBannerStrip)
{
    openEditor();
    auto& in = inside();

    // Every control moves down by exactly the offset; only the banner button stays at the top, and
    // it has full width only while the strip is shown.
    for (int offset : { 0, 30 })
    {
        SCOPED_TRACE (offset);
        in.bannerOffset() = offset;
        editor->setSize (570, 300 + offset);

        const std::pair<juce::Component*, juce::Rectangle<int>> expected[] = {
            { &in.enableButton(), { 49, 74 + offset, 36, 75 } },
            { &in.flipButton(), { 41, 228 + offset, 52, 48 } },
            { &in.logoButton(), { 265, 227 + offset, logo().getWidth(), logo().getHeight() } },
            { &in.attackSlider(), { 134, 69 + offset, 86, 86 } },
            { &in.levelSlider(), { 282, 69 + offset, 86, 86 } },
            { &in.releaseSlider(), { 430, 69 + offset, 86, 86 } },
            { &in.notificationButton(), { 522, 215 + offset, 24, 24 } },
            { &in.bannerButton(), { 0, 0, offset > 0 ? 570 : 0, offset > 0 ? 30 : 0 } },
        };

        for (const auto& [child, bounds] : expected)
            EXPECT_EQ (child->getBounds(), bounds) << child->getName();
    }

    // The logo's fixed 268 x 52 size is what the covered rectangle for it in the next test relies
    // on.
    EXPECT_EQ (logo().getBounds(), juce::Rectangle<int> (0, 0, 268, 52));
}

TEST_F (EditorTest, PaintsTheBackgroundWhereNoControlOverlayOrFigureLies)
{
    *processor.enableParam = false;
    openEditor();
    // A tick first, so whatever the timer updates is painted before the snapshot.
    editor->timerCallback();

    // The overlays' and controls' areas, and the figures' with a row above and below for the glyphs'
    // antialiased edges.
    const juce::Rectangle<int> covered[] = {
        { 23, 39, 85, 147 },   { 24, 208, 77, 82 },  { 134, 69, 86, 86 },  { 282, 69, 86, 86 },  { 430, 69, 86, 86 },
        { 265, 227, 268, 52 }, { 145, 159, 50, 12 }, { 295, 159, 50, 12 }, { 445, 159, 50, 12 },
    };

    for (int offset : { 0, 30 })
    {
        SCOPED_TRACE (offset);
        inside().bannerOffset() = offset;
        editor->setSize (570, 300 + offset);

        const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
        const auto panel = background();
        int differing = 0;

        // Only the 570 x 300 panel is scanned. Each snapshot row is read the offset lower, so the
        // panel is compared below the strip.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 570; ++x)
                if (std::none_of (std::begin (covered), std::end (covered), [=] (auto r) { return r.contains (x, y); }))
                    differing += snapshot.getPixelAt (x, y + offset) != panel.getPixelAt (x, y) ? 1 : 0;

        // Counting differences instead of asserting at each pixel keeps a failure to one line.
        EXPECT_EQ (differing, 0);
        EXPECT_TRUE (shows (snapshot, logo(), 265, 227 + offset));
    }
}

TEST_F (EditorTest, LightsTheSwitchesByTheStateOfTheirButtons)
{
    const auto enableLit = picture (BinaryData::enableLitImage_png, BinaryData::enableLitImage_pngSize);
    const auto flipLit = picture (BinaryData::flipLitImage_png, BinaryData::flipLitImage_pngSize);
    const auto flipDim = picture (BinaryData::flipLitDisabledImage_png, BinaryData::flipLitDisabledImage_pngSize);
    const auto panel = background();
    // The unlit switches are the background itself, so these are its areas under each switch.
    const auto enableUnlit = panel.getClippedImage ({ 23, 39, 85, 147 });
    const auto flipUnlit = panel.getClippedImage ({ 24, 208, 77, 82 });

    const struct
    {
        bool enable, flip;
        juce::Image enableArea, flipArea;
    } cases[] = {
        { true, true, enableLit, flipLit },
        { true, false, enableLit, flipUnlit },
        { false, true, enableUnlit, flipDim },
        { false, false, enableUnlit, flipUnlit },
    };

    openEditor();
    auto& in = inside();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("enable ") + (c.enable ? "on" : "off") + ", flip " + (c.flip ? "on" : "off"));
        // With dontSendNotification the button listeners do not run, so the snapshot depends on
        // the toggle states alone; flip on with enable off must show the dim flip picture.
        in.enableButton().setToggleState (c.enable, juce::dontSendNotification);
        in.flipButton().setToggleState (c.flip, juce::dontSendNotification);

        const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
        EXPECT_TRUE (shows (snapshot, c.enableArea, 23, 39));
        EXPECT_TRUE (shows (snapshot, c.flipArea, 24, 208));
    }
}

TEST_F (EditorTest, WritesTheFiguresUnderTheKnobs)
{
    // Attack and release map 0 to 1 onto 0 to 500 ms, so 0.7 gives 350 ms. Level 0 shows -INF dB,
    // while 0.001, 0.5 and 1 show -160, -80 and 0 dB, which is linear across -160 to 0 dB.
    const struct
    {
        float attack, level, release;
        const char *attackText, *levelText, *releaseText;
    } cases[] = {
        { 0.7f, 0.0f, 0.5f, "350 ms", "-INF dB", "250 ms" },
        { 0.0f, 0.001f, 1.0f, "0 ms", "-160 dB", "500 ms" },
        { 1.0f, 0.5f, 0.0f, "500 ms", "-80 dB", "0 ms" },
        { 0.5f, 1.0f, 0.7f, "250 ms", "0 dB", "350 ms" },
    };

    for (const auto& c : cases)
    {
        // The parameters are set before openEditor replaces the previous case's editor, so the new
        // editor reads them as it is built.
        SCOPED_TRACE (juce::String (c.attackText) + " " + c.levelText + " " + c.releaseText);
        *processor.attackParam = c.attack;
        *processor.levelParam = c.level;
        *processor.releaseParam = c.release;

        // Right from the first paint, before any tick.
        openEditor();
        const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());
        EXPECT_TRUE (shows (snapshot, backgroundWithFigure (c.attackText, attackFigure), 145, 160));
        EXPECT_TRUE (shows (snapshot, backgroundWithFigure (c.levelText, levelFigure), 295, 160));
        EXPECT_TRUE (shows (snapshot, backgroundWithFigure (c.releaseText, releaseFigure), 445, 160));
    }
}

TEST_F (EditorTest, KeepsTheBannerStripGreyUntilItHasAPicture)
{
    openEditor();
    inside().bannerOffset() = 30;
    // The offset and the size alone, with no news record or picture, give a strip with nothing in
    // it.
    editor->setSize (570, 330);

    const auto snapshot = editor->createComponentSnapshot (editor->getLocalBounds());

    // Every pixel of the 30-row strip must be the opaque grey 0xff555555.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 570; ++x)
            ASSERT_EQ (snapshot.getPixelAt (x, y).getARGB(), 0xff555555u) << x << ", " << y;

    // Below the strip the background starts again at its top row, 30 pixels lower; its first 39
    // rows are checked, which ends where the enable switch area starts at y 39.
    EXPECT_TRUE (shows (snapshot, background().getClippedImage ({ 0, 0, 570, 39 }), 0, 30));
}
