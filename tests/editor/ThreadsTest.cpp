#include "EditorFixture.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

// The processor and its window used from the threads that a host uses at once: its audio thread
// processes blocks, another thread plays automation back, another loads presets, and the message
// thread runs the window's tick. Built with ThreadSanitizer (scripts/tsan.sh), this is where a value
// shared across threads without synchronisation shows. In every build the gate's output stays finite
// and within unity gain whatever the interleaving, and the panel ends in step with the parameters.

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 64;
constexpr int playingMs = 1500;

// Calls a step with 0, 1, 2... on a thread of its own until stopped.
class Repeating
{
public:
    explicit Repeating (std::function<void (int)> stepToRepeat)
        : step (std::move (stepToRepeat)), thread (
                                               [this]
                                               {
                                                   for (int i = 0; running; ++i)
                                                       step (i);
                                               })
    {
    }

    ~Repeating() { stop(); }

    void stop()
    {
        running = false;

        if (thread.joinable())
            thread.join();
    }

private:
    std::function<void (int)> step;
    std::atomic<bool> running { true };
    std::thread thread;
};

juce::MemoryBlock stateWithEveryParameterAt (SorvaneAudioProcessor& processor, float value)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValue (value);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}
} // namespace

TEST_F (EditorTest, AudioAutomationPresetsAndTheTickRunSideBySide)
{
    const juce::MemoryBlock presets[] = { stateWithEveryParameterAt (processor, 0.0f),
                                          stateWithEveryParameterAt (processor, 1.0f) };
    processor.prepareToPlay (sampleRate, blockSize);
    showEditor();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    std::atomic<bool> outputWithinUnityGain { true };
    std::atomic<int> blocksPlayed { 0 };

    Repeating audio (
        [&] (int block)
        {
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, blockSize);

            midi.clear();
            midi.addEvent (block % 2 == 0 ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)
                                          : juce::MidiMessage::noteOff (1, 60),
                           block % blockSize);
            processor.processBlock (buffer, midi);

            // The gain moves between the floor and 1, so no sample leaves [0, 0.5] by more than rounding.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    if (! (std::abs (buffer.getSample (channel, i)) <= 0.5f * (1.0f + 1.0e-6f)))
                        outputWithinUnityGain = false;

            ++blocksPlayed;
        });

    Repeating automation (
        [&] (int step)
        {
            auto* parameter = processor.getParameters()[step % 5];
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost ((float) ((step * 37) % 101) / 100.0f);
            parameter->endChangeGesture();
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        });

    Repeating presetLoading (
        [&] (int load)
        {
            processor.setStateInformation (presets[load % 2].getData(), (int) presets[load % 2].getSize());
            juce::MemoryBlock saved;
            processor.getStateInformation (saved);
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        });

    for (const auto end = juce::Time::getMillisecondCounter() + playingMs; juce::Time::getMillisecondCounter() < end;)
    {
        editor->timerCallback();
        pumpMessages (2);
    }

    automation.stop();
    presetLoading.stop();
    audio.stop();

    EXPECT_GT (blocksPlayed.load(), 0);
    EXPECT_TRUE (outputWithinUnityGain.load());

    // The knobs take the parameters' float values to their steps of 0.001 in double precision.
    editor->timerCallback();
    auto& in = inside();
    EXPECT_NEAR (in.attackSlider().getValue(), (double) processor.attackParam->get(), 1.0e-6);
    EXPECT_NEAR (in.levelSlider().getValue(), (double) processor.levelParam->get(), 1.0e-6);
    EXPECT_NEAR (in.releaseSlider().getValue(), (double) processor.releaseParam->get(), 1.0e-6);
    EXPECT_EQ (in.enableButton().getToggleState(), processor.enableParam->get());
    EXPECT_EQ (in.flipButton().getToggleState(), processor.flipParam->get());
}
