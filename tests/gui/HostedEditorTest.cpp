#include "HostedEditorWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;
const juce::Point<int> windowPlace { 40, 60 };

// Plays audio through the instance on a thread of its own, as a DAW's audio thread does while its
// user opens and closes the plug-in's window: a steady signal in blocks paced at about their real
// duration, with a note held in every other block.
class AudioPump
{
public:
    explicit AudioPump (juce::AudioPluginInstance& p) : plugin (p), thread ([this] { run(); }) {}
    ~AudioPump() { stop(); }

    void stop()
    {
        running = false;

        if (thread.joinable())
            thread.join();
    }

    int getNoteBlocks() const { return noteBlocks; }
    int getNoteBlocksHeard() const { return noteBlocksHeard; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (int block = 0; running; ++block)
        {
            const bool noteHeld = block % 2 == 0;

            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.5f, blockSize);

            midi.clear();
            midi.addEvent (noteHeld ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, 60),
                           0);
            plugin.processBlock (buffer, midi);

            if (noteHeld)
            {
                ++noteBlocks;
                noteBlocksHeard += buffer.getMagnitude (0, blockSize) > 0.0f ? 1 : 0;
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> running { true };
    int noteBlocks = 0;
    int noteBlocksHeard = 0;
    std::thread thread;
};

// The built VST3 module in JUCE's own host, with its editor opened in a window on the screen.
class HostedEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, BUILT_VST3_BUNDLE);
        ASSERT_EQ (found.size(), 1);

        juce::String error;
        plugin = format.createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);
        ASSERT_NE (plugin, nullptr) << error;
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    // The host's message loop: it carries the plug-in's timer, painting and parameter changes too,
    // since the plug-in runs its events on the run loop that the host lends it.
    static void letTheLoopRun (int milliseconds) { juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds); }

    juce::AudioProcessorParameter* parameterNamed (const juce::String& name) const
    {
        for (auto* parameter : plugin->getParameters())
            if (parameter->getName (100) == name)
                return parameter;

        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostedEditor, OpensAndClosesTwentyTimesWhileAudioPlays)
{
    AudioPump audio (*plugin);

    for (int time = 0; time < 20; ++time)
    {
        const HostedEditorWindow window (*plugin, windowPlace);
        letTheLoopRun (100);
        ASSERT_EQ (window.getEditorArea().getWidth(), 570) << "opening " << time + 1;
    }

    EXPECT_EQ (plugin->getActiveEditor(), nullptr);
    audio.stop();

    // The gate kept opening for the notes all along.
    EXPECT_GT (audio.getNoteBlocks(), 0);
    EXPECT_EQ (audio.getNoteBlocksHeard(), audio.getNoteBlocks());
}
} // namespace
