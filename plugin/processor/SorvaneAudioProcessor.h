#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

// The plug-in's processor: a gate that MIDI notes open and close. Every format wrapper creates one
// per plug-in slot through createPluginFilter and drives it.
class SorvaneAudioProcessor : public juce::AudioProcessor
{
public:
    SorvaneAudioProcessor();
    ~SorvaneAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midiMessages) override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    bool supportsDoublePrecisionProcessing() const override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Owned by the base once registered; set in the constructor and never changed.
    juce::AudioParameterBool* enableParam = nullptr;
    juce::AudioParameterBool* flipParam = nullptr;
    juce::AudioParameterFloat* attackParam = nullptr;
    juce::AudioParameterFloat* levelParam = nullptr;
    juce::AudioParameterFloat* releaseParam = nullptr;

    // Set by an editor when the news banner is clicked; message thread only.
    bool newsOpened = false;

private:
    // The gate's running state, touched by the audio thread alone.
    double currentGain = 0.0;
    bool lastFlipState = false;
    int noteGate = 0;

    std::atomic<bool> threadsStarted { false };
    std::thread updateThread;

public:
    // Written once by the update-check thread, read by the editor.
    std::atomic<bool> updateAvailable { false };

private:
    void startBackgroundThreads();
    void checkForUpdate();

    void applyMidiEvent (const juce::MidiMessageMetadata& event) noexcept;

    // The single-precision path widens each block into this buffer and runs the double-precision
    // gate on it. Sized in prepareToPlay so that the audio thread doesn't allocate.
    juce::AudioBuffer<double> doubleScratch;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneAudioProcessor)
};
