#include "BinaryData.h"
#include "CustomLookAndFeel_EnableBtn.h"
#include "CustomLookAndFeel_FlipBtn.h"
#include "CustomLookAndFeel_NoticationBtn.h"
#include "ImageChecks.h"

#include <gtest/gtest.h>

// The switches draw nothing in any state; the update badge is the same red disc with a white
// exclamation mark in every state, and never its button's picture.

namespace
{
const juce::Button::ButtonState buttonStates[] = { juce::Button::buttonNormal, juce::Button::buttonOver,
                                                   juce::Button::buttonDown };

// Snapshots of a toggle button in every combination of toggle, mouse and enabled state; true when
// all of them are blank.
bool switchIsInvisibleInEveryState (juce::LookAndFeel& look)
{
    juce::ToggleButton button;
    button.setLookAndFeel (&look);
    button.setBounds (0, 0, 52, 75);
    auto invisible = true;

    for (auto on : { false, true })
        for (auto enabled : { true, false })
            for (auto state : buttonStates)
            {
                button.setToggleState (on, juce::dontSendNotification);
                button.setEnabled (enabled);
                button.setState (state);
                invisible = invisible && isBlank (button.createComponentSnapshot (button.getLocalBounds()));
            }

    button.setLookAndFeel (nullptr);
    return invisible;
}
} // namespace

TEST (SwitchLookAndFeels, LeaveTheSwitchInvisibleInEveryState)
{
    CustomLookAndFeel_EnableBtn enableLook;
    CustomLookAndFeel_FlipBtn flipLook;
    EXPECT_TRUE (switchIsInvisibleInEveryState (enableLook));
    EXPECT_TRUE (switchIsInvisibleInEveryState (flipLook));

    // The framework's own look does draw a tick box, so the snapshots above would have shown one.
    juce::LookAndFeel_V4 frameworkLook;
    EXPECT_FALSE (switchIsInvisibleInEveryState (frameworkLook));
}

TEST (NotificationLookAndFeel, DrawsTheSameRedBadgeWithWhiteMarkInEveryState)
{
    CustomLookAndFeel_NoticationBtn look;
    juce::ImageButton badge;
    badge.setLookAndFeel (&look);
    const auto logo = juce::ImageCache::getFromMemory (BinaryData::logoImage_png, BinaryData::logoImage_pngSize);
    badge.setImages (false, true, true, logo, 1.0f, {}, logo, 1.0f, {}, logo, 1.0f, {});
    badge.setBounds (0, 0, 32, 32); // larger than the badge: nothing else may appear

    const juce::Colour red { 0xffff0000 }, white { 0xffffffff };
    juce::Image first;

    for (auto state : buttonStates)
    {
        SCOPED_TRACE ((int) state);
        badge.setState (state);
        const auto snapshot = badge.createComponentSnapshot (badge.getLocalBounds());

        for (int y = 0; y < 32; ++y)
        {
            for (int x = 0; x < 32; ++x)
            {
                const auto pixel = snapshot.getPixelAt (x, y);
                const auto inBar = x >= 10 && x <= 13 && y >= 4 && y <= 13;
                const auto inDot = x >= 10 && x <= 13 && y >= 17 && y <= 20;
                const auto distance = juce::Point<float> ((float) x + 0.5f, (float) y + 0.5f).getDistanceFrom ({ 12.0f, 12.0f });

                if (inBar || inDot)
                {
                    ASSERT_EQ (pixel, white) << x << ", " << y;
                }
                else if (distance < 11.0f)
                {
                    ASSERT_EQ (pixel, red) << x << ", " << y;
                }
                else if (distance > 13.0f)
                {
                    ASSERT_EQ (pixel.getAlpha(), 0) << x << ", " << y;
                }
            }
        }

        // The gap between bar and dot is red, all three rows of it.
        for (int y = 14; y <= 16; ++y)
            EXPECT_EQ (snapshot.getPixelAt (11, y), red);

        if (first.isNull())
        {
            first = snapshot;
        }
        else
        {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ (snapshot.getPixelAt (x, y), first.getPixelAt (x, y)) << x << ", " << y;
        }
    }

    badge.setLookAndFeel (nullptr);
}
