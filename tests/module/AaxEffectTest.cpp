/*
 * Loads the built AAX module and checks it from outside: the symbols it exports against the VST3
 * module's, its description of package, effect and components, then one instance's parameters,
 * value texts, bypass and saved chunk. Each fixture opens the module anew, and AaxInstance makes
 * its plug-in from the module member, which is declared first and so outlives it.
 */
#include "AaxModule.h"
#include "AaxPlugin.h"
#include "FourCharCode.h"
#include "ModuleBundle.h"

#include <AAX_IEffectDescriptor.h>
#include <AAX_IEffectParameters.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// The ID under which the instance keeps its state: the chunk tests compare getStateChunkID with it
// and pass it to setChunk.
const AAX_CTypeID stateChunkID = (AAX_CTypeID) fourCharCode ("juce");

// The dynamic symbols that a module defines strongly, as nm lists them. Weak ones are left out: they
// are instances of templates and inline functions, and the type information of the sanitizer build,
// which every module that uses them defines alike.
std::set<std::string> exportedSymbols (const std::string& library)
{
    std::set<std::string> symbols;
    // --defined-only drops the symbols the module imports, and the POSIX format puts the name
    // first with the one-letter type after a single space.
    const auto command = "nm -D --defined-only --format=posix '" + library + "'";
    // pclose is the deleter, so the pipe is closed on every path out of the function.
    std::unique_ptr<FILE, int (*) (FILE*)> listing (popen (command.c_str(), "r"), pclose);

    // If the command can't be started, the set comes back empty, which the test reports as nm
    // listing nothing.
    if (listing == nullptr)
        return symbols;

    char line[4096];

    while (std::fgets (line, sizeof (line), listing.get()) != nullptr)
    {
        // name, type, value, size
        const std::string entry (line);
        const auto space = entry.find (' ');

        // Only the global letters for code, data, uninitialised data and read-only data count.
        // Lower-case letters and the weak letters W and V are left out.
        if (space != std::string::npos && space + 1 < entry.size() &&
            std::string ("TDBR").find (entry[space + 1]) != std::string::npos)
            symbols.insert (entry.substr (0, space));
    }

    return symbols;
}

// The seven names the AAX module must export, each of which is looked for exactly once below.
const char* const entryPoints[] = { "ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory", "ACFCanUnloadNow",
                                    "ACFStartup",        "ACFShutdown",          "ACFGetSDKVersion" };

TEST (AaxModuleFile, ExportsTheSevenEntryPointsAndNothingElseOfOurs)
{
    auto aax = exportedSymbols (libraryPathInBundle (BUILT_AAX_BUNDLE, ".aaxplugin"));
    auto vst3 = exportedSymbols (libraryPathInBundle (BUILT_VST3_BUNDLE, ".vst3"));
    ASSERT_FALSE (aax.empty()) << "nm listed nothing";

    // erase returns the number of entries removed: 1 when nm listed the name, 0 when it didn't. It
    // also leaves only the other symbols for the comparison below.
    for (const auto* name : entryPoints)
        EXPECT_EQ (aax.erase (name), 1u) << name;

    // What remains is what the VST3 module exports beside its own entry points (the pictures' table).
    for (const auto* name : { "GetPluginFactory", "ModuleEntry", "ModuleExit" })
        vst3.erase (name);

    // The two remaining sets must match exactly, so a symbol that one module exports and the other
    // doesn't fails the test.
    EXPECT_EQ (aax, vst3);
}

class AaxDescription : public ::testing::Test
{
protected:
    // Declared before effect, so the module is open when effect is bound to its first effect
    // description.
    AaxModule module { BUILT_AAX_BUNDLE };
    const AAX_IEffectDefinition& effect = module.getEffect (0);
};

TEST_F (AaxDescription, ReportsTheSdkVersionValue)
{
    std::uint64_t version = 0;
    ASSERT_EQ (module.getSdkVersion (&version), AAX_SUCCESS);
    EXPECT_EQ (version, 0x0000020901345D68u);
}

TEST_F (AaxDescription, DescribesOnePackageByItsMaker)
{
    const auto& package = module.getPackage();

    EXPECT_STREQ (package.GetManufacturerName(), "BRELT-AUDIO");
    ASSERT_EQ (package.GetNumPackageNames(), 2);
    EXPECT_STREQ (package.GetPackageName (0), "Sorvane");
    EXPECT_STREQ (package.GetPackageName (1), "Sorvane");
    EXPECT_EQ (package.GetPackageVersion(), 66049u);
    EXPECT_EQ (package.GetNumEffects(), 1);
}

TEST_F (AaxDescription, DescribesOneEffectWithItsOwnView)
{
    EXPECT_STREQ (effect.GetEffectID(), "com.brelt-audio.Sorvane");
    ASSERT_EQ (effect.GetNumNames(), 1);
    EXPECT_STREQ (effect.GetName (0), "Sorvane");
    EXPECT_EQ (effect.GetCategory(), 0u);
    EXPECT_EQ (effect.GetNumMeters(), 0);
    EXPECT_EQ (effect.GetResourceInfo (AAX_eResourceType_PageTable), nullptr);
    EXPECT_TRUE (effect.HasProcPtr (kAAX_ProcPtrID_Create_EffectParameters));
    EXPECT_TRUE (effect.HasProcPtr (kAAX_ProcPtrID_Create_EffectGUI));
}

// The wrapper offers the effect every pair of its stem formats; the processor takes mono to mono and
// stereo to stereo, so those two components remain.
TEST_F (AaxDescription, HasAComponentForMonoAndOneForStereo)
{
    struct Expected
    {
        const char* name;
        AAX_EStemFormat format;
        std::int32_t nativeID, audioSuiteID;
    };

    const Expected expected[] = { { "mono", AAX_eStemFormat_Mono, fourCharCode ("jcbb"), fourCharCode ("jybb") },
                                  { "stereo", AAX_eStemFormat_Stereo, fourCharCode ("jccc"), fourCharCode ("jycc") } };
    // Asserted, so the loop's GetComponent(0) and GetComponent(1) refer to components that exist.
    ASSERT_EQ (effect.GetNumComponents(), 2);

    for (int i = 0; i < 2; ++i)
    {
        const auto& component = effect.GetComponent (i);
        const auto& properties = component.GetProperties();
        SCOPED_TRACE (expected[i].name);

        // Gives a property's value, or -1 when GetProperty reports that the component doesn't set
        // it.
        const auto property = [&properties] (AAX_EProperty id)
        {
            AAX_CPropertyValue value = 0;
            return properties.GetProperty (id, &value) != 0 ? value : -1;
        };

        EXPECT_EQ (property (AAX_eProperty_InputStemFormat), expected[i].format);
        EXPECT_EQ (property (AAX_eProperty_OutputStemFormat), expected[i].format);
        EXPECT_EQ (property (AAX_eProperty_ManufacturerID), fourCharCode ("Manu"));
        EXPECT_EQ (property (AAX_eProperty_ProductID), fourCharCode ("Psfa"));
        EXPECT_EQ (property (AAX_eProperty_PlugInID_Native), expected[i].nativeID);
        EXPECT_EQ (property (AAX_eProperty_PlugInID_AudioSuite), expected[i].audioSuiteID);
        EXPECT_EQ (property (AAX_eProperty_CanBypass), 1);
        EXPECT_EQ (property (AAX_eProperty_Constraint_MultiMonoSupport), 1);
        EXPECT_EQ (property (AAX_eProperty_ObservesTransportState), 1);
        EXPECT_EQ (property (AAX_eProperty_SupportsSideChainInput), -1) << "no side-chain input";
        EXPECT_EQ (component.GetNumAuxOutputStems(), 0);

        // One MIDI input on all 16 channels; nothing that outputs MIDI, takes a side chain or meters.
        int midiInputs = 0;

        // Walks every field, so a side-chain or meter field anywhere fails, and counts the MIDI
        // nodes on the way.
        for (AAX_CFieldIndex index = 0; index < component.GetNumFields(); ++index)
        {
            const auto& field = component.GetField (index);
            EXPECT_NE (field.type, AAX_eFieldType_SideChainIn);
            EXPECT_NE (field.type, AAX_eFieldType_Meters);

            if (field.type == AAX_eFieldType_MIDINode)
            {
                EXPECT_EQ (field.midiNodeType, AAX_eMIDINodeType_LocalInput);
                EXPECT_STREQ (field.midiNodeName, "Sorvane");
                // 0xFFFF has one bit set for each of the 16 MIDI channels.
                EXPECT_EQ (field.midiChannelMask, 0xFFFFu);
                ++midiInputs;
            }
        }

        EXPECT_EQ (midiInputs, 1);
    }
}

TEST_F (AaxDescription, CanBeUnloadedOnceNoInstanceIsLeft)
{
    {
        // The instance lives in a scope of its own, so it is destroyed before the second check.
        AaxPlugin plugin (module);
        EXPECT_FALSE (module.canUnloadNow());
    }

    EXPECT_TRUE (module.canUnloadNow());
}

class AaxInstance : public ::testing::Test
{
protected:
    AAX_IEffectParameters& effect() { return plugin.getEffect(); }

    // Asks for a text of at most 32 characters. A failed call is recorded, but the test goes on
    // with whatever text came back.
    std::string textOf (const char* parameterID, double value)
    {
        AAX_CString text;
        EXPECT_EQ (effect().GetParameterStringFromValue (parameterID, value, &text, 32), AAX_SUCCESS);
        return text.Get();
    }

    AaxModule module { BUILT_AAX_BUNDLE };
    // Declared after module, so it is built from an open module and destroyed before the module
    // is.
    AaxPlugin plugin { module };
};

// The five parameters by index, their IDs the indices as text, then the wrapper's own master bypass.
TEST_F (AaxInstance, HasTheFiveParametersThenTheMasterBypass)
{
    struct Expected
    {
        const char* id;
        const char* name;
        double defaultValue;
        int steps;
        AAX_EParameterType type;
    };

    // Switches have two steps; the continuous parameters the most that the wrapper gives hosts, 2048.
    const Expected expected[] = {
        { "0", "Enable", 1.0, 2, AAX_eParameterType_Discrete },
        { "1", "Flip", 0.0, 2, AAX_eParameterType_Discrete },
        { "2", "Attack", 0.0, 2048, AAX_eParameterType_Continuous },
        { "3", "Level", 0.0, 2048, AAX_eParameterType_Continuous },
        { "4", "Release", 0.0, 2048, AAX_eParameterType_Continuous },
        { "MasterBypassID", "Master Bypass", 0.0, 2, AAX_eParameterType_Discrete },
    };

    std::int32_t count = 0;
    ASSERT_EQ (effect().GetNumberOfParameters (&count), AAX_SUCCESS);
    // Asserted before the loop, which reads expected[index] for indices 0 to 5 only.
    ASSERT_EQ (count, 6);

    for (int index = 0; index < count; ++index)
    {
        const auto& e = expected[index];
        SCOPED_TRACE (e.name);
        EXPECT_EQ (plugin.getParameterID (index), e.id);

        AAX_CString name;
        // -1 lies outside 0 to 1, so a call that writes nothing leaves a value that fails the
        // comparison.
        double defaultValue = -1.0, value = -1.0;
        std::int32_t steps = 0;
        AAX_EParameterType type {};
        AAX_CBoolean automatable = 0;

        EXPECT_EQ (effect().GetParameterName (e.id, &name), AAX_SUCCESS);
        EXPECT_STREQ (name.Get(), e.name);
        EXPECT_EQ (effect().GetParameterDefaultNormalizedValue (e.id, &defaultValue), AAX_SUCCESS);
        EXPECT_EQ (defaultValue, e.defaultValue);
        EXPECT_EQ (effect().GetParameterNormalizedValue (e.id, &value), AAX_SUCCESS);
        EXPECT_EQ (value, e.defaultValue);
        EXPECT_EQ (effect().GetParameterNumberOfSteps (e.id, &steps), AAX_SUCCESS);
        EXPECT_EQ (steps, e.steps);
        EXPECT_EQ (effect().GetParameterType (e.id, &type), AAX_SUCCESS);
        EXPECT_EQ (type, e.type);
        EXPECT_EQ (effect().GetParameterIsAutomatable (e.id, &automatable), AAX_SUCCESS);
        EXPECT_EQ (automatable, 1);
    }

    AAX_CString bypass;
    EXPECT_EQ (effect().GetMasterBypassParameter (&bypass), AAX_SUCCESS);
    EXPECT_STREQ (bypass.Get(), "MasterBypassID");
}

TEST_F (AaxInstance, ShowsValuesAsTheOtherFormatsDo)
{
    // Switches show On or Off. The continuous parameters show two decimals, so 0.12345 shows as
    // 0.12 and 1.0 as 1.00.
    EXPECT_EQ (textOf ("0", 1.0), "On");
    EXPECT_EQ (textOf ("1", 0.0), "Off");
    EXPECT_EQ (textOf ("2", 0.5), "0.50");
    EXPECT_EQ (textOf ("3", 0.12345), "0.12");
    EXPECT_EQ (textOf ("4", 1.0), "1.00");

    double value = -1.0;
    EXPECT_EQ (effect().GetParameterValueFromString ("2", &value, AAX_CString ("0.25")), AAX_SUCCESS);
    EXPECT_EQ (value, 0.25);
}

TEST_F (AaxInstance, AHostValueReachesTheProcessorSnappedToItsGrid)
{
    plugin.setParameter (3, 0.12345);

    // The processor's Level keeps 0.123 as a float, and hosts read it back as that.
    EXPECT_EQ (plugin.getParameter (3), (double) 0.123f);
    // Shows 0.12, the same text as the value before snapping in the test above.
    EXPECT_EQ (textOf ("3", plugin.getParameter (3)), "0.12");
}

// A signal that the gate, closed and silent by default, would change: with the master bypass on, the
// algorithm hands it back as it came, and the notes of the bypassed blocks leave the gate alone.
TEST_F (AaxInstance, MasterBypassPassesTheAudioUntouched)
{
    constexpr int blockSize = 128;
    std::vector<float> left (blockSize), right (blockSize);
    const auto fill = [&]
    {
        for (int i = 0; i < blockSize; ++i)
            left[(size_t) i] = right[(size_t) i] = 0.25f + 0.001f * (float) i;
    };
    float* channels[] = { left.data(), right.data() };

    plugin.setParameter ("MasterBypassID", 1.0);
    fill();
    // Copied before processing so the output can be compared with it. Both channels get the same
    // values, so one copy serves for both.
    const auto input = left;
    // Notes at 3 (on), 90 (off) and 100 (on). If they were not bypassed, the note-on at 100 would
    // leave the gate open for the next block.
    plugin.process (channels, 2, blockSize, { { 3, true }, { 90, false }, { 100, true } });

    EXPECT_EQ (left, input);
    EXPECT_EQ (right, input);

    // Bypassed, the note-on at 100 never reached the gate: it is still closed when the bypass ends.
    plugin.setParameter ("MasterBypassID", 0.0);
    fill();
    // An empty note list, so only the state the first block left behind decides whether the gate
    // is open.
    plugin.process (channels, 2, blockSize, {});

    // The ramp's last sample is far from zero, so 0 here means a gain of exactly 0: the floor when
    // Level is 0.
    EXPECT_EQ (left[blockSize - 1], 0.0f);
}

TEST_F (AaxInstance, KeepsItsSettingsInOneChunkThatIsTheSavedState)
{
    EXPECT_EQ (plugin.getStateChunkID(), stateChunkID);

    // The binary XML wrapper (magic, little-endian length, text, closing zero) around one element.
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?> <MYPLUGINSETTINGS dbEnable="1" dbFlip="0" )"
                             R"(dbAttack="0.0" dbLevel="0.0" dbRelease="0.0"/>)";
    // The length byte counts the text without its closing zero, which follows the text. The other
    // three length bytes are zero because the text is shorter than 256 bytes.
    const std::string header { 0x56, 0x43, 0x32, 0x21, (char) text.size(), 0, 0, 0 };
    const auto blob = header + text + '\0';

    // Compared byte for byte, so any change to attribute order, spacing or number formatting
    // fails.
    EXPECT_EQ (plugin.getChunk (stateChunkID), std::vector<std::uint8_t> (blob.begin(), blob.end()));
}

// A session damaged on disk, or another plug-in's chunk, hands the instance a chunk whose header or
// contents are wrong: the instance keeps its settings.
TEST_F (AaxInstance, DamagedChunksChangeNothing)
{
    // Each value differs from the state set up below (Enable 1, the rest 0), so a chunk that
    // restored them would show.
    const double moved[] = { 0.0, 1.0, 0.25, 0.5, 0.125 };

    for (int index = 0; index < 5; ++index)
        plugin.setParameter (index, moved[index]);

    // saved holds the moved values. After the parameters are set back, before is the state that
    // every damaged chunk must leave alone.
    const auto saved = plugin.getState();

    for (int index = 0; index < 5; ++index)
        plugin.setParameter (index, index == 0 ? 1.0 : 0.0);

    const auto before = plugin.getState();
    const auto size = (std::int32_t) saved.size();
    const std::string garbageText = "\x56\x43\x32\x21 not a state";
    const std::vector<std::uint8_t> garbage (garbageText.begin(), garbageText.end());
    const std::string otherText = "<OTHERSETTINGS dbEnable=\"0\" dbLevel=\"0.5\"/>";
    // Unlike the expected state above, this length byte counts the closing zero too.
    std::vector<std::uint8_t> otherPlugIn { 0x56, 0x43, 0x32, 0x21, (std::uint8_t) (otherText.size() + 1), 0, 0, 0 };
    otherPlugIn.insert (otherPlugIn.end(), otherText.begin(), otherText.end());
    otherPlugIn.push_back (0);

    struct Case
    {
        const char* what;
        AAX_CTypeID chunkID;
        std::vector<std::uint8_t> data;
        std::int32_t declaredSize;
    };

    // Each case passes setChunk some data with a declared size that may differ from its length.
    // For example, size / 2 cuts the saved text in the middle.
    const Case cases[] = {
        { "a chunk of another ID", (AAX_CTypeID) fourCharCode ("elck"), saved, size },
        { "a size of -1", stateChunkID, saved, -1 },
        { "a size of 0", stateChunkID, saved, 0 },
        { "a size that cuts the text", stateChunkID, saved, size / 2 },
        { "a size of 8, the wrapper's header alone", stateChunkID, saved, 8 },
        { "garbage after the magic", stateChunkID, garbage, (std::int32_t) garbage.size() },
        { "another plug-in's binary XML", stateChunkID, otherPlugIn, (std::int32_t) otherPlugIn.size() },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        plugin.setChunk (c.chunkID, c.data, c.declaredSize);

        // Checked after each case, so the case that changed the state is named by its trace.
        EXPECT_EQ (plugin.getState(), before);
    }

    // The undamaged chunk restores what it holds.
    EXPECT_EQ (plugin.setChunk (stateChunkID, saved), AAX_SUCCESS);

    for (int index = 0; index < 5; ++index)
        EXPECT_EQ (plugin.getParameter (index), moved[index]) << "parameter " << index;
}

// Preparing for double precision throws, which is why the processing variants give AAX float only.
TEST_F (AaxInstance, ProcessesSinglePrecisionOnly) { EXPECT_THROW (plugin.prepare (48000.0, 256, true), std::invalid_argument); }
} // namespace
