/*
 * Loads the built VST 2 library and checks what it tells a host: the fields of its AEffect record,
 * its answers to standard dispatcher requests and canDo questions, the names it reports, and the
 * VST3 class ID it hands out through a vendor-specific request. It also checks that bypass passes
 * audio through and that the host callbacks it makes are only ones the host knows. Each TEST_F
 * builds its own fixture, so every test starts from a freshly loaded plug-in with default
 * settings.
 */
#include "FourCharCode.h"
#include "Vst2Opcodes.h"
#include "Vst2Plugin.h"
#include "Vst3Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
class Vst2Effect : public ::testing::Test
{
protected:
    // Declared before effect so that it is built first; effect is a reference into the record this
    // object owns.
    Vst2Plugin plugin { BUILT_VST2_LIBRARY };
    AEffect& effect = plugin.getEffect();
};

TEST_F (Vst2Effect, RecordDescribesAStereoEffectWithFiveParameters)
{
    EXPECT_EQ (effect.magic, fourCharCode ("VstP"));
    EXPECT_EQ (effect.uniqueID, fourCharCode ("Psfa"));
    EXPECT_EQ (effect.version, 0x10201);
    EXPECT_EQ (effect.numPrograms, 1);
    EXPECT_EQ (effect.numParams, 5);
    EXPECT_EQ (effect.numInputs, 2);
    EXPECT_EQ (effect.numOutputs, 2);
    EXPECT_EQ (effect.initialDelay, 0);

    // Editor, replacing, program chunks, no sound in stop, double replacing.
    EXPECT_EQ (effect.flags, 0x1231);
}

TEST_F (Vst2Effect, AnswersTheStandardRequests)
{
    struct Case
    {
        const char* what;
        int opcode;
        VstIntPtr answer;
    };

    // The vendor version 66049 is 0x10201 in decimal, the same number the record carries as its
    // version.
    const Case cases[] = {
        { "identify", Vst2Opcode::identify, fourCharCode ("NvEf") },
        { "plug-in category: effect", Vst2Opcode::getPlugCategory, 1 },
        { "vendor version", Vst2Opcode::getVendorVersion, 66049 },
        { "VST version", Vst2Opcode::getVstVersion, 2400 },
        { "tail size in samples", Vst2Opcode::getTailSize, 0 },
        { "keys required: 0 means the editor wants them", Vst2Opcode::keysRequired, 0 },
        { "MIDI input channels", Vst2Opcode::getNumMidiInputChannels, 16 },
        { "MIDI output channels", Vst2Opcode::getNumMidiOutputChannels, 0 },
        { "current program", Vst2Opcode::getProgram, 0 },
    };

    // The requests go to a plug-in that has been prepared, as a host would send them during
    // playback.
    plugin.prepare (44100.0, 512, false);

    for (const auto& request : cases)
        EXPECT_EQ (plugin.dispatch (request.opcode), request.answer) << request.what;
}

TEST_F (Vst2Effect, NamesItselfItsMakerAndItsParameters)
{
    EXPECT_EQ (plugin.getText (Vst2Opcode::getEffectName), "Sorvane");
    EXPECT_EQ (plugin.getText (Vst2Opcode::getProductString), "Sorvane");
    EXPECT_EQ (plugin.getText (Vst2Opcode::getVendorString), "BRELT-AUDIO");

    const char* names[] = { "Enable", "Flip", "Attack", "Level", "Release" };

    for (int index = 0; index < 5; ++index)
    {
        // Zeroed so that a name shorter than the buffer still ends in a terminator that
        // EXPECT_STREQ can find.
        char name[256] {};
        plugin.dispatch (Vst2Opcode::getParamName, index, 0, name);
        EXPECT_STREQ (name, names[index]);
    }
}

TEST_F (Vst2Effect, AnswersCanDoAsDocumented)
{
    struct Case
    {
        const char* text;
        VstIntPtr answer;
    };

    // Answers are 1, -1 or 0 per question. The empty text must get 0. 0xBEEF0000 goes through
    // int32 first, so on a 64-bit VstIntPtr it is sign-extended to the negative value the
    // dispatcher returns, not widened to a positive one.
    const Case cases[] = {
        { "receiveVstEvents", 1 },
        { "receiveVstMidiEvent", 1 },
        { "receiveVstMidiEvents", 1 },
        { "sendVstEvents", -1 },
        { "sendVstMidiEvent", -1 },
        { "sendVstMidiEvents", -1 },
        { "receiveVstTimeInfo", 1 },
        { "conformsToWindowRules", 1 },
        { "supportsViewDpiScaling", 1 },
        { "bypass", 1 },
        { "openCloseAnyThread", -1 },
        { "MPE", 0 },
        { "hasCockosExtensions", (VstIntPtr) (std::int32_t) 0xBEEF0000 },
        { "hasCockosViewAsConfig", 0 },
        { "offline", 0 },
        { "", 0 },
    };

    for (const auto& question : cases)
        EXPECT_EQ (plugin.dispatch (Vst2Opcode::canDo, 0, 0, (void*) question.text), question.answer)
            << '"' << question.text << '"';
}

// A host that can replace this module by the VST3 one asks for the VST3 component's class ID.
TEST_F (Vst2Effect, GivesTheVst3ComponentClassIdToHostsThatAskForIt)
{
    Vst3Module vst3 { BUILT_VST3_BUNDLE };
    Steinberg::PClassInfo component {};
    ASSERT_EQ (vst3.getFactory().getClassInfo (0, &component), Steinberg::kResultOk);
    ASSERT_STREQ (component.category, "Audio Module Class");

    // Both spellings of the code must return 1 and fill the 16 bytes with the component's class ID
    // exactly as the VST3 factory reports it.
    for (const char* code : { "stCA", "stCa" })
    {
        std::uint8_t id[16] {};
        // Copies the four characters into their own terminated array and passes that to
        // fourCharCode.
        const char text[5] = { code[0], code[1], code[2], code[3], 0 };
        EXPECT_EQ (plugin.dispatch (Vst2Opcode::vendorSpecific, fourCharCode (text), fourCharCode ("FUID"), id), 1) << code;
        EXPECT_EQ (std::memcmp (id, component.cid, 16), 0) << code;
    }

    // A request with an unknown second code must leave the buffer all zeros.
    std::uint8_t untouched[16] {};
    plugin.dispatch (Vst2Opcode::vendorSpecific, fourCharCode ("stCA"), fourCharCode ("XXXX"), untouched);
    EXPECT_EQ (std::vector<std::uint8_t> (untouched, untouched + 16), std::vector<std::uint8_t> (16, 0));
}

TEST_F (Vst2Effect, BypassRequestPassesTheAudioUntouched)
{
    plugin.prepare (48000.0, 64, false);
    // Each channel gets a different constant, so output that was mixed, swapped or altered in any
    // way would fail the comparison.
    std::vector<float> left (64, 0.5f), right (64, -0.25f);
    float* channels[] = { left.data(), right.data() };

    // setBypass returns 1 both when turning bypass on and when turning it off.
    EXPECT_EQ (plugin.dispatch (Vst2Opcode::setBypass, 0, 1), 1);
    plugin.process (channels, 2, 64, {});
    EXPECT_EQ (left, std::vector<float> (64, 0.5f));
    EXPECT_EQ (right, std::vector<float> (64, -0.25f));

    // Back in the chain, the gate stays closed: no note has opened it.
    EXPECT_EQ (plugin.dispatch (Vst2Opcode::setBypass, 0, 0), 1);
    plugin.process (channels, 2, 64, {});
    EXPECT_EQ (left, std::vector<float> (64, 0.0f));
    EXPECT_EQ (right, std::vector<float> (64, 0.0f));
}

TEST_F (Vst2Effect, AsksForMidiAndSendsTheHostOnlyRequestsItKnows)
{
    // Prepares the plug-in, then runs a block with one entry in its event list, sets a parameter
    // and saves and restores the state, so that the plug-in has reason to call back to the host.
    plugin.prepare (48000.0, 64, true);
    std::vector<double> left (64, 0.5), right (64, 0.5);
    double* channels[] = { left.data(), right.data() };
    plugin.process (channels, 2, 64, { { 3, true } });
    plugin.setParameter (2, 0.5);
    plugin.setState (plugin.getState());

    const auto received = plugin.getHostOpcodesReceived();
    EXPECT_NE (std::find (received.begin(), received.end(), Vst2HostOpcode::wantMidi), received.end());

    // Every opcode the plug-in sent must be below firstUnknown, and wantMidi must be among them.
    for (const auto opcode : received)
        EXPECT_LT (opcode, Vst2HostOpcode::firstUnknown);
}
} // namespace
