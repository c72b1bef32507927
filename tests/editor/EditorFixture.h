#pragma once

#include "DisplayLanguage.h"
#include "EditorTestAccess.h"
#include "Eventually.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

// What a host hears from the processor: gestures and value changes, in order, from any thread.
struct HostRecorder : public juce::AudioProcessorListener
{
    enum Kind
    {
        begin,
        value,
        end
    };

    struct Event
    {
        Kind kind;
        int index;
        float newValue;

        bool operator== (const Event& other) const
        {
            return kind == other.kind && index == other.index && newValue == other.newValue;
        }
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override
    {
        add ({ value, index, newValue });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { add ({ begin, index, 0.0f }); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { add ({ end, index, 0.0f }); }

    std::vector<Event> take()
    {
        std::lock_guard<std::mutex> lock (mutex);
        return std::exchange (events, {});
    }

private:
    void add (Event e)
    {
        std::lock_guard<std::mutex> lock (mutex);
        events.push_back (e);
    }

    std::mutex mutex;
    std::vector<Event> events;
};

inline std::ostream& operator<< (std::ostream& out, const HostRecorder::Event& e)
{
    const char* kinds[] = { "begin", "value", "end" };
    return out << kinds[e.kind] << " #" << e.index << " " << e.newValue;
}

// Delivers the messages that are waiting, and those that arrive, for the given time: the plug-in
// never runs a modal loop of its own, so tests turn the message loop themselves.
void pumpMessages (int milliseconds);

// A mouse event on a component, in its own coordinates, as the framework would deliver it.
juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position, juce::Point<float> downPosition,
                               juce::ModifierKeys modifiers = {}, int clicks = 1, bool dragged = false);

// A click on a button as a mouse gives it: down and up inside the button.
void click (juce::Button& button);

// The processor with parameters of its own, in a new parameter tree: its float parameters take any
// value exactly, without steps, and Level can be left out of the tree (levelParam then points at
// a parameter that the processor does not offer).
struct ProcessorWithOwnParameters : public SorvaneAudioProcessor
{
    explicit ProcessorWithOwnParameters (bool offerLevel);

    std::unique_ptr<juce::AudioParameterFloat> levelLeftOut;
};

// A processor with its editor. The maker's server of this build is a loopback server that answers
// as the test says (by default 200, no update); the processor's update check has ended before the
// test begins, so the test alone sets updateAvailable. The editor can be put on the screen (the tests
// run against an X server of their own); the typeface and display language that a test changes are
// put back after it.
class EditorTest : public ::testing::Test
{
protected:
    using Reply = LoopbackHttpServer::Reply;

    void SetUp() override;
    void TearDown() override;

    void openEditor();
    void showEditor();
    SorvaneAudioProcessorEditorTestAccess& inside() { return *access; }

    // Changes how the server answers; its threads may be answering meanwhile.
    void setAnswer (std::function<Reply (const LoopbackHttpServer::Request&)> newAnswer);

private:
    Reply answerTo (const LoopbackHttpServer::Request& request);

    std::mutex answerLock;
    std::function<Reply (const LoopbackHttpServer::Request&)> answer = [] (auto&) { return Reply(); };

protected:
    LoopbackHttpServer server { juce::URL (SORVANE_SERVER).getPort(),
                                [this] (auto& request, int) { return answerTo (request); } };
    SorvaneAudioProcessor processor;
    std::unique_ptr<SorvaneAudioProcessorEditor> editor;
    std::unique_ptr<SorvaneAudioProcessorEditorTestAccess> access;
    HostRecorder host;
};
