/*
 * Loads the built VST3 bundle, creates one instance through Vst3Plugin, and checks that instance's
 * controller, component and audio processor. The tests cover the parameter list and its MIDI
 * controller mapping, the buses, the speaker arrangements that are accepted, the sample sizes,
 * latency and tail, and the one unit with its program list. Each TEST_F builds a fresh fixture, so
 * every test sees an instance with default settings.
 */
#include "Vst3Plugin.h"
#include "Vst3Module.h"
#include "Vst3Text.h"

#include <pluginterfaces/vst/ivstunits.h>
#include <pluginterfaces/vst/vstspeaker.h>

#include <gtest/gtest.h>

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
class Vst3Instance : public ::testing::Test
{
protected:
    Vst3Module module { BUILT_VST3_BUNDLE };
    Vst3Plugin plugin { module };
    // Both references point into plugin, which is declared before them and so is built first.
    IEditController& controller = plugin.getController();
    IComponent& component = plugin.getComponent();
};

// The wrapper's MIDI controller parameters are numbered from 'mcm' shifted up a byte.
constexpr ParamID firstMidiControllerId = 0x6D636D00;
constexpr int midiControllersPerChannel = 130;

TEST_F (Vst3Instance, ListsTheFiveParametersThenBypassThenTheMidiControllers)
{
    // The fields read for each of the first six parameters from getParameterInfo.
    struct Expected
    {
        ParamID id;
        const char* title;
        int32 stepCount;
        double defaultValue;
        int32 flags;
    };

    // The switches have two steps, the knobs are continuous; only the wrapper's bypass is flagged as one.
    const Expected expected[] = {
        { 0, "Enable", 1, 1.0, ParameterInfo::kCanAutomate },
        { 1, "Flip", 1, 0.0, ParameterInfo::kCanAutomate },
        { 2, "Attack", 0, 0.0, ParameterInfo::kCanAutomate },
        { 3, "Level", 0, 0.0, ParameterInfo::kCanAutomate },
        { 4, "Release", 0, 0.0, ParameterInfo::kCanAutomate },
        { 5, "Bypass", 1, 0.0, ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass },
    };

    // 6 + 16 × 130 = 2086 parameters: the plug-in's five, then bypass, then 130 per MIDI channel.
    ASSERT_EQ (controller.getParameterCount(), 6 + 16 * midiControllersPerChannel);

    for (int32 i = 0; i < 6; ++i)
    {
        ParameterInfo info {};
        ASSERT_EQ (controller.getParameterInfo (i, info), kResultOk);
        SCOPED_TRACE (expected[i].title);

        EXPECT_EQ (info.id, expected[i].id);
        EXPECT_EQ (utf8FromVst3 (info.title), expected[i].title);
        EXPECT_EQ (info.stepCount, expected[i].stepCount);
        // Compared exactly, so each default must be exactly 0.0 or 1.0.
        EXPECT_EQ (info.defaultNormalizedValue, expected[i].defaultValue);
        EXPECT_EQ (info.flags, expected[i].flags);
        EXPECT_EQ (info.unitId, kRootUnitId);
        // A fresh instance must report each parameter at its default.
        EXPECT_EQ (controller.getParamNormalized (info.id), expected[i].defaultValue);
    }

    for (int channel = 0; channel < 16; ++channel)
        for (int number = 0; number < midiControllersPerChannel; ++number)
        {
            ParameterInfo info {};
            // Parameters follow channel by channel. For channel 2, number 5, the index is 6 + 260
            // + 5 = 271 and the ID is firstMidiControllerId + 265.
            const auto index = 6 + channel * midiControllersPerChannel + number;
            ASSERT_EQ (controller.getParameterInfo (index, info), kResultOk);

            EXPECT_EQ (info.id, firstMidiControllerId + (ParamID) (channel * midiControllersPerChannel + number));
            EXPECT_EQ (utf8FromVst3 (info.title), "MIDI CC " + std::to_string (channel) + "|" + std::to_string (number));
            // These parameters are checked only for their IDs and titles and for carrying neither
            // the bypass flag nor the program-change flag.
            EXPECT_EQ (info.flags & (ParameterInfo::kIsBypass | ParameterInfo::kIsProgramChange), 0);
        }
}

TEST_F (Vst3Instance, MapsEveryMidiControllerToItsParameter)
{
    FUnknownPtr<IMidiMapping> mapping (&controller);
    ASSERT_TRUE (mapping != nullptr);

    for (int16 channel = 0; channel < 16; ++channel)
        for (CtrlNumber number = 0; number < midiControllersPerChannel; ++number)
        {
            ParamID id = 0;
            // Bus index 0 for every channel and controller number, so all 16 × 130 assignments
            // must succeed.
            ASSERT_EQ (mapping->getMidiControllerAssignment (0, channel, number, id), kResultTrue);
            EXPECT_EQ (id, firstMidiControllerId + (ParamID) (channel * midiControllersPerChannel + number));
        }
}

TEST_F (Vst3Instance, HasStereoAudioBusesAndOneMidiInput)
{
    struct Expected
    {
        MediaType type;
        BusDirection direction;
        const char* name;
        int32 channels;
    };

    const Expected expected[] = {
        { kAudio, kInput, "Input", 2 },
        { kAudio, kOutput, "Output", 2 },
        { kEvent, kInput, "MIDI Input", 16 },
    };

    for (const auto& bus : expected)
    {
        SCOPED_TRACE (bus.name);
        // Exactly one bus of each listed kind, and it must be a main bus that is active by
        // default.
        ASSERT_EQ (component.getBusCount (bus.type, bus.direction), 1);

        BusInfo info {};
        ASSERT_EQ (component.getBusInfo (bus.type, bus.direction, 0, info), kResultOk);
        EXPECT_EQ (utf8FromVst3 (info.name), bus.name);
        EXPECT_EQ (info.channelCount, bus.channels);
        EXPECT_EQ (info.busType, kMain);
        EXPECT_NE (info.flags & BusInfo::kDefaultActive, 0u);
    }

    // There is no event output bus.
    EXPECT_EQ (component.getBusCount (kEvent, kOutput), 0);
}

TEST_F (Vst3Instance, AcceptsMonoAndStereoLayoutsOnly)
{
    struct Case
    {
        SpeakerArrangement input, output;
        bool accepted;
    };

    // Only matching mono or matching stereo is accepted. Mixed mono and stereo, and wider
    // arrangements, are refused.
    const Case cases[] = {
        { SpeakerArr::kMono, SpeakerArr::kMono, true },      { SpeakerArr::kStereo, SpeakerArr::kStereo, true },
        { SpeakerArr::kMono, SpeakerArr::kStereo, false },   { SpeakerArr::kStereo, SpeakerArr::kMono, false },
        { SpeakerArr::k30Cine, SpeakerArr::k30Cine, false }, { SpeakerArr::k51, SpeakerArr::k51, false },
    };

    auto& processor = plugin.getAudioProcessor();

    for (const auto& layout : cases)
    {
        // Copies, because setBusArrangements takes pointers to arrangements it may read in place.
        auto input = layout.input;
        auto output = layout.output;
        const auto result = processor.setBusArrangements (&input, 1, &output, 1);
        EXPECT_EQ (result == kResultTrue, layout.accepted) << std::hex << layout.input << " to " << layout.output;

        // Reading the output arrangement must succeed after every attempt. Its value is checked
        // only when the request was accepted.
        SpeakerArrangement inForce = 0;
        ASSERT_EQ (processor.getBusArrangement (kOutput, 0, inForce), kResultTrue);

        if (layout.accepted)
        {
            EXPECT_EQ (inForce, layout.output);
        }
    }
}

TEST_F (Vst3Instance, ProcessesBothSampleSizesWithoutLatencyOrTail)
{
    auto& processor = plugin.getAudioProcessor();

    EXPECT_EQ (processor.canProcessSampleSize (kSample32), kResultTrue);
    EXPECT_EQ (processor.canProcessSampleSize (kSample64), kResultTrue);
    EXPECT_EQ (processor.getLatencySamples(), 0u);

    // The tail is asked for after prepare, with the instance set up for playback.
    plugin.prepare (48000.0, 256, false);
    EXPECT_EQ (processor.getTailSamples(), kNoTail);
}

TEST_F (Vst3Instance, HasOneRootUnitWithOneFactoryPresetsList)
{
    FUnknownPtr<IUnitInfo> units (&controller);
    ASSERT_TRUE (units != nullptr);

    ASSERT_EQ (units->getUnitCount(), 1);
    UnitInfo unit {};
    ASSERT_EQ (units->getUnitInfo (0, unit), kResultOk);
    EXPECT_EQ (unit.id, kRootUnitId);
    EXPECT_EQ (unit.parentUnitId, kNoParentUnitId);
    EXPECT_EQ (utf8FromVst3 (unit.name), "Root Unit");

    ASSERT_EQ (units->getProgramListCount(), 1);
    ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (utf8FromVst3 (list.name), "Factory Presets");
    EXPECT_EQ (list.programCount, 1);
    // The unit's program list ID must match the ID of the only list.
    EXPECT_EQ (unit.programListId, list.id);
}
} // namespace
