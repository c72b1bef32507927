/*
 * Shared helpers for the editor tests: turning the message loop by hand, building mouse events and
 * clicks on a component, a processor whose parameter tree the test builds, and the fixture that
 * owns a loopback server, the processor and its editor. SetUp waits until the processor's update
 * check has closed its connection, then registers the host recorder. TearDown drops the test
 * access before the editor it refers into, then detaches the recorder and puts back the display
 * language and typeface. Server threads call a reply function that the test can swap under a lock.
 */
#include "EditorFixture.h"

#include <thread>

namespace juce
{
// The framework's own step of its message loop: delivers one message, or answers false when none
// is waiting. Declared here because the plug-in is built without modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

void pumpMessages (int milliseconds)
{
    // The do-while runs at least once, so pumpMessages (0) still delivers every message already
    // waiting.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    do
    {
        // With true, the call returns false instead of blocking when the queue is empty, so this
        // inner loop drains all pending messages and then stops.
        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }
        // Sleeping 1 ms between rounds keeps the loop from spinning while other threads post
        // messages.
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    } while (juce::Time::getMillisecondCounter() < end);
}

juce::MouseEvent mouseEventOn (juce::Component& component, juce::Point<float> position, juce::Point<float> downPosition,
                               juce::ModifierKeys modifiers, int clicks, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    // The component is both the event and the original component, and the down time equals the
    // event time, so a handler sees a press with no time elapsed.
    return juce::MouseEvent (
        juce::Desktop::getInstance().getMainMouseSource(), position, modifiers, juce::MouseInputSource::defaultPressure,
        juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
        juce::MouseInputSource::defaultTiltY, &component, &component, now, downPosition, now, clicks, dragged);
}

void click (juce::Button& button)
{
    // The centre is in the button's own coordinates, so both press and release land inside the
    // button.
    const auto centre = button.getLocalBounds().getCentre().toFloat();
    const auto leftButton = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    juce::Component& component = button; // the button's own handlers are protected
    // Down comes before up at the same point, so the release completes a press that the button has
    // seen.
    component.mouseDown (mouseEventOn (button, centre, centre, leftButton));
    component.mouseUp (mouseEventOn (button, centre, centre, leftButton));
}

ProcessorWithOwnParameters::ProcessorWithOwnParameters (bool offerLevel)
{
    // Every float parameter spans 0 to 1 with no interval and starts at 0, so a test can set any
    // value and read it back exactly.
    const auto unit = [] (const char* id, const char* name)
    {
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                            juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f);
    };

    auto enable = std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "dbEnable", 0 }, "Enable", true);
    auto flip = std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "dbFlip", 0 }, "Flip", false);
    auto attack = unit ("dbAttack", "Attack");
    auto level = unit ("dbLevel", "Level");
    auto release = unit ("dbRelease", "Release");
    // The raw pointers are taken before the unique_ptrs are moved into the tree or into
    // levelLeftOut, which then own the parameters.
    enableParam = enable.get();
    flipParam = flip.get();
    attackParam = attack.get();
    levelParam = level.get();
    releaseParam = release.get();

    juce::AudioProcessorParameterGroup tree;
    // The order of the addChild calls sets the parameter indices that the host recorder reports:
    // enable 0, flip 1, attack 2, then level 3 and release 4, or release 3 when Level is left out.
    tree.addChild (std::move (enable), std::move (flip), std::move (attack));

    if (offerLevel)
        tree.addChild (std::move (level));
    else
        levelLeftOut = std::move (level);

    tree.addChild (std::move (release));
    setParameterTree (std::move (tree));
}

void EditorTest::SetUp()
{
    ASSERT_TRUE (server.isListening());
    // Waiting until the update check's connection has closed keeps that request from mixing with
    // the requests a test counts.
    ASSERT_TRUE (eventually ([this] { return server.connectionsClosedByClients() >= 1; })) << "the update check never ended";
    // The recorder listens from here on, so it holds only what happens after setup.
    processor.addListener (&host);
}

void EditorTest::TearDown()
{
    // The access object refers into the editor, so it has to go first.
    access.reset();
    editor.reset();
    processor.removeListener (&host);
    // Puts back the language source and default typeface that a test may have changed.
    DisplayLanguage::setSourceForTesting ({});
    juce::Desktop::getInstance().getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ({});
}

void EditorTest::setAnswer (std::function<Reply (const LoopbackHttpServer::Request&)> newAnswer)
{
    // The lock keeps answerTo from reading the function while it is being replaced.
    const std::lock_guard<std::mutex> guard (answerLock);
    answer = std::move (newAnswer);
}

// The answer is taken under the lock and given outside it, so that a slow answer holds up no other.
LoopbackHttpServer::Reply EditorTest::answerTo (const LoopbackHttpServer::Request& request)
{
    std::function<Reply (const LoopbackHttpServer::Request&)> current;
    {
        const std::lock_guard<std::mutex> guard (answerLock);
        current = answer;
    }
    // The local copy stays callable even if setAnswer replaces the function while this request is
    // being answered.
    return current (request);
}

void EditorTest::openEditor()
{
    // The cast yields null if the editor has another type, and the assertion then reports it.
    editor.reset (dynamic_cast<SorvaneAudioProcessorEditor*> (processor.createEditor()));
    ASSERT_NE (editor, nullptr);
    access = std::make_unique<SorvaneAudioProcessorEditorTestAccess> (*editor);
}

void EditorTest::showEditor()
{
    // An editor opened earlier is reused, so a test can prepare it with openEditor first.
    if (editor == nullptr)
        openEditor();

    // The tests run against an X server of their own, so the window really appears and isShowing
    // can hold.
    editor->addToDesktop (0);
    editor->setVisible (true);
    ASSERT_TRUE (editor->isShowing());
}
