#include "BinaryData.h"
#include "CustomLookAndFeel_AttackSlider.h"
#include "CustomLookAndFeel_LevelSlider.h"
#include "CustomLookAndFeel_ReleaseSlider.h"

#include <gtest/gtest.h>

#include <memory>

// A knob draws one frame of its picture strip, chosen from the knob's position and sized by the
// knob's height, at the component's origin.

namespace
{
struct KnobLook
{
    const char* name;
    std::function<std::unique_ptr<juce::LookAndFeel_V4>()> create;
    const char* strip;
    int stripSize;
};

const KnobLook knobLooks[] = {
    { "attack", [] { return std::make_unique<CustomLookAndFeel_AttackSlider>(); }, BinaryData::attackKnobStrip_png,
      BinaryData::attackKnobStrip_pngSize },
    { "level", [] { return std::make_unique<CustomLookAndFeel_LevelSlider>(); }, BinaryData::levelKnobStrip_png,
      BinaryData::levelKnobStrip_pngSize },
    { "release", [] { return std::make_unique<CustomLookAndFeel_ReleaseSlider>(); }, BinaryData::releaseKnobStrip_png,
      BinaryData::releaseKnobStrip_pngSize },
};

// Calls the knob drawing as the slider's paint would, with position and angles that the look must
// ignore.
juce::Image drawKnob (juce::LookAndFeel_V4& look, int size, float position)
{
    juce::Image drawn (juce::Image::ARGB, size, size, true);
    juce::Graphics g (drawn);
    juce::Slider slider;
    look.drawRotarySlider (g, 5, 7, size, size, position, 0.3f, 5.5f, slider);
    return drawn;
}

// Whether every pixel drawn equals the strip's pixel at the same column, firstRow rows further down.
::testing::AssertionResult showsStripRows (const juce::Image& drawn, const juce::Image& strip, int firstRow)
{
    for (int y = 0; y < drawn.getHeight(); ++y)
        for (int x = 0; x < drawn.getWidth(); ++x)
            if (drawn.getPixelAt (x, y) != strip.getPixelAt (x, firstRow + y))
                return ::testing::AssertionFailure() << "differs at " << x << ", " << y << " from strip row " << firstRow;

    return ::testing::AssertionSuccess();
}

// A look that draws its knob from bytes that are no picture at all.
struct UndecodableStripLook : public CustomLookAndFeel
{
    void drawRotarySlider (juce::Graphics& g, int, int, int width, int height, float position, float, float,
                           juce::Slider&) override
    {
        static const char notAPicture[] = "this is not a PNG file";
        drawKnobFrame (g, width, height, position, notAPicture, (int) sizeof (notAPicture));
    }
};
} // namespace

TEST (KnobLookAndFeels, DrawTheFrameOfTheKnobPositionScaledByTheKnobHeight)
{
    const struct
    {
        float position;
        int knobSize, firstRow;
    } cases[] = {
        { 0.0f, 86, 0 },      // frame 0
        { 0.0166f, 86, 0 },   // just below 1/60: truncated, not rounded
        { 0.5f, 86, 2580 },   // frame 30
        { 0.999f, 86, 5074 }, // frame 59
        { 1.0f, 86, 5074 },   // index 60 is past the strip: the last frame again
        { 0.25f, 80, 1200 },  // frame 15 of a knob 80 high starts at row 15 * 80
        { 1.0f, 80, 4800 },   // row 60 * 80 still lies inside the strip: no fall-back
    };

    for (const auto& look : knobLooks)
    {
        const auto laf = look.create();
        const auto strip = juce::ImageFileFormat::loadFrom (look.strip, (size_t) look.stripSize);
        ASSERT_EQ (strip.getHeight(), 5160);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (look.name) + " at " + juce::String (c.position) + ", size " + juce::String (c.knobSize));
            EXPECT_TRUE (showsStripRows (drawKnob (*laf, c.knobSize, c.position), strip, c.firstRow));
        }
    }
}

TEST (KnobLookAndFeels, ARotarySliderShowsTheFrameOfItsValue)
{
    for (const auto& look : knobLooks)
    {
        SCOPED_TRACE (look.name);
        const auto laf = look.create();
        juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        knob.setLookAndFeel (laf.get());
        knob.setRange (0.0, 1.0, 0.001);
        knob.setBounds (0, 0, 86, 86);
        knob.setValue (0.5, juce::dontSendNotification);

        const auto strip = juce::ImageFileFormat::loadFrom (look.strip, (size_t) look.stripSize);
        EXPECT_TRUE (showsStripRows (knob.createComponentSnapshot (knob.getLocalBounds()), strip, 2580));
        knob.setLookAndFeel (nullptr);
    }
}

TEST (KnobLookAndFeels, AStripThatCannotBeDecodedDrawsNothing)
{
    UndecodableStripLook look;

    for (auto position : { 0.0f, 0.5f, 1.0f })
    {
        const auto drawn = drawKnob (look, 86, position);
        for (int y = 0; y < 86; ++y)
            for (int x = 0; x < 86; ++x)
                ASSERT_EQ (drawn.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;
    }
}
