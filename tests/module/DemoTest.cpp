/*
 * Renders the gate demo through each built module. The parameterised tests run once per format and
 * check every part's level and the size of the written WAV file. A last test compares the AAX
 * rendering with the VST3 one sample for sample.
 */
#include "BuiltPlugin.h"
#include "GateDemo.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{
class DemoThroughTheModule : public ::testing::TestWithParam<Format>
{
};

TEST_P (DemoThroughTheModule, NotesLetTheToneThroughAndGapsAreSilent)
{
    BuiltPlugin plugin (GetParam());
    GateDemo demo;
    demo.render (*plugin);

    ASSERT_FALSE (demo.getParts().empty());

    for (const auto& part : demo.getParts())
    {
        SCOPED_TRACE (part.start);

        // A part holds no whole number of the tone's periods, which moves its RMS by a few
        // thousandths of a decibel.
        if (part.noteHeld)
        {
            EXPECT_NEAR (part.levelDb, GateDemo::getToneLevelDb(), 0.01);
        }
        else
        {
            // Only minus infinity passes, so any sample above zero in a gap fails the test.
            EXPECT_TRUE (std::isinf (part.levelDb) && part.levelDb < 0);
        }
    }
}

TEST_P (DemoThroughTheModule, WritesTheRenderingAsA16BitStereoWavFile)
{
    BuiltPlugin plugin (GetParam());
    GateDemo demo;
    demo.render (*plugin);

    const auto path = std::filesystem::path (::testing::TempDir()) / ("sorvane-demo-" + nameOf (GetParam()) + ".wav");
    ASSERT_TRUE (writeWavFile (path.string(), demo.getOutput(), GateDemo::sampleRate));

    const auto frames = demo.getOutput().front().size();
    // A 44-byte header, then 2 bytes for each of 2 channels per frame; 1000 frames would give 4044
    // bytes.
    EXPECT_EQ (std::filesystem::file_size (path), 44 + frames * 2 * 2);
    std::filesystem::remove (path);
}

TEST (DemoThroughTheAaxModule, RendersWhatTheVst3ModuleRendersBitForBit)
{
    GateDemo fromVst3, fromAax;
    fromVst3.render (*BuiltPlugin (Format::vst3));
    fromAax.render (*BuiltPlugin (Format::aax));

    EXPECT_EQ (fromAax.getOutput(), fromVst3.getOutput());
}

// The name generator gives each test the suffix Vst3, Vst2 or Aax instead of an index.
INSTANTIATE_TEST_SUITE_P (Modules, DemoThroughTheModule, ::testing::Values (Format::vst3, Format::vst2, Format::aax),
                          [] (const auto& instance) { return nameOf (instance.param); });
} // namespace
