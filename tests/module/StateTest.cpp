#include "BuiltPlugin.h"
#include "Vst2Plugin.h"
#include "Vst3Plugin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// The plug-in's saved state with the default settings: the binary XML wrapper (magic, little-endian
// length, text, closing zero) around one element.
Bytes defaultBlob()
{
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?> <MYPLUGINSETTINGS dbEnable="1" dbFlip="0" )"
                             R"(dbAttack="0.0" dbLevel="0.0" dbRelease="0.0"/>)";
    const std::string header { 0x56, 0x43, 0x32, 0x21, (char) text.size(), 0, 0, 0 };
    const auto blob = header + text + '\0';
    return { blob.begin(), blob.end() };
}

std::uint32_t bigEndianAt (const Bytes& bytes, size_t offset)
{
    return (std::uint32_t) bytes[offset] << 24 | (std::uint32_t) bytes[offset + 1] << 16 |
           (std::uint32_t) bytes[offset + 2] << 8 | (std::uint32_t) bytes[offset + 3];
}

Bytes slice (const Bytes& bytes, size_t offset, size_t size)
{
    return { bytes.begin() + (std::ptrdiff_t) offset, bytes.begin() + (std::ptrdiff_t) (offset + size) };
}

TEST (Vst3State, CarriesTheSavedStateBehindTheVst2CompatibleHeader)
{
    Vst3Module module { BUILT_VST3_BUNDLE };
    Vst3Plugin plugin { module };
    const auto state = plugin.getState();
    const auto blob = defaultBlob();

    ASSERT_EQ (blob.size(), 136u);
    ASSERT_GE (state.size(), 176 + blob.size());

    // "VstW" header: size of what follows it, version 1, not bypassed.
    EXPECT_EQ (bigEndianAt (state, 0), 0x56737457u);
    EXPECT_EQ (bigEndianAt (state, 4), 8u);
    EXPECT_EQ (bigEndianAt (state, 8), 1u);
    EXPECT_EQ (bigEndianAt (state, 12), 0u);

    // The bank record, 160 bytes: "CcnK", size, "FBCh", version, "Psfa", 0x10201, ..., chunk size.
    const size_t bank = 16;
    const auto chunkSize = bigEndianAt (state, bank + 156);
    EXPECT_EQ (bigEndianAt (state, bank), 0x43636e4bu);
    EXPECT_EQ (bigEndianAt (state, bank + 4), 152 + chunkSize);
    EXPECT_EQ (bigEndianAt (state, bank + 8), 0x46424368u);
    EXPECT_EQ (bigEndianAt (state, bank + 16), 0x50736661u);
    EXPECT_EQ (bigEndianAt (state, bank + 20), 0x10201u);
    EXPECT_EQ (state.size(), bank + 160 + chunkSize);

    // The chunk begins with the plug-in's own state; the wrapper keeps its bypass flag after it.
    EXPECT_EQ (slice (state, bank + 160, blob.size()), blob);
}

TEST (Vst2State, BankAndProgramChunksAreTheSavedStateByteForByte)
{
    Vst2Plugin plugin { BUILT_VST2_LIBRARY };

    EXPECT_EQ (plugin.getChunk (true), defaultBlob());
    EXPECT_EQ (plugin.getChunk (false), defaultBlob());
}

class StateThroughTheModule : public ::testing::TestWithParam<Format>
{
};

TEST_P (StateThroughTheModule, AStateSavedByOneInstanceRestoresAnotherExactly)
{
    // Values that the parameters hold exactly, on their 0.001 grid.
    const double values[] = { 0.0, 1.0, 0.25, 0.5, 0.125 };

    BuiltPlugin source (GetParam());
    source->prepare (48000.0, 64, false);

    for (int index = 0; index < 5; ++index)
        source->setParameter (index, values[index]);

    // A block delivers the changes to the processor, as in a playing host.
    std::vector<float> left (64), right (64);
    float* channels[] = { left.data(), right.data() };
    source->process (channels, 2, 64, {});

    const auto saved = source->getState();

    BuiltPlugin target (GetParam());
    target->setState (saved);

    for (int index = 0; index < 5; ++index)
        EXPECT_EQ (target->getParameter (index), values[index]) << "parameter " << index;

    EXPECT_EQ (target->getState(), saved);
}

TEST_P (StateThroughTheModule, AStateOfAnotherPlugInChangesNothing)
{
    BuiltPlugin plugin (GetParam());
    const auto before = plugin->getState();

    const std::string foreign = "another plug-in's settings";
    plugin->setState ({ foreign.begin(), foreign.end() });
    EXPECT_EQ (plugin->getState(), before);
}

INSTANTIATE_TEST_SUITE_P (Modules, StateThroughTheModule, ::testing::Values (Format::vst3, Format::vst2, Format::aax),
                          [] (const auto& instance) { return nameOf (instance.param); });
} // namespace
