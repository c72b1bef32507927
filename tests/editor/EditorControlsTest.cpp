/*
 * Drives the editor's controls with synthetic mouse events and its own callbacks, then checks the
 * parameter values and the begin, value and end events the HostRecorder collected. host.take()
 * hands over the events gathered so far and empties the list, so a test calls it once to drop
 * setup events before the step it checks. The EditorTest fixture supplies the processor, the host
 * recorder and the editor. inside() reaches the editor's private controls.
 */
#include "EditorFixture.h"

// The knobs and switches write their parameters inside change gestures; the logo and the badge
// write nothing. A control finds its parameter by name, at every call.

namespace
{
using Event = HostRecorder::Event;
// An Event holds a kind, a parameter index and a value; begin and end events always carry 0.
constexpr auto begin = HostRecorder::begin, value = HostRecorder::value, end = HostRecorder::end;
// The host's indices of the parameters, in the same order the editor stacks its controls.
constexpr int enableIndex = 0, flipIndex = 1, attackIndex = 2, levelIndex = 3, releaseIndex = 4;

// A drag across a knob: down, then moves of the given pixels right and up, then up.
void drag (juce::Slider& knob, std::initializer_list<juce::Point<float>> moves)
{
    // The moves are offsets from this point, the knob's centre, not steps from the previous move.
    // y is negated because screen y grows downward, so a positive y means up.
    const juce::Point<float> start { 43.0f, 43.0f };
    const auto leftButton = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    knob.mouseDown (mouseEventOn (knob, start, start, leftButton));

    for (auto move : moves)
        knob.mouseDrag (mouseEventOn (knob, start + juce::Point<float> (move.x, -move.y), start, leftButton, 1, true));

    // The release is at the start point, yet the knob keeps the value of its last move; only the
    // move events set it.
    knob.mouseUp (mouseEventOn (knob, start, start, {}, 1, true));
}

// The parameter's own snapping of a value to its steps of 0.001.
float snapped (juce::AudioParameterFloat& parameter, float v) { return parameter.convertFrom0to1 (parameter.convertTo0to1 (v)); }

} // namespace

TEST_F (EditorTest, AKnobDragIsOneGestureAroundItsValueChanges)
{
    openEditor();
    auto& in = inside();

    const struct
    {
        juce::Slider& knob;
        int index;
        juce::AudioParameterFloat& parameter;
    } knobs[] = {
        { in.attackSlider(), attackIndex, *processor.attackParam },
        { in.levelSlider(), levelIndex, *processor.levelParam },
        { in.releaseSlider(), releaseIndex, *processor.releaseParam },
    };

    for (const auto& k : knobs)
    {
        SCOPED_TRACE (k.knob.getName());
        // The second { 20, 0 } repeats the position of the first, so these four moves reach three
        // distinct positions.
        drag (k.knob, { { 10.0f, 0.0f }, { 20.0f, 0.0f }, { 20.0f, 0.0f }, { 20.0f, 20.0f } });

        const auto events = host.take();
        ASSERT_GE (events.size(), 4u);
        EXPECT_EQ (events.front(), (Event { begin, k.index, 0.0f }));
        EXPECT_EQ (events.back(), (Event { end, k.index, 0.0f }));

        // One value per new knob position: the move that leaves the knob where it was sends none.
        const auto values = std::count_if (events.begin(), events.end(), [] (const Event& e) { return e.kind == value; });
        // Every event between the first and the last is a value event.
        EXPECT_EQ (values, (long) events.size() - 2);
        EXPECT_EQ (values, 3);
        EXPECT_EQ (k.parameter.get(), snapped (k.parameter, (float) k.knob.getValue()));
    }
}

TEST_F (EditorTest, ADragOfAHundredPixelsRightOrUpMovesAKnobHalfItsRange)
{
    openEditor();
    auto& knob = inside().attackSlider();

    for (auto move : { juce::Point<float> (100.0f, 0.0f), juce::Point<float> (0.0f, 100.0f) })
    {
        knob.setValue (0.0, juce::dontSendNotification);
        drag (knob, { move });
        EXPECT_DOUBLE_EQ (knob.getValue(), 0.5);
        EXPECT_FLOAT_EQ (processor.attackParam->get(), 0.5f);
    }
}

TEST_F (EditorTest, AKnobValueReachesItsParameterSnappedToTheParametersSteps)
{
    openEditor();
    // A synchronous notification makes the editor's slider listener write the parameter before the
    // next line reads it.
    inside().attackSlider().setValue (0.123, juce::sendNotificationSync);
    EXPECT_EQ (processor.attackParam->get(), snapped (*processor.attackParam, 0.123f));

    // The same value again, however it rounds, tells the host nothing.
    host.take();
    // Calling the listener again with an unchanged knob must not send a value, even if the knob's
    // double and the parameter's snapped float differ.
    editor->sliderValueChanged (&inside().attackSlider());
    EXPECT_TRUE (host.take().empty());
}

TEST_F (EditorTest, ADoubleClickOrAnAltClickSetsAKnobToItsRestingValue)
{
    openEditor();
    auto& in = inside();
    const juce::Point<float> centre { 43.0f, 43.0f };

    // Level's knob is skewed: half its length stands for 0.9.
    EXPECT_NEAR (in.levelSlider().proportionOfLengthToValue (0.5), 0.9, 1e-9);

    *processor.attackParam = 0.4f;
    *processor.levelParam = 0.2f;
    // The tick runs between the parameter change and the clicks, as it would between automation
    // and a user's click.
    editor->timerCallback();
    in.attackSlider().mouseDoubleClick (mouseEventOn (in.attackSlider(), centre, centre, {}, 2));
    in.levelSlider().mouseDown (mouseEventOn (in.levelSlider(), centre, centre, juce::ModifierKeys::altModifier));

    // The resting values are 0 for attack and 1 for level.
    EXPECT_EQ (processor.attackParam->get(), 0.0f);
    EXPECT_EQ (processor.levelParam->get(), 1.0f);
}

TEST_F (EditorTest, ASwitchClickIsAGestureOfItsOwnEvenWhenTheParameterAlreadyAgrees)
{
    openEditor();
    auto& in = inside();
    // After this tick the switches match the defaults: Enable on, Flip off.
    editor->timerCallback();

    click (in.enableButton());
    EXPECT_FALSE (processor.enableParam->get());
    EXPECT_EQ (host.take(),
               (std::vector<Event> { { begin, enableIndex, 0.0f }, { value, enableIndex, 0.0f }, { end, enableIndex, 0.0f } }));

    click (in.flipButton());
    EXPECT_TRUE (processor.flipParam->get());
    EXPECT_EQ (host.take(),
               (std::vector<Event> { { begin, flipIndex, 0.0f }, { value, flipIndex, 1.0f }, { end, flipIndex, 0.0f } }));

    // Automation turned Flip off since the last tick, while the switch still shows it on.
    processor.flipParam->setValueNotifyingHost (0.0f);
    host.take();
    click (in.flipButton());
    // The click turns the switch off, which the parameter already is, so the gesture has no value
    // event but still a begin and an end.
    EXPECT_EQ (host.take(), (std::vector<Event> { { begin, flipIndex, 0.0f }, { end, flipIndex, 0.0f } }));
}

TEST_F (EditorTest, TheLogoAndTheBadgeWriteNoParameter)
{
    processor.updateAvailable = true;
    showEditor();
    editor->timerCallback();
    // Drops the events from opening and ticking, so only the two clicks are checked.
    host.take();

    click (inside().logoButton());
    click (inside().notificationButton());

    EXPECT_TRUE (host.take().empty());
    // Both switches still hold their default values.
    EXPECT_TRUE (processor.enableParam->get());
    EXPECT_FALSE (processor.flipParam->get());
}

TEST_F (EditorTest, FindsAParameterByTheControlsNameAndClassOnly)
{
    openEditor();

    const struct
    {
        const char* name;
        juce::AudioProcessorParameter* asFloat;
        juce::AudioProcessorParameter* asBool;
    } cases[] = {
        { "Attack", processor.attackParam, nullptr },
        { "Level", processor.levelParam, nullptr },
        { "Release", processor.releaseParam, nullptr },
        { "Enable", nullptr, processor.enableParam },
        { "Flip", nullptr, processor.flipParam },
        { "attack", nullptr, nullptr },
        { "dbAttack", nullptr, nullptr },
        { "", nullptr, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A plain component carrying the name is enough, so the lookup does not care what kind of
        // control asks. The names must match exactly, and the parameter's type decides which of
        // the two finders returns it.
        juce::Component control (c.name);
        EXPECT_EQ (editor->findFloatParameter (control), c.asFloat);
        EXPECT_EQ (editor->findBoolParameter (control), c.asBool);
    }
}

TEST_F (EditorTest, AKnobNamedAfterNoFloatParameterWritesNothing)
{
    openEditor();
    auto& knob = inside().attackSlider();

    for (auto* name : { "Enable", "Nothing" })
    {
        // "Enable" names a bool parameter and "Nothing" names none; in both cases the float lookup
        // fails, so the drag writes nothing and attack stays at 0.
        knob.setName (name);
        drag (knob, { { 50.0f, 0.0f } });
        EXPECT_TRUE (host.take().empty()) << name;
    }

    EXPECT_EQ (processor.attackParam->get(), 0.0f);
}

TEST_F (EditorTest, AProcessorWithoutLevelGetsAWindowWithoutTheLevelKnob)
{
    // Built with false, the processor has no level parameter. The level knob is then never added,
    // and the later children move down one index.
    ProcessorWithOwnParameters without (false);
    without.addListener (&host);
    std::unique_ptr<juce::AudioProcessorEditor> window (without.createEditor());
    SorvaneAudioProcessorEditorTestAccess in (dynamic_cast<SorvaneAudioProcessorEditor&> (*window));

    EXPECT_EQ (in.levelSlider().getParentComponent(), nullptr);
    EXPECT_EQ (window->getIndexOfChildComponent (&in.enableButton()), 0);
    EXPECT_EQ (window->getIndexOfChildComponent (&in.attackSlider()), 2);
    EXPECT_EQ (window->getIndexOfChildComponent (&in.releaseSlider()), 3);

    drag (in.attackSlider(), { { 100.0f, 0.0f } });
    // The remaining knobs and switches still find their parameters by name in the smaller
    // processor.
    EXPECT_FLOAT_EQ (without.attackParam->get(), 0.5f);
    click (in.flipButton());
    EXPECT_TRUE (without.flipParam->get());
    without.removeListener (&host);
}

TEST_F (EditorTest, StacksTheChildrenInTheOrderOfTheParametersThenTheButtons)
{
    openEditor();
    auto& in = inside();
    const juce::Component* expected[] = { &in.enableButton(),  &in.flipButton(), &in.attackSlider(), &in.levelSlider(),
                                          &in.releaseSlider(), &in.logoButton(), &in.bannerButton(), &in.notificationButton() };

    // The five parameter controls come first, then the logo, the banner and the badge.
    ASSERT_EQ (editor->getNumChildComponents(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (editor->getChildComponent (i), expected[i]) << i;
}
