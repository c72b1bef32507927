#include "SorvaneAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{
struct Event
{
    std::vector<juce::uint8> bytes;
    int position;
};

Event noteOn (int position, int note = 60, int velocity = 100)
{
    return { { 0x90, (juce::uint8) note, (juce::uint8) velocity }, position };
}
Event noteOff (int position, int note = 60) { return { { 0x80, (juce::uint8) note, 64 }, position }; }
Event controller (int position, int number = 1) { return { { 0xb0, (juce::uint8) number, 0 }, position }; }

juce::MidiBuffer midiOf (const std::vector<Event>& events)
{
    juce::MidiBuffer midi;
    for (const auto& e : events)
        midi.addEvent (e.bytes.data(), (int) e.bytes.size(), e.position);
    return midi;
}

// Gates a stereo block of ones and returns the left channel, which then equals the gain.
std::vector<double> gainsOf (SorvaneAudioProcessor& processor, int numSamples, const std::vector<Event>& events = {})
{
    juce::AudioBuffer<double> buffer (2, numSamples);
    for (int c = 0; c < 2; ++c)
        std::fill_n (buffer.getWritePointer (c), numSamples, 1.0);

    auto midi = midiOf (events);
    processor.processBlock (buffer, midi);

    EXPECT_EQ (0, std::memcmp (buffer.getReadPointer (0), buffer.getReadPointer (1), sizeof (double) * (size_t) numSamples));
    return { buffer.getReadPointer (0), buffer.getReadPointer (0) + numSamples };
}

// Before a sample rate is set both coefficients are 0, so the gain jumps straight to its target:
// each sample shows exactly whether the gate is open ('1') or at a floor of 0 ('0').
std::string openPattern (SorvaneAudioProcessor& processor, int numSamples, const std::vector<Event>& events)
{
    std::string pattern;
    for (double g : gainsOf (processor, numSamples, events))
        pattern += g == 1.0 ? '1' : (g == 0.0 ? '0' : '?');
    return pattern;
}

// The gate written out plainly, one sample at a time in the documented order, for comparing the
// processor's output with to the bit whatever shape its loop takes.
class GateModel
{
public:
    void process (SorvaneAudioProcessor& processor, double* left, double* right, int numSamples, const juce::MidiBuffer& midi)
    {
        // The processor flushes subnormals to zero; the model must round the same way.
        const juce::ScopedNoDenormals noDenormals;

        if (! processor.enableParam->get())
            return;

        const double fs = processor.getSampleRate();
        const auto coefficient = [fs] (float v)
        { return std::exp (std::log (0.01) / ((((double) v * 500.0 + 1.0) * fs) * 0.001)); };
        const double a = coefficient (processor.attackParam->get());
        const double r = coefficient (processor.releaseParam->get());
        const double d = ((double) processor.levelParam->get() - 1.0) * 161.0;
        const double floor = d > -160.0 ? std::exp ((double) std::log (10.0f) * (d / 20.0)) : 0.0;

        const bool f = processor.flipParam->get();
        if (f != lastFlip)
            gain = f ? 1.0 : 0.0;
        lastFlip = f;

        auto pending = midi.begin();
        for (int i = 0; i < numSamples; ++i)
        {
            if (pending != midi.end() && (*pending).samplePosition <= i)
            {
                // A note event shorter than three bytes lacks its velocity and counts as nothing.
                const auto event = (*pending).getMessage();
                if (event.getRawDataSize() >= 3 && event.isNoteOn())
                    noteGate = 1;
                else if (event.getRawDataSize() >= 3 && event.isNoteOff())
                    noteGate = 0;
                ++pending;
            }

            const bool flip = processor.flipParam->get();
            const double target = (noteGate == 1) != flip ? 1.0 : floor;
            gain = (gain - target) * (noteGate == 1 ? a : r) + target;
            left[i] *= gain;
            if (right != nullptr)
                right[i] *= gain;
        }
    }

private:
    double gain = 0.0;
    bool lastFlip = false;
    int noteGate = 0;
};

class Gate : public ::testing::Test
{
protected:
    SorvaneAudioProcessor processor;

    void prepare (double sampleRate, int blockSize = 512)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    std::vector<double> gains (int numSamples, const std::vector<Event>& events = {})
    {
        return gainsOf (processor, numSamples, events);
    }
};

TEST_F (Gate, AttackAndReleaseCoefficientsMatchTheWorkedNumbers)
{
    struct Case
    {
        double sampleRate;
        float value;
        double coefficient;
    };
    const Case cases[] = {
        { 44100, 0.0f, 0.9008417925 }, { 44100, 0.5f, 0.9995840482 }, { 44100, 1.0f, 0.9997915873 },
        { 48000, 0.0f, 0.9085175757 }, { 48000, 0.5f, 0.9996178378 }, { 48000, 1.0f, 0.9998085192 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.sampleRate << " Hz, v = " << c.value);

        // Attack: a note-on at sample 0 moves the gain from 0 towards 1 by 1 - a.
        SorvaneAudioProcessor attack;
        attack.setRateAndBufferSizeDetails (c.sampleRate, 16);
        *attack.attackParam = c.value;
        juce::AudioBuffer<double> buffer (2, 1);
        buffer.clear();
        buffer.setSample (0, 0, 1.0);
        auto midi = midiOf ({ noteOn (0) });
        attack.processBlock (buffer, midi);
        EXPECT_NEAR (1.0 - buffer.getSample (0, 0), c.coefficient, 5e-11); // the table's 10 decimals

        // Release: with Level at 1 the closed target is 1.0 itself, reached from 0 by 1 - r.
        SorvaneAudioProcessor release;
        release.setRateAndBufferSizeDetails (c.sampleRate, 16);
        *release.releaseParam = c.value;
        *release.levelParam = 1.0f;
        buffer.setSample (0, 0, 1.0);
        juce::MidiBuffer none;
        release.processBlock (buffer, none);
        EXPECT_NEAR (1.0 - buffer.getSample (0, 0), c.coefficient, 5e-11);
    }
}

TEST_F (Gate, FloorGainMatchesTheWorkedNumbers)
{
    // 1e-9 relative separates ln 10 taken in single precision from double (1.3e-7 apart). The
    // parameter's grid holds 0.9 as 0.001f * 900, one float step above 0.9f, which moves the floor
    // by 1.1e-6 relative from the figure for 0.9f itself.
    struct Case
    {
        float level;
        double floor;
        double tolerance;
    };
    const Case cases[] = {
        { 0.0f, 0.0, 0 },
        { 0.006f, 0.0, 0 },
        { 0.007f, 1.014728576e-8, 1e-9 },
        { 0.5f, 9.440607548e-5, 1e-9 },
        { 0.9f, 0.1566750337, 2e-6 },
        { 1.0f, 1.0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "Level " << c.level);
        SorvaneAudioProcessor fresh; // no sample rate yet: the gain takes the floor at once
        *fresh.levelParam = c.level;
        juce::AudioBuffer<double> buffer (1, 1);
        buffer.setSample (0, 0, 1.0);
        juce::MidiBuffer none;
        fresh.processBlock (buffer, none);

        if (c.tolerance == 0)
            EXPECT_EQ (buffer.getSample (0, 0), c.floor);
        else
            EXPECT_NEAR (buffer.getSample (0, 0) / c.floor, 1.0, c.tolerance);
    }
}

TEST_F (Gate, IsSilentUntilTheFirstNoteAndOpensWithinTheAttackTime)
{
    prepare (48000);
    for (double g : gains (64))
        EXPECT_EQ (g, 0.0);

    const auto g = gains (48, { noteOn (0) });
    EXPECT_NEAR (g[0], 0.0914824243, 1e-10);
    EXPECT_NEAR (1.0 - g[47], 0.01, 1e-9); // 1 ms at 48 kHz leaves 1 % of the distance
}

TEST_F (Gate, NotesOpenAndCloseAtTheirSamples)
{
    const auto shortNoteOn = Event { { 0x90, 60 }, 1 };
    const auto shortNoteOff = Event { { 0x80, 60 }, 1 };

    struct Case
    {
        const char* what;
        int numSamples;
        std::vector<Event> events;
        const char* pattern;
    };
    const Case cases[] = {
        { "note-on opens at its sample", 6, { noteOn (2) }, "001111" },
        { "note-off closes at its sample", 6, { noteOn (0), noteOff (3) }, "111000" },
        { "velocity 0 closes", 6, { noteOn (0), noteOn (3, 60, 0) }, "111000" },
        { "any note-off closes while others are held", 6, { noteOn (0, 60), noteOn (1, 64), noteOff (3, 60) }, "111000" },
        { "note-off then note-on at one position", 6, { noteOn (0), noteOff (2), noteOn (2) }, "110111" },
        { "events at one position take consecutive samples", 5, { noteOn (0), noteOff (0), noteOn (0) }, "10111" },
        { "surplus events never take effect", 3, { noteOn (0), controller (0), controller (0), noteOff (0) }, "111" },
        { "other events use up a sample", 4, { controller (0), noteOn (0) }, "0111" },
        { "all-notes-off controller leaves the gate open", 4, { noteOn (0), controller (1, 123) }, "1111" },
        { "channel and note are ignored", 4, { Event { { 0x9f, 1, 1 }, 0 }, Event { { 0x83, 99, 0 }, 2 } }, "1100" },
        { "event at the block length never takes effect", 4, { noteOn (4) }, "0000" },
        { "short note-on changes nothing", 4, { shortNoteOn }, "0000" },
        { "short note-off changes nothing", 4, { noteOn (0), shortNoteOff }, "1111" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SorvaneAudioProcessor fresh;
        EXPECT_EQ (openPattern (fresh, c.numSamples, c.events), c.pattern);
    }
}

TEST_F (Gate, NothingCarriesOverToTheNextBlock)
{
    EXPECT_EQ (openPattern (processor, 4, { noteOn (0), controller (0), controller (0), controller (0), noteOff (0) }), "1111");
    EXPECT_EQ (openPattern (processor, 4, {}), "1111"); // the note-off left waiting is gone
    EXPECT_EQ (openPattern (processor, 2, { noteOff (5) }), "11");
    EXPECT_EQ (openPattern (processor, 2, {}), "11");
}

TEST_F (Gate, DisabledBlocksPassBitForBitAndFreezeTheGate)
{
    prepare (44100);
    gains (64, { noteOn (0) }); // open
    *processor.enableParam = false;

    std::mt19937 random (7);
    std::uniform_real_distribution<double> noise (-1.0, 1.0);
    juce::AudioBuffer<double> doubles (2, 256);
    juce::AudioBuffer<float> floats (2, 256);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 256; ++i)
        {
            doubles.setSample (c, i, noise (random));
            floats.setSample (c, i, (float) noise (random));
        }
    floats.setSample (0, 3, 1.0e-40f); // subnormal samples pass too
    doubles.setSample (1, 5, 1.0e-310);

    const juce::AudioBuffer<double> doublesIn (doubles);
    const juce::AudioBuffer<float> floatsIn (floats);
    auto midi = midiOf ({ noteOff (0) });
    processor.processBlock (doubles, midi);
    processor.processBlock (floats, midi);

    for (int c = 0; c < 2; ++c)
    {
        EXPECT_EQ (0, std::memcmp (doubles.getReadPointer (c), doublesIn.getReadPointer (c), 256 * sizeof (double)));
        EXPECT_EQ (0, std::memcmp (floats.getReadPointer (c), floatsIn.getReadPointer (c), 256 * sizeof (float)));
    }

    // The note-off arrived while disabled and is lost: the gate is still open.
    *processor.enableParam = true;
    EXPECT_GT (gains (1)[0], 0.99);
}

TEST_F (Gate, FlipEdgeSetsTheGainExactlyOncePerChange)
{
    prepare (44100);

    // Switched on with no note held: the gain is exactly 1.0 and samples pass bit for bit.
    *processor.flipParam = true;
    for (double g : gains (300))
        EXPECT_EQ (g, 1.0);

    // A note then pulls the gain down from exactly 1.0 towards the floor with the attack coefficient.
    const double attack = 0.9008417925;
    EXPECT_NEAR (gains (1, { noteOn (0) })[0], attack, 5e-11);

    // Switched off while the note is held: from exactly 0.0 back up towards 1.0.
    *processor.flipParam = false;
    EXPECT_NEAR (gains (1)[0], 1.0 - attack, 5e-11);

    // Switched on while the note is held: from exactly 1.0 towards the floor.
    *processor.flipParam = true;
    EXPECT_NEAR (gains (1)[0], attack, 5e-11);

    // Switched off with no note held: 0.0, moving towards a floor of 0, so silence.
    gains (1, { noteOff (0) });
    *processor.flipParam = false;
    for (double g : gains (16))
        EXPECT_EQ (g, 0.0);
}

TEST_F (Gate, ZeroSampleBlockStillTakesTheFlipEdge)
{
    prepare (44100);
    gains (64, { noteOn (0) }); // open, a little short of 1.0

    *processor.flipParam = true;
    gains (0); // takes the edge: gain 1.0, Flip seen on
    *processor.flipParam = false;

    // The edge back to off resets the gain to 0, which then rises with the attack coefficient.
    EXPECT_NEAR (gains (1)[0], 1.0 - 0.9008417925, 5e-11);
}

TEST_F (Gate, MonoLayoutGatesChannelZeroOnly)
{
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    ASSERT_TRUE (processor.setBusesLayout (mono));
    prepare (44100);

    juce::AudioBuffer<double> buffer (2, 8);
    for (int c = 0; c < 2; ++c)
        std::fill_n (buffer.getWritePointer (c), 8, 0.5);
    juce::MidiBuffer none;
    processor.processBlock (buffer, none);

    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (buffer.getSample (0, i), 0.0);
        EXPECT_EQ (buffer.getSample (1, i), 0.5);
    }
}

TEST_F (Gate, SinglePrecisionEqualsDoublePrecisionConverted)
{
    SorvaneAudioProcessor doubles, floats;
    for (auto* p : { &doubles, &floats })
    {
        p->setRateAndBufferSizeDetails (44100, 128);
        p->prepareToPlay (44100, 128);
        *p->attackParam = 0.003f;
        *p->releaseParam = 0.002f;
        *p->levelParam = 0.5f;
    }

    std::mt19937 random (11);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

    for (int block = 0; block < 20; ++block)
    {
        const int n = block == 7 ? 300 : 128; // one block larger than announced
        juce::AudioBuffer<float> in (2, n);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i)
                in.setSample (c, i, noise (random));

        juce::AudioBuffer<double> d (2, n);
        d.makeCopyOf (in);
        juce::AudioBuffer<float> f (in);

        auto midi = midiOf ({ noteOn (block * 5 % n), noteOff ((block * 37 + 60) % n) });
        if (block == 9)
        {
            *doubles.flipParam = true;
            *floats.flipParam = true;
        }

        doubles.processBlock (d, midi);
        floats.processBlock (f, midi);

        juce::AudioBuffer<float> expected;
        expected.makeCopyOf (d);
        for (int c = 0; c < 2; ++c)
            ASSERT_EQ (0, std::memcmp (expected.getReadPointer (c), f.getReadPointer (c), sizeof (float) * (size_t) n))
                << "block " << block;
    }
}

TEST_F (Gate, BothPrecisionsFollowTheRecurrenceBitForBit)
{
    // Random blocks of random sizes, every kind of event at positions inside and outside the block,
    // and the parameters changing between blocks.
    std::mt19937 random (2024);
    const auto uniform = [&random] (int low, int high) { return std::uniform_int_distribution<int> (low, high) (random); };
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
    const float values[] = { 0.0f, 0.001f, 0.006f, 0.007f, 0.25f, 0.5f, 0.9f, 1.0f };
    const std::vector<Event> kinds = { noteOn (0), noteOn (0, 60, 0), noteOff (0), controller (0), Event { { 0x90, 60 }, 0 } };

    for (const int numChannels : { 1, 2 })
    {
        for (const double sampleRate : { 44100.0, 48000.0 })
        {
            SCOPED_TRACE (testing::Message() << numChannels << " channels at " << sampleRate << " Hz");
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (numChannels));
            layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (numChannels));

            SorvaneAudioProcessor doubles, floats;
            for (auto* p : { &doubles, &floats })
            {
                ASSERT_TRUE (p->setBusesLayout (layout));
                p->setRateAndBufferSizeDetails (sampleRate, 512);
                p->prepareToPlay (sampleRate, 512);
            }
            GateModel model;

            for (int block = 0; block < 300; ++block)
            {
                SCOPED_TRACE (testing::Message() << "block " << block);
                for (auto* p : { &doubles, &floats })
                {
                    if (block % 7 == 3)
                        *p->attackParam = values[block % 8];
                    if (block % 5 == 1)
                        *p->releaseParam = values[(block / 5) % 8];
                    if (block % 11 == 2)
                        *p->levelParam = values[(block / 11) % 8];
                    *p->flipParam = (block / 13) % 2 == 1;
                    *p->enableParam = block % 17 != 16;
                }

                const int n = block % 23 == 0 ? 0 : uniform (1, 512);
                std::vector<Event> events;
                for (int e = uniform (0, 6); e > 0; --e)
                {
                    auto event = kinds[(size_t) uniform (0, (int) kinds.size() - 1)];
                    event.position = uniform (-2, n + 2);
                    events.push_back (event);
                }
                auto midi = midiOf (events);

                juce::AudioBuffer<float> f (numChannels, n);
                for (int c = 0; c < numChannels; ++c)
                    for (int i = 0; i < n; ++i)
                        f.setSample (c, i, noise (random));
                juce::AudioBuffer<double> expected, d;
                expected.makeCopyOf (f);
                d.makeCopyOf (f);

                model.process (doubles, expected.getWritePointer (0), numChannels > 1 ? expected.getWritePointer (1) : nullptr, n,
                               midi);
                doubles.processBlock (d, midi);
                floats.processBlock (f, midi);

                // Rounded to float with subnormal results flushed to zero, as the processor rounds.
                juce::AudioBuffer<float> expectedFloats;
                {
                    const juce::ScopedNoDenormals noDenormals;
                    expectedFloats.makeCopyOf (expected);
                }
                for (int c = 0; c < numChannels; ++c)
                {
                    ASSERT_EQ (0, std::memcmp (d.getReadPointer (c), expected.getReadPointer (c), sizeof (double) * (size_t) n))
                        << "channel " << c;
                    ASSERT_EQ (0,
                               std::memcmp (f.getReadPointer (c), expectedFloats.getReadPointer (c), sizeof (float) * (size_t) n))
                        << "channel " << c;
                }
            }
        }
    }
}

TEST_F (Gate, DecayTowardsSilenceEmitsNoSubnormals)
{
    prepare (44100);
    gains (64, { noteOn (0) });

    juce::AudioBuffer<double> doubles (2, 20000);
    juce::AudioBuffer<float> floats (2, 20000);
    for (int c = 0; c < 2; ++c)
    {
        std::fill_n (doubles.getWritePointer (c), 20000, 1.0);
        std::fill_n (floats.getWritePointer (c), 20000, 1.0f);
    }

    auto midi = midiOf ({ noteOff (0) });
    processor.processBlock (doubles, midi);
    gains (64, { noteOn (0) });
    processor.processBlock (floats, midi);

    for (int i = 0; i < 20000; ++i)
    {
        ASSERT_NE (std::fpclassify (doubles.getSample (0, i)), FP_SUBNORMAL) << "sample " << i;
        ASSERT_NE (std::fpclassify (floats.getSample (0, i)), FP_SUBNORMAL) << "sample " << i;
    }
    EXPECT_EQ (doubles.getSample (0, 19999), 0.0);
    EXPECT_EQ (floats.getSample (0, 19999), 0.0f);
}
} // namespace
