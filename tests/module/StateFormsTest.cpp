#include "BuiltPlugin.h"
#include "Vst2Plugin.h"
#include "Vst2StateForms.h"
#include "Vst3Module.h"
#include "Vst3Plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The VST3 module replaces the VST 2 one, so its setState takes the VST 2 compatible forms: a "VstW"
// header before a bank, a bare bank, a preset file. Their headers give sizes and offsets, and a
// project damaged on disk gives wrong ones: such a state must leave the plug-in as it was.

namespace
{
using Vst2StateForms::Bytes;
using namespace Vst2StateForms;

constexpr std::uint32_t uniqueId = 0x50736661; // "Psfa"
constexpr std::uint32_t pluginVersion = 0x10201;
const std::string componentClassId = "56535450736661736F7276616E650000";

// Values that the parameters hold exactly, and that all differ from the defaults.
const double savedValues[] = { 0.0, 1.0, 0.25, 0.5, 0.125 };

void setSavedValues (HostedPlugin& plugin)
{
    plugin.prepare (48000.0, 64, false);

    for (int index = 0; index < 5; ++index)
        plugin.setParameter (index, savedValues[index]);

    // A block delivers the changes to the processor, as in a playing host.
    std::vector<float> left (64), right (64);
    float* channels[] = { left.data(), right.data() };
    plugin.process (channels, 2, 64, {});
}

// The states that the modules save with savedValues: the VST 2 module's chunk, which is the
// processor's own state, and the VST3 component's, which wraps it.
struct SavedStates
{
    Bytes chunk;
    Bytes component;
};

const SavedStates& savedStates()
{
    static const SavedStates states = []
    {
        Vst2Plugin vst2 { BUILT_VST2_LIBRARY };
        setSavedValues (vst2);
        Vst3Module module { BUILT_VST3_BUNDLE };
        Vst3Plugin vst3 { module };
        setSavedValues (vst3);
        return SavedStates { vst2.getState(), vst3.getState() };
    }();
    return states;
}

Bytes withBigEndian (Bytes bytes, size_t offset, std::uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = (std::uint8_t) (value >> (24 - 8 * i));
    return bytes;
}

Bytes withLittleEndian (Bytes bytes, size_t offset, std::uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[offset + i] = (std::uint8_t) (value >> (8 * i));
    return bytes;
}

Bytes prefix (Bytes bytes, size_t size)
{
    bytes.resize (size);
    return bytes;
}

struct Case
{
    std::string what;
    Bytes blob;
};

TEST (Vst3StateForms, EveryWellFormedFormRestoresTheParameters)
{
    const auto& saved = savedStates();
    const Case cases[] = {
        { "the component's own state", saved.component },
        { "a VST 2 bank behind a VstW header", vstW (bank (saved.chunk, uniqueId, pluginVersion)) },
        { "a bare VST 2 bank", bank (saved.chunk, uniqueId, pluginVersion) },
        { "a preset file", presetFile (saved.component, componentClassId) },
        { "the VST 2 chunk alone", saved.chunk },
    };

    Vst3Module module { BUILT_VST3_BUNDLE };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Vst3Plugin plugin { module };
        plugin.setState (c.blob);

        for (int index = 0; index < 5; ++index)
            EXPECT_EQ (plugin.getParameter (index), savedValues[index]) << "parameter " << index;
    }
}

TEST (Vst3StateForms, ABypassRecordOfAnotherFormIsIgnored)
{
    // The wrapper keeps the bypass flag in a record of its own at the end of the state, before the
    // record's size (64-bit little-endian, a few dozen) and the name "JUCEPrivateData". The record
    // begins with that name too and a zero byte, then its count of properties, here made 2^31 - 1:
    // a reader that trusted it would walk them for minutes.
    auto state = savedStates().component;
    const auto trailer = state.size() - 15 - 8;
    const auto record = trailer - state[trailer];
    const std::uint8_t hugeCount[] = { 4, 0xff, 0xff, 0xff, 0x7f };
    std::copy (std::begin (hugeCount), std::end (hugeCount), state.begin() + (std::ptrdiff_t) record + 16);

    Vst3Module module { BUILT_VST3_BUNDLE };
    Vst3Plugin plugin { module };
    plugin.setState (state);

    for (int index = 0; index < 5; ++index)
        EXPECT_EQ (plugin.getParameter (index), savedValues[index]) << "parameter " << index;

    EXPECT_EQ (plugin.getParameter (5), 0.0) << "bypass";
}

// Damaged copies of real states carrying savedValues, one per header field that a host's blob can
// get wrong, and the VST3 wrapper's own trailer (its private data's size, at the end before its name).
std::vector<Case> damagedStates (Format format)
{
    const auto& saved = savedStates();
    const auto bankRecord = bank (saved.chunk, uniqueId, pluginVersion);
    const auto wrapped = vstW (bankRecord);
    const auto preset = presetFile (saved.component, componentClassId);
    const auto list = presetHeaderSize + saved.component.size();
    const auto compEntry = list + 8;
    const std::string trailerName = "JUCEPrivateData";
    const auto trailerSize = saved.component.size() - trailerName.size() - 8;

    Bytes bareTrailer = saved.chunk;
    bareTrailer.resize (bareTrailer.size() + 16, 0xff);
    bareTrailer.insert (bareTrailer.end(), trailerName.begin(), trailerName.end());

    std::vector<Case> cases {
        { "VstW: the magic alone", prefix (wrapped, 4) },
        { "VstW: header cut short", prefix (wrapped, 10) },
        { "VstW: header length past the data", withBigEndian (wrapped, 4, (std::uint32_t) wrapped.size()) },
        { "VstW: header length that overflows", withBigEndian (wrapped, 4, 0x7ffffffc) },
        { "VstW: header length of -16", withBigEndian (wrapped, 4, 0xfffffff0) },
        { "VstW: bank cut short", prefix (wrapped, vstWHeaderSize + 100) },
        { "CcnK: the magic alone", prefix (bankRecord, 4) },
        { "CcnK: a byte short of the record", prefix (bankRecord, bankHeaderSize - 1) },
        { "CcnK: chunk a byte longer than the data",
          withBigEndian (bankRecord, bankChunkSizeOffset, (std::uint32_t) saved.chunk.size() + 1) },
        { "CcnK: chunk size with the top bit set", withBigEndian (bankRecord, bankChunkSizeOffset, 0x80000000) },
        { "CcnK: chunk size of -1", withBigEndian (bankRecord, bankChunkSizeOffset, 0xffffffff) },
        { "VST3: shorter than its header", prefix (preset, presetHeaderSize - 1) },
        { "VST3: list past the data", withLittleEndian (preset, presetListOffsetField, preset.size(), 8) },
        { "VST3: list at -16", withLittleEndian (preset, presetListOffsetField, 0xfffffff0, 4) },
        { "VST3: list entries past the data", withLittleEndian (preset, list + 4, 1000, 4) },
        { "VST3: Comp chunk past the data", withLittleEndian (preset, compEntry + 4, preset.size(), 8) },
        { "VST3: Comp chunk from before the data",
          withLittleEndian (withLittleEndian (preset, compEntry + 4, (std::uint64_t) -100, 8), compEntry + 12, 200, 8) },
        { "VST3: Comp chunk of 2^63 bytes", withLittleEndian (preset, compEntry + 12, 1ull << 63, 8) },
        { "VST3: Comp chunk holding a damaged VstW",
          presetFile (withBigEndian (saved.component, 4, 0x7ffffffc), componentClassId) },
        { "trailer: private data larger than the state",
          withLittleEndian (saved.component, trailerSize, saved.component.size(), 8) },
        { "trailer: private data of 2^64 - 1 bytes", withLittleEndian (saved.component, trailerSize, ~0ull, 8) },
    };

    // The VST 2 and AAX modules know no trailer: to them this is a whole state with a few bytes after its text.
    if (format == Format::vst3)
        cases.push_back ({ "trailer: private data of 2^64 - 1 bytes behind a bare chunk", bareTrailer });

    return cases;
}

class DamagedState : public ::testing::TestWithParam<Format>
{
};

TEST_P (DamagedState, LeavesThePlugInAsItWas)
{
    BuiltPlugin plugin (GetParam());
    const auto before = plugin->getState();

    for (const auto& c : damagedStates (GetParam()))
    {
        SCOPED_TRACE (c.what);
        plugin->setState (c.blob);

        EXPECT_EQ (plugin->getState(), before);
        plugin->setState (before); // so that one failure shows alone
    }
}

INSTANTIATE_TEST_SUITE_P (Modules, DamagedState, ::testing::Values (Format::vst3, Format::vst2, Format::aax),
                          [] (const auto& instance) { return nameOf (instance.param); });
} // namespace
