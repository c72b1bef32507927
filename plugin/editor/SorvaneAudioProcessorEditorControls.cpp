#include "SorvaneAudioProcessorEditor.h"

#include "ParameterAssignment.h"

// What the user does on the panel. A control reaches its parameter by name at every call, so a
// control named after no parameter, or after one of the other class, changes nothing.

namespace
{
template <typename ParameterType>
ParameterType* findParameterNamed (const juce::Array<juce::AudioProcessorParameter*>& parameters, const juce::String& name)
{
    for (auto* parameter : parameters)
        if (parameter->getName (100) == name)
            return dynamic_cast<ParameterType*> (parameter);

    return nullptr;
}
} // namespace

juce::AudioParameterFloat* SorvaneAudioProcessorEditor::findFloatParameter (const juce::Component& component) const
{
    return findParameterNamed<juce::AudioParameterFloat> (processor.getParameters(), component.getName());
}

juce::AudioParameterBool* SorvaneAudioProcessorEditor::findBoolParameter (const juce::Component& component) const
{
    return findParameterNamed<juce::AudioParameterBool> (processor.getParameters(), component.getName());
}

void SorvaneAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    auto* parameter = findFloatParameter (*slider);

    if (parameter == nullptr)
        return;

    if (slider == &attackSlider || slider == &levelSlider || slider == &releaseSlider)
        assignNotifyingHost (*parameter, (float) slider->getValue());
}

void SorvaneAudioProcessorEditor::sliderDragStarted (juce::Slider* slider)
{
    if (auto* parameter = findFloatParameter (*slider))
        parameter->beginChangeGesture();
}

void SorvaneAudioProcessorEditor::sliderDragEnded (juce::Slider* slider)
{
    if (auto* parameter = findFloatParameter (*slider))
        parameter->endChangeGesture();
}

void SorvaneAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == &logoButton || button == &notificationButton)
    {
        showAboutDialog();
        return;
    }

    // A click is a gesture of its own, sent even when the parameter already held the new state.
    auto* parameter = findBoolParameter (*button);

    if (parameter != nullptr && (button == &enableButton || button == &flipButton))
    {
        const bool state = button->getToggleState();
        parameter->beginChangeGesture();
        *parameter = state;
        parameter->endChangeGesture();
    }

    if (button == &bannerButton)
        openNewsPage();
}
