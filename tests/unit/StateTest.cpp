/*
 * Tests saving and restoring state. blobOf builds the binary XML wrapper by hand, so saved bytes
 * can be compared exactly and malformed blobs can be crafted. Restores go into processors whose
 * parameters are compared exactly through valuesOf and expectSame. A HostEars listener proves that
 * restores which change nothing, or which are rejected, send the host no parameter change.
 */
#include "SorvaneAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The exact text a fresh processor saves.
const char* const defaultText =
    R"(<?xml version="1.0" encoding="UTF-8"?> <MYPLUGINSETTINGS dbEnable="1" dbFlip="0" dbAttack="0.0" dbLevel="0.0" dbRelease="0.0"/>)";

// The binary XML wrapper: magic, little-endian length, the text, a closing zero byte.
std::vector<char> blobOf (const std::string& text, juce::int64 lengthField = -1)
{
    // A negative lengthField means the text's own size; any other value writes a deliberately
    // wrong length, cut to 32 bits, so 0x80000010 keeps its top bit set.
    const auto length = (juce::uint32) (lengthField < 0 ? (juce::int64) text.size() : lengthField);
    std::vector<char> blob { 0x56, 0x43, 0x32, 0x21 };
    // Low byte first: a length of 127 is written as 127, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        blob.push_back ((char) ((length >> shift) & 0xff));
    blob.insert (blob.end(), text.begin(), text.end());
    // The closing zero follows the text but is not counted in the length field.
    blob.push_back (0);
    return blob;
}

std::vector<char> prefixOf (std::vector<char> blob, size_t size)
{
    // Only ever called with a size smaller than the blob, to cut it short.
    blob.resize (size);
    return blob;
}

std::vector<char> stateOf (SorvaneAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return { (const char*) block.getData(), (const char*) block.getData() + block.getSize() };
}

void restore (SorvaneAudioProcessor& processor, const std::vector<char>& blob)
{
    processor.setStateInformation (blob.data(), (int) blob.size());
}

// Builds a one-element document whose start tag is self-closing and carries the given attributes.
std::string elementWith (const std::string& attributes, const std::string& tag = "MYPLUGINSETTINGS")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?> <)" + tag + " " + attributes + "/>";
}

// Counts every change a host would hear of.
struct HostEars : juce::AudioProcessorListener
{
    int changes = 0;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    // Ignored, so only parameter changes are counted.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
};

// What a parameter holds after being given v: JUCE snaps to the 0.001 grid in single precision,
// so 0.75 is held as 0.001f * 750, one step of float rounding away from 0.75f.
float onGrid (float v) { return juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f).snapToLegalValue (v); }

// The values are held in the processor's own types, so the comparisons in expectSame are exact
// rather than approximate.
struct Values
{
    bool enable, flip;
    float attack, level, release;
};

Values valuesOf (SorvaneAudioProcessor& p)
{
    return { p.enableParam->get(), p.flipParam->get(), p.attackParam->get(), p.levelParam->get(), p.releaseParam->get() };
}

void expectSame (const Values& a, const Values& b)
{
    EXPECT_EQ (a.enable, b.enable);
    EXPECT_EQ (a.flip, b.flip);
    EXPECT_EQ (a.attack, b.attack);
    EXPECT_EQ (a.level, b.level);
    EXPECT_EQ (a.release, b.release);
}

TEST (SavedState, DefaultsGiveTheKnownBytes)
{
    SorvaneAudioProcessor processor;
    const auto blob = stateOf (processor);

    // 136 = 4 magic bytes + 4 length bytes + 127 bytes of text + 1 closing zero; blob[4] is the
    // low byte of the length.
    ASSERT_EQ (blob.size(), 136u);
    EXPECT_EQ (blob, blobOf (defaultText));
    EXPECT_EQ (blob[4], 127);
}

TEST (SavedState, NumbersAreWrittenAsTheirShortestExactDecimals)
{
    SorvaneAudioProcessor processor;
    *processor.enableParam = false;
    *processor.flipParam = true;
    *processor.attackParam = 0.3f;
    *processor.levelParam = 0.001f;
    *processor.releaseParam = 1.0f;

    const auto blob = stateOf (processor);
    // Skips the 8-byte header and the closing zero, which gives size - 9. Each float is written as
    // the shortest decimal of its widened value, so 0.3f becomes 0.300000011920929, and 1.0 keeps
    // its ".0".
    EXPECT_EQ (
        std::string (blob.data() + 8, blob.size() - 9),
        elementWith (R"(dbEnable="0" dbFlip="1" dbAttack="0.300000011920929" dbLevel="0.001000000047497451" dbRelease="1.0")"));
}

TEST (SavedState, SaveThenRestoreIsExactAndSilent)
{
    const float grid[] = { 0.0f, 0.001f, 0.05f, 0.1f, 0.25f, 0.3f, 0.5f, 0.777f, 0.999f, 1.0f };
    // The low two bits of combination set Enable and Flip, and Release cycles through the grid, so
    // the 100 pairs of attack and level also vary the other three parameters.
    int combination = 0;

    for (float attack : grid)
        for (float level : grid)
        {
            SorvaneAudioProcessor source;
            *source.enableParam = (combination & 1) != 0;
            *source.flipParam = (combination & 2) != 0;
            *source.attackParam = attack;
            *source.levelParam = level;
            *source.releaseParam = grid[(size_t) combination % std::size (grid)];
            ++combination;
            const auto blob = stateOf (source);

            SorvaneAudioProcessor target;
            restore (target, blob);
            expectSame (valuesOf (target), valuesOf (source));

            // Restoring a processor's own state changes no value, so no parameter change may reach
            // a listener.
            HostEars ears;
            source.addListener (&ears);
            restore (source, blob);
            source.removeListener (&ears);
            EXPECT_EQ (ears.changes, 0);
        }
}

TEST (SavedState, RestoreReadsAttributesAsDocumented)
{
    struct Case
    {
        const char* attributes;
        Values expected;
    };
    const Values defaults { true, false, 0.0f, 0.0f, 0.0f };
    // Enable keeps its default for "0.5", "-1" and "nan", but turns off for "true", "yes" and "".
    // Flip reads " 2" as on. "5" and "inf" clamp to 1, while "-2" and "nan" give 0. Attribute
    // names match case-sensitively, and of two attributes with the same name the first wins.
    const Case cases[] = {
        { "", defaults },
        { R"(dbEnable="0.5")", defaults },
        { R"(dbEnable="-1")", defaults },
        { R"(dbEnable="nan")", defaults },
        { R"(dbEnable="true")", { false, false, 0, 0, 0 } },
        { R"(dbEnable="yes")", { false, false, 0, 0, 0 } },
        { R"(dbEnable="")", { false, false, 0, 0, 0 } },
        { R"(dbFlip=" 2")", { true, true, 0, 0, 0 } },
        { R"(dbAttack="5")", { true, false, 1.0f, 0, 0 } },
        { R"(dbAttack="-2")", defaults },
        { R"(dbAttack="2e-1")", { true, false, onGrid (0.2f), 0, 0 } },
        { R"(dbAttack="0.12345")", { true, false, onGrid (0.123f), 0, 0 } },
        { R"(dbAttack="nan")", defaults },
        { R"(dbAttack="inf" dbLevel="INF")", { true, false, 1.0f, 1.0f, 0 } },
        { R"(dbattack="0.5")", defaults },
        { R"(dbRelease="0.5" dbRelease="0.7")", { true, false, 0, 0, onGrid (0.5f) } },
        { R"(dbEnable="0" dbFlip="1" dbAttack="0.25" dbLevel="0.5" dbRelease="0.75")",
          { false, true, onGrid (0.25f), onGrid (0.5f), onGrid (0.75f) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes);
        SorvaneAudioProcessor processor;
        restore (processor, blobOf (elementWith (c.attributes)));
        const auto restored = valuesOf (processor);
        expectSame (restored, c.expected);
        EXPECT_FALSE (std::isnan (restored.attack));
    }
}

TEST (SavedState, NegativeInfinityClampsToZero)
{
    SorvaneAudioProcessor processor;
    *processor.levelParam = 0.5f;
    // Level starts at 0.5 here, because with its default of 0 a clamp to zero would not be
    // visible.
    restore (processor, blobOf (elementWith (R"(dbLevel="-inf")")));
    EXPECT_EQ (processor.levelParam->get(), 0.0f);
}

TEST (SavedState, TagMatchesInAnyCase)
{
    SorvaneAudioProcessor processor;
    // The tag matches regardless of case, unlike the attribute names above.
    restore (processor, blobOf (elementWith (R"(dbAttack="0.5")", "myPluginSettings")));
    EXPECT_EQ (processor.attackParam->get(), onGrid (0.5f));
}

TEST (SavedState, LengthFieldBeyondTheDataStillRestoresACompleteText)
{
    SorvaneAudioProcessor processor;
    const auto text = elementWith (R"(dbLevel="0.5")");
    // A length 1000 bytes past the data still restores, because the text the blob does hold is
    // complete.
    restore (processor, blobOf (text, (juce::int64) text.size() + 1000));
    EXPECT_EQ (processor.levelParam->get(), onGrid (0.5f));
}

TEST (SavedState, TheElementsContentIsNotRead)
{
    // Content on which the framework's XML parser recurses until the stack runs out, or loops for ever.
    std::string nested;
    for (int depth = 0; depth < 100000; ++depth)
        nested += "<a>";

    for (const auto& content : { nested, std::string ("<?\?>text") })
    {
        SorvaneAudioProcessor processor;
        // The start tag is left open with content after it; only the start tag's attributes are
        // read.
        restore (processor, blobOf (R"(<MYPLUGINSETTINGS dbLevel="0.5">)" + content));
        EXPECT_EQ (processor.levelParam->get(), onGrid (0.5f));
    }
}

TEST (SavedState, MalformedBlobsChangeNothing)
{
    const auto good = elementWith (R"(dbEnable="0" dbFlip="1" dbAttack="0.5" dbLevel="0.5" dbRelease="0.5")");
    auto wrongMagic = blobOf (good);
    wrongMagic[0] = 'X';

    // Texts on which the framework's XML parser reads past its input or recurses without a limit.
    const auto notUtf8 = blobOf (std::string (R"(<MYPLUGINSETTINGS dbLevel="0.5)") + "\xf0");
    const auto entityLoop = blobOf (R"(<!DOCTYPE x [<!ENTITY e "&xe;">]><MYPLUGINSETTINGS dbLevel="&e;"/>)");

    struct Case
    {
        const char* what;
        std::vector<char> blob;
    };
    // The cases are: no bytes at all, an 8-byte header with no text, a length of 0, a length that
    // is negative as a signed 32-bit value, text cut off at byte 60, plain text that is not XML, a
    // different tag, and a text ending in a lone lead byte.
    const Case cases[] = {
        { "empty", {} },
        { "header only", prefixOf (blobOf (good), 8) },
        { "wrong magic", wrongMagic },
        { "length 0", blobOf (good, 0) },
        { "length with the top bit set", blobOf (good, 0x80000010) },
        { "truncated", prefixOf (blobOf (good), 60) },
        { "not XML", blobOf ("dbEnable=0 dbFlip=1") },
        { "another tag", blobOf (elementWith (R"(dbEnable="0" dbAttack="0.5")", "OTHERSETTINGS")) },
        { "not UTF-8", notUtf8 },
        { "an entity defined by itself", entityLoop },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SorvaneAudioProcessor processor;
        HostEars ears;
        processor.addListener (&ears);
        processor.setStateInformation (c.blob.data(), (int) c.blob.size());
        processor.removeListener (&ears);

        // Every value must still be its default, so a rejected blob never applies even part of its
        // attributes.
        expectSame (valuesOf (processor), { true, false, 0.0f, 0.0f, 0.0f });
        EXPECT_EQ (ears.changes, 0);
    }
}
} // namespace
