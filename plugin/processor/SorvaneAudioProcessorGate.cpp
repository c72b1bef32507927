#include "SorvaneAudioProcessor.h"

#include <cmath>
#include <limits>

// Everything here runs on the host's audio thread: it allocates nothing, locks nothing and logs
// nothing. The arithmetic follows a fixed order of operations (and this file is built without fused
// multiply-add) so that every output sample is reproducible bit for bit.

namespace
{
// One-pole coefficient that shrinks the distance to the target to 1 % (-40 dB) over
// 1 + 500 v milliseconds.
double envelopeCoefficient (float value, double sampleRate)
{
    return std::exp (std::log (0.01) / ((((double) value * 500.0 + 1.0) * sampleRate) * 0.001));
}

// The closed gain: (v - 1) * 161 dB, where -160 dB or less is silence.
double floorGain (float value)
{
    const double decibels = ((double) value - 1.0) * 161.0;

    if (! (decibels > -160.0))
        return 0.0;

    // ln 10 is taken in single precision on purpose: the floor levels are defined with that
    // rounding, which differs from double precision from the eighth digit on.
    const double ln10 = (double) std::log (10.0f);
    return std::exp (ln10 * (decibels / 20.0));
}

// Output channels without an input channel carry nothing; the accepted layouts have none.
template <typename Sample>
void clearSurplusOutputs (juce::AudioBuffer<Sample>& buffer, int numInputs, int numOutputs)
{
    for (int channel = numInputs; channel < juce::jmin (numOutputs, buffer.getNumChannels()); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}
} // namespace

void SorvaneAudioProcessor::applyMidiEvent (const juce::MidiMessageMetadata& event) noexcept
{
    // Note messages carry three bytes; a shorter one is malformed and changes nothing.
    if (event.numBytes < 3)
        return;

    const auto status = event.data[0] & 0xf0;
    const auto velocity = event.data[2];

    if (status == 0x90)
        noteGate = velocity != 0 ? 1 : 0;
    else if (status == 0x80)
        noteGate = 0;
}

void SorvaneAudioProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midiMessages)
{
    // A gain decaying towards a floor of 0 would otherwise pass through subnormal numbers: slow on
    // many processors and rejected by plug-in validators. Normal values are unaffected.
    juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    const int numInputs = getTotalNumInputChannels();

    clearSurplusOutputs (buffer, numInputs, getTotalNumOutputChannels());

    if (buffer.getNumChannels() == 0)
        return;

    double* left = buffer.getWritePointer (0);
    double* right = (numInputs > 1 && buffer.getNumChannels() > 1) ? buffer.getWritePointer (1) : nullptr;

    if (! enableParam->get())
        return;

    const double attack = envelopeCoefficient (attackParam->get(), getSampleRate());
    const double release = envelopeCoefficient (releaseParam->get(), getSampleRate());
    const double floor = floorGain (levelParam->get());

    const bool flipAtStart = flipParam->get();

    if (flipAtStart != lastFlipState)
        currentGain = flipAtStart ? 1.0 : 0.0;

    lastFlipState = flipAtStart;

    auto event = midiMessages.cbegin();
    const auto lastEvent = midiMessages.cend();

    // Where the pending event takes effect, read once per event rather than at every sample (the
    // iterator's dereference is a call); no sample reaches it when nothing is pending.
    const auto positionOfPendingEvent = [&event, &lastEvent]
    { return event != lastEvent ? (*event).samplePosition : std::numeric_limits<int>::max(); };

    int pendingPosition = positionOfPendingEvent();
    const juce::AudioParameterBool& flipSwitch = *flipParam;
    double gain = currentGain;

    for (int i = 0; i < numSamples;)
    {
        // At most one event per sample: events sharing a position take effect on consecutive samples.
        if (pendingPosition <= i)
        {
            applyMidiEvent (*event);
            ++event;
            pendingPosition = positionOfPendingEvent();
        }

        // Until the next event's sample only Flip can change, so the loop below runs free of MIDI
        // and keeps the note state and the gain in registers.
        const int end = juce::jlimit (i + 1, numSamples, pendingPosition);
        const bool held = noteGate == 1;
        const double coefficient = held ? attack : release;

        for (; i < end; ++i)
        {
            const bool flip = flipSwitch.get();
            const double target = (held != flip) ? 1.0 : floor;

            gain = (gain - target) * coefficient + target;

            left[i] *= gain;

            if (right != nullptr)
                right[i] *= gain;
        }
    }

    currentGain = gain;
}

void SorvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    juce::ScopedNoDenormals noDenormals;

    // Disabled, the block passes untouched. Skipping the round trip through double precision keeps
    // that true for subnormal input samples too, which flush-to-zero would otherwise erase.
    if (! enableParam->get())
    {
        clearSurplusOutputs (buffer, getTotalNumInputChannels(), getTotalNumOutputChannels());
        return;
    }

    const int numChannels = buffer.getNumChannels();
    const int numSamples = buffer.getNumSamples();

    // Only a host that breaks its promise about the block size makes this allocate.
    if (doubleScratch.getNumChannels() < numChannels || doubleScratch.getNumSamples() < numSamples)
        doubleScratch.setSize (juce::jmax (numChannels, doubleScratch.getNumChannels()),
                               juce::jmax (numSamples, doubleScratch.getNumSamples()), false, false, true);

    // A view of exactly this block's shape over the scratch memory; JUCE keeps up to 32 channel
    // pointers inside the buffer object, so this doesn't allocate either.
    juce::AudioBuffer<double> block (doubleScratch.getArrayOfWritePointers(), numChannels, numSamples);

    if (buffer.hasBeenCleared())
    {
        block.clear();
    }
    else
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            const float* source = buffer.getReadPointer (channel);
            double* destination = block.getWritePointer (channel);

            for (int i = 0; i < numSamples; ++i)
                destination[i] = (double) source[i];
        }
    }

    processBlock (block, midiMessages);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const double* source = block.getReadPointer (channel);
        float* destination = buffer.getWritePointer (channel);

        for (int i = 0; i < numSamples; ++i)
            destination[i] = (float) source[i];
    }
}
