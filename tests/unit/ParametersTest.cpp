/*
 * Unit tests of the processor's fixed surface: the count, order, IDs, names and defaults of its
 * parameters, which bus layouts it accepts, how float parameters snap to their grid and turn into
 * text, how switches read host text, and its single program. Each test builds its own processor,
 * so no test depends on state left by another.
 */
#include "SorvaneAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

TEST (Processor, FreshInstanceHasItsDefaults)
{
    SorvaneAudioProcessor processor;
    const auto& parameters = processor.getParameters();

    // The checks below index parameters by position, so both the count and the order are part of
    // what is tested.
    ASSERT_EQ (parameters.size(), 5);
    const char* ids[] = { "dbEnable", "dbFlip", "dbAttack", "dbLevel", "dbRelease" };
    const char* names[] = { "Enable", "Flip", "Attack", "Level", "Release" };
    const float defaults[] = { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };

    for (int i = 0; i < 5; ++i)
    {
        // The cast is needed to reach paramID; a null result would mean a parameter without an ID.
        auto* parameter = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->paramID, ids[i]);
        // A maximum length of 100 is long enough that no name is cut.
        EXPECT_EQ (parameter->getName (100), names[i]);
        // getValue is the normalised value, so Enable's default of on reads as 1 and every other
        // default reads as 0.
        EXPECT_EQ (parameter->getValue(), defaults[i]);
        EXPECT_EQ (parameter->getDefaultValue(), defaults[i]);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_EQ (parameter->getLabel(), "");
    }

    // The public parameter pointers must be the same objects the host sees at the first and last
    // positions.
    EXPECT_EQ (parameters[0], processor.enableParam);
    EXPECT_EQ (parameters[4], processor.releaseParam);
    EXPECT_FALSE (processor.updateAvailable.load());
    EXPECT_FALSE (processor.newsOpened);
    EXPECT_EQ (processor.getName(), "Sorvane");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
}

TEST (Processor, AcceptsOnlyMatchingMonoOrStereoLayouts)
{
    struct Case
    {
        Set in, out;
        bool accepted;
    };
    // Only layouts whose input and output are the same set, either mono or stereo, are accepted.
    // Mismatched sets, a disabled side, three-channel LCR and 5.1 are all rejected.
    const Case cases[] = {
        { Set::mono(), Set::mono(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::stereo(), Set::disabled(), false },
        { Set::createLCR(), Set::createLCR(), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    SorvaneAudioProcessor processor;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted)
            << c.in.getDescription() << " -> " << c.out.getDescription();
    }

    // A layout with no buses at all is rejected as well.
    juce::AudioProcessor::BusesLayout noBuses;
    EXPECT_FALSE (processor.checkBusesLayoutSupported (noBuses));
}

TEST (Processor, FloatParametersSnapToTheGridAndShowTwoDecimals)
{
    SorvaneAudioProcessor processor;
    auto& attack = *processor.attackParam;
    juce::AudioProcessorParameter& host = attack; // the host's view

    // 0.12345 snaps to 0.123 on the 0.001 grid, and the text shows only two decimals, so it reads
    // "0.12".
    attack.setValueNotifyingHost (0.12345f);
    EXPECT_EQ (attack.get(), 0.123f);
    EXPECT_EQ (attack.getCurrentValueAsText(), "0.12");

    struct Case
    {
        float value;
        const char* text;
    };
    for (const auto& c : { Case { 0.001f, "0.00" }, Case { 1.0f, "1.00" }, Case { 0.5f, "0.50" } })
        EXPECT_EQ (host.getText (c.value, 0), c.text);
    // A length of 0 gives the full text, while a length of 3 cuts "0.50" down to "0.5".
    EXPECT_EQ (host.getText (0.5f, 3), "0.5"); // cut to the host's length

    struct TextCase
    {
        const char* text;
        float value;
    };
    // "0.7777" snaps to 0.778 on the grid. Its expected value is snapped in single precision
    // rather than written as a literal. Out-of-range text clamps ("2" gives 1, "-1" gives 0), and
    // text that is not a number gives 0.
    for (const auto& c : { TextCase { "0.5", 0.5f },
                           TextCase { "0.7777", juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f).snapToLegalValue (0.778f) },
                           TextCase { "2", 1.0f }, TextCase { "-1", 0.0f }, TextCase { "abc", 0.0f } })
    {
        // This goes through the host's path: text to a normalised value, then set with
        // notification.
        host.setValueNotifyingHost (host.getValueForText (c.text));
        EXPECT_EQ (attack.get(), c.value) << c.text;
    }
}

TEST (Processor, SwitchesReadHostTexts)
{
    SorvaneAudioProcessor processor;
    juce::AudioProcessorParameter& enable = *processor.enableParam; // the host's view

    EXPECT_EQ (enable.getText (1.0f, 0), "On");
    EXPECT_EQ (enable.getText (0.0f, 0), "Off");

    struct Case
    {
        const char* text;
        float value;
    };
    // The words on, yes and true, in any case, and non-zero numbers such as "7" and "-1" read as
    // 1. Off, no, false, zero, unknown words and the empty string read as 0.
    const Case cases[] = {
        { "on", 1 }, { "YES", 1 },   { "True", 1 }, { "7", 1 },     { "-1", 1 }, { "off", 0 },
        { "No", 0 }, { "FALSE", 0 }, { "0", 0 },    { "maybe", 0 }, { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (enable.getValueForText (c.text), c.value) << c.text;
}

TEST (Processor, HasOneUnnamedProgram)
{
    SorvaneAudioProcessor processor;
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    // Index 0 and the out-of-range indices 7 and -1 are all ignored: the program stays 0 and every
    // program name stays empty.
    for (int index : { 0, 7, -1 })
    {
        processor.setCurrentProgram (index);
        processor.changeProgramName (index, "anything");
        EXPECT_EQ (processor.getProgramName (index), "") << index;
        EXPECT_EQ (processor.getCurrentProgram(), 0);
    }
}
} // namespace
