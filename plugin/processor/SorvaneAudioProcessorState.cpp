#include "ParameterAssignment.h"
#include "SorvaneAudioProcessor.h"

#include <cmath>

// The saved state is the five parameter values as attributes of one XML element inside JUCE's
// binary XML wrapper. Hosts keep it in projects and presets, so its bytes must not change.

namespace
{
const char* const stateTag = "MYPLUGINSETTINGS";

void restoreSwitch (juce::AudioParameterBool& parameter, const juce::XmlElement& xml, const char* name)
{
    const double number = xml.getDoubleAttribute (name, parameter.get() ? 1.0 : 0.0);
    parameter = (number != 0.0); // not-a-number counts as on
}

void restoreUnitValue (juce::AudioParameterFloat& parameter, const juce::XmlElement& xml, const char* name)
{
    const auto value = (float) xml.getDoubleAttribute (name, (double) parameter.get());

    // Not-a-number would slip past the parameter's snapping and clamping and poison the gate.
    if (! std::isnan (value))
        assignNotifyingHost (parameter, value);
}
} // namespace

void SorvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml (stateTag);
    xml.setAttribute ("dbEnable", enableParam->get() ? 1 : 0);
    xml.setAttribute ("dbFlip", flipParam->get() ? 1 : 0);
    xml.setAttribute ("dbAttack", (double) attackParam->get());
    xml.setAttribute ("dbLevel", (double) levelParam->get());
    xml.setAttribute ("dbRelease", (double) releaseParam->get());
    copyXmlToBinary (xml, destData);
}

void SorvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (stateTag))
        return;

    restoreSwitch (*enableParam, *xml, "dbEnable");
    restoreSwitch (*flipParam, *xml, "dbFlip");
    restoreUnitValue (*attackParam, *xml, "dbAttack");
    restoreUnitValue (*levelParam, *xml, "dbLevel");
    restoreUnitValue (*releaseParam, *xml, "dbRelease");
}
