#include "ParameterAssignment.h"
#include "SorvaneAudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <string_view>

// The saved state is the five parameter values as attributes of one XML element inside JUCE's
// binary XML wrapper. Hosts keep it in projects and presets, so its bytes must not change.

namespace
{
const char* const stateTag = "MYPLUGINSETTINGS";

// Reads the wrapper as getXmlFromBinary does, then the element as parseXML does with three differences,
// each keeping a damaged or hostile state from crashing or hanging the host inside JUCE 7.0.5's XML
// parser, and none touching a state of ours. Text that isn't UTF-8 is refused: the parser trusts lead
// bytes and reads past the end of text that breaks off inside a character. A document type is
// refused: its entities are expanded recursively without a limit. Only the outer element is read,
// since a state is in its attributes: inside an element the parser recurses once per nested tag,
// and loops for ever on some text after a processing instruction.
std::unique_ptr<juce::XmlElement> parseSavedText (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 binaryXmlMagic = 0x21324356; // the bytes "VC2!"

    if (sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != binaryXmlMagic)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (length <= 0)
        return {};

    // The text ends at its first zero byte, as the parser reads it; so the checks below see all of it.
    const auto* text = static_cast<const char*> (data) + 8;
    const auto size = (int) (std::find (text, text + std::min (sizeInBytes - 8, length), '\0') - text);

    if (! juce::CharPointer_UTF8::isValidString (text, size) ||
        std::string_view (text, (size_t) size).find ("<!DOCTYPE") != std::string_view::npos)
        return {};

    return juce::XmlDocument (juce::String::fromUTF8 (text, size)).getDocumentElement (true);
}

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
    const auto xml = parseSavedText (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (stateTag))
        return;

    restoreSwitch (*enableParam, *xml, "dbEnable");
    restoreSwitch (*flipParam, *xml, "dbFlip");
    restoreUnitValue (*attackParam, *xml, "dbAttack");
    restoreUnitValue (*levelParam, *xml, "dbLevel");
    restoreUnitValue (*releaseParam, *xml, "dbRelease");
}
