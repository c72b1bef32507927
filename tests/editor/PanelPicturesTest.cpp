#include "BinaryData.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

// The eight committed pictures: their format, and the parts of them that the editor's layout
// relies on (placeholders, opaque knob frames, overlays that change only their switch).

namespace
{
const juce::File resources { SORVANE_RESOURCES_DIR };

// PNG colour types (PNG specification, IHDR chunk).
constexpr int rgb = 2, rgba = 6;

struct PngHeader
{
    int width = 0, height = 0, bitDepth = 0, colourType = 0, interlace = 0;
};

// The IHDR chunk always comes first, right after the 8-byte signature, its fields at fixed offsets.
PngHeader readHeader (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    const auto* b = static_cast<const juce::uint8*> (bytes.getData());
    if (bytes.getSize() < 29 || std::memcmp (b + 12, "IHDR", 4) != 0)
        return {};

    auto bigEndian = [b] (int at) { return (int) juce::ByteOrder::bigEndianInt (b + at); };
    return { bigEndian (16), bigEndian (20), b[24], b[25], b[28] };
}

juce::Image load (const char* name) { return juce::ImageFileFormat::loadFrom (resources.getChildFile (name)); }

int channelDifference (juce::Colour a, juce::Colour b)
{
    return std::max (
        { std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()) });
}

const juce::Colour pureRed { 0xffff0000 };
const juce::Rectangle<int> knobSquares[] = { { 134, 69, 86, 86 }, { 282, 69, 86, 86 }, { 430, 69, 86, 86 } };
const juce::Rectangle<int> logoArea { 265, 227, 268, 52 };
const char* const knobStrips[] = { "attackKnobStrip.png", "levelKnobStrip.png", "releaseKnobStrip.png" };
} // namespace

TEST (PanelPictures, HaveTheirSizesAndColourTypesAtEightBitsWithoutInterlace)
{
    struct Expected
    {
        const char* name;
        int width, height, colourType;
    };
    const Expected pictures[] = {
        { "backgroundImage.png", 570, 300, rgb },    { "attackKnobStrip.png", 86, 5160, rgba },
        { "levelKnobStrip.png", 86, 5160, rgba },    { "releaseKnobStrip.png", 86, 5160, rgba },
        { "enableLitImage.png", 85, 147, rgb },      { "flipLitImage.png", 77, 82, rgb },
        { "flipLitDisabledImage.png", 77, 82, rgb }, { "logoImage.png", 268, 52, rgb },
    };

    for (const auto& expected : pictures)
    {
        SCOPED_TRACE (expected.name);
        const auto header = readHeader (resources.getChildFile (expected.name));
        EXPECT_EQ (header.width, expected.width);
        EXPECT_EQ (header.height, expected.height);
        EXPECT_EQ (header.colourType, expected.colourType);
        EXPECT_EQ (header.bitDepth, 8);
        EXPECT_EQ (header.interlace, 0);

        const auto image = load (expected.name);
        EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (expected.width, expected.height));
    }
}

TEST (PanelPictures, AreTheOnesCompiledIntoThePlugIn)
{
    ASSERT_EQ (BinaryData::namedResourceListSize, 8);

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        SCOPED_TRACE (BinaryData::originalFilenames[i]);
        int size = 0;
        const auto* embedded = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
        juce::MemoryBlock committed;
        ASSERT_TRUE (resources.getChildFile (BinaryData::originalFilenames[i]).loadFileAsData (committed));
        EXPECT_EQ (juce::MemoryBlock (embedded, (size_t) size), committed);
    }
}

TEST (PanelPictures, BackgroundIsPureRedUnderTheLogoAndAroundEachKnob)
{
    const auto background = load ("backgroundImage.png");

    for (int y = logoArea.getY(); y < logoArea.getBottom(); ++y)
        for (int x = logoArea.getX(); x < logoArea.getRight(); ++x)
            ASSERT_EQ (background.getPixelAt (x, y), pureRed) << x << ", " << y;

    // Each knob square shows a knob on red: beyond the knob's 36-pixel radius the square is red.
    for (const auto& square : knobSquares)
        for (int y = square.getY(); y < square.getBottom(); ++y)
            for (int x = square.getX(); x < square.getRight(); ++x)
            {
                const auto centre = juce::Point<float> ((float) x + 0.5f, (float) y + 0.5f);
                if (centre.getDistanceFrom (square.getCentre().toFloat()) > 37.0f)
                {
                    ASSERT_EQ (background.getPixelAt (x, y), pureRed) << x << ", " << y;
                }
            }

    // ...and the red ends exactly at each area's edge.
    for (const auto& area : { knobSquares[0], knobSquares[1], knobSquares[2], logoArea })
    {
        const auto ring = area.expanded (1);
        for (int x = ring.getX(); x < ring.getRight(); ++x)
        {
            EXPECT_NE (background.getPixelAt (x, ring.getY()), pureRed);
            EXPECT_NE (background.getPixelAt (x, ring.getBottom() - 1), pureRed);
        }
        for (int y = ring.getY(); y < ring.getBottom(); ++y)
        {
            EXPECT_NE (background.getPixelAt (ring.getX(), y), pureRed);
            EXPECT_NE (background.getPixelAt (ring.getRight() - 1, y), pureRed);
        }
    }
}

TEST (KnobStrips, AreOpaqueInEveryPixel)
{
    for (auto name : knobStrips)
    {
        SCOPED_TRACE (name);
        const auto strip = load (name);
        ASSERT_TRUE (strip.hasAlphaChannel());
        const juce::Image::BitmapData pixels (strip, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < strip.getHeight(); ++y)
            for (int x = 0; x < strip.getWidth(); ++x)
                ASSERT_EQ (pixels.getPixelColour (x, y).getAlpha(), 255) << x << ", " << y;
    }
}

TEST (KnobStrips, FramesContinueThePanelAroundTheirSquare)
{
    // The panel's paint grain changes by a level or two from pixel to pixel, so a frame's edge and
    // the panel just beyond it differ a little on average; a seam would be a step of ten or more.
    constexpr double meanTolerance = 4.0;
    const auto background = load ("backgroundImage.png");

    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE (knobStrips[i]);
        const auto strip = load (knobStrips[i]);
        const auto& square = knobSquares[i];

        for (int frame : { 0, 30, 59 })
        {
            auto total = 0, count = 0;
            auto compare = [&] (int frameX, int frameY, int panelX, int panelY)
            {
                total +=
                    channelDifference (strip.getPixelAt (frameX, frame * 86 + frameY), background.getPixelAt (panelX, panelY));
                ++count;
            };

            for (int k = 0; k < 86; ++k)
            {
                compare (k, 0, square.getX() + k, square.getY() - 1);
                compare (k, 85, square.getX() + k, square.getBottom());
                compare (0, k, square.getX() - 1, square.getY() + k);
                compare (85, k, square.getRight(), square.getY() + k);
            }

            EXPECT_LT ((double) total / count, meanTolerance) << "frame " << frame;
        }
    }
}

TEST (KnobStrips, PointerTurnsFromLowerLeftThroughUpToLowerRight)
{
    // The pointer is the only near-white part of the knob; its direction is that of the centroid of
    // those pixels. The pixel grid and the antialiased edges shift it by a degree or so.
    constexpr float toleranceDegrees = 2.5f;
    const struct
    {
        int frame;
        float degrees; // clockwise from straight up, 4.5 degrees a frame
    } frames[] = { { 0, -135.0f }, { 30, 0.0f }, { 59, 130.5f } };

    for (auto name : knobStrips)
    {
        const auto strip = load (name);

        for (const auto& expected : frames)
        {
            SCOPED_TRACE (juce::String (name) + " frame " + juce::String (expected.frame));
            auto sumX = 0.0, sumY = 0.0;
            auto count = 0;

            for (int y = 0; y < 86; ++y)
            {
                for (int x = 0; x < 86; ++x)
                {
                    const auto dx = (float) x + 0.5f - 43.0f, dy = (float) y + 0.5f - 43.0f;
                    const auto c = strip.getPixelAt (x, expected.frame * 86 + y);
                    if (std::hypot (dx, dy) < 34.0f && std::min ({ c.getRed(), c.getGreen(), c.getBlue() }) > 180)
                    {
                        sumX += dx;
                        sumY += dy;
                        ++count;
                    }
                }
            }

            ASSERT_GT (count, 40);
            const auto degrees = juce::radiansToDegrees (std::atan2 (sumX, -sumY));
            EXPECT_NEAR (degrees, expected.degrees, toleranceDegrees);
            EXPECT_GT (std::hypot (sumX, sumY) / count, 20.0) << "pointer centre about 23 pixels out";
        }
    }
}

TEST (LitOverlays, RepeatTheBackgroundOutsideTheirSwitch)
{
    // The design allows a few levels of difference; these pictures are cut from the same drawing.
    constexpr int tolerance = 3;
    const auto background = load ("backgroundImage.png");
    const struct
    {
        const char* name;
        juce::Point<int> at;
        juce::Rectangle<int> switchBounds; // the button's bounds on the panel
    } overlays[] = {
        { "enableLitImage.png", { 23, 39 }, { 49, 74, 36, 75 } },
        { "flipLitImage.png", { 24, 208 }, { 41, 228, 52, 48 } },
        { "flipLitDisabledImage.png", { 24, 208 }, { 41, 228, 52, 48 } },
    };

    for (const auto& overlay : overlays)
    {
        SCOPED_TRACE (overlay.name);
        const auto image = load (overlay.name);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                if (overlay.switchBounds.contains (overlay.at + juce::Point<int> (x, y)))
                    continue;

                const auto panel = background.getPixelAt (overlay.at.x + x, overlay.at.y + y);
                ASSERT_LE (channelDifference (image.getPixelAt (x, y), panel), tolerance) << x << ", " << y;
            }
    }
}

TEST (LitOverlays, LightTheirSwitchRedAndTheDimFlipLessThanTheLitOne)
{
    const auto background = load ("backgroundImage.png");
    auto meanRed = [] (const juce::Image& image, juce::Rectangle<int> area)
    {
        auto sum = 0.0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                sum += image.getPixelAt (x, y).getRed();
        return sum / area.getWidth() / area.getHeight();
    };

    const juce::Rectangle<int> rocker { 49, 74, 36, 75 }, flipButton { 41, 228, 52, 48 };
    const auto rockerOff = meanRed (background, rocker);
    const auto rockerLit = meanRed (load ("enableLitImage.png"), rocker - juce::Point<int> (23, 39));
    const auto flipOff = meanRed (background, flipButton);
    const auto flipDim = meanRed (load ("flipLitDisabledImage.png"), flipButton - juce::Point<int> (24, 208));
    const auto flipLit = meanRed (load ("flipLitImage.png"), flipButton - juce::Point<int> (24, 208));

    EXPECT_GT (rockerLit, rockerOff + 80.0);
    EXPECT_GT (flipDim, flipOff + 15.0);
    EXPECT_GT (flipLit, flipDim + 60.0);
}

TEST (Logo, IsDarkLetteringOnLightGreyMetal)
{
    const auto logo = load ("logoImage.png");
    auto dark = 0;

    for (int y = 0; y < logo.getHeight(); ++y)
    {
        for (int x = 0; x < logo.getWidth(); ++x)
        {
            const auto c = logo.getPixelAt (x, y);
            if (c.getBrightness() < 0.25f)
                ++dark;

            // The margin is bare metal: light and grey.
            if (y < 3 || y >= logo.getHeight() - 3 || x < 3 || x >= logo.getWidth() - 3)
            {
                ASSERT_GT (c.getBrightness(), 0.6f) << x << ", " << y;
                ASSERT_LT (c.getSaturation(), 0.1f) << x << ", " << y;
            }
        }
    }

    const auto share = (double) dark / (logo.getWidth() * logo.getHeight());
    EXPECT_GT (share, 0.1);
    EXPECT_LT (share, 0.5);
}
