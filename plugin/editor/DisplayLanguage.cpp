#include "DisplayLanguage.h"

#include <cstdlib>

namespace
{
std::function<juce::String()>& testSource()
{
    static std::function<juce::String()> source;
    return source;
}

juce::String environment (const char* name)
{
    const char* value = std::getenv (name);
    return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
}

// The locale that the user's messages are shown in, by POSIX precedence, and ahead of it the first
// entry of the user's list of preferred languages, which gettext also honours unless messages are
// in the C locale.
juce::String preferredLocaleName()
{
    juce::String messages;

    for (auto* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if ((messages = environment (name)).isNotEmpty())
            break;

    const auto firstPreferred = environment ("LANGUAGE").upToFirstOccurrenceOf (":", false, false);

    if (firstPreferred.isNotEmpty() && messages.isNotEmpty() && messages != "C" && messages != "POSIX")
        return firstPreferred;

    return messages;
}
} // namespace

DisplayLanguage::Language DisplayLanguage::current()
{
    const auto language = tag();

    if (language.startsWith ("ja"))
        return japanese;

    if (language.startsWith ("zh"))
        return chinese;

    return english;
}

// JUCE 7's Linux backend answers with the locale's English names ("Japanese-Japan"), so the tag is
// read from the locale's own name instead, as the framework reports it elsewhere ("ja-JP").
juce::String DisplayLanguage::tag()
{
    if (testSource())
        return testSource()();

    return tagFromLocaleName (preferredLocaleName());
}

void DisplayLanguage::setSourceForTesting (std::function<juce::String()> source) { testSource() = std::move (source); }

juce::String DisplayLanguage::tagFromLocaleName (const juce::String& localeName)
{
    // language[_territory][.codeset][@modifier]
    const auto withoutModifier = localeName.upToFirstOccurrenceOf ("@", false, false);
    const auto name = withoutModifier.upToFirstOccurrenceOf (".", false, false);
    const auto language = name.upToFirstOccurrenceOf ("_", false, false);
    const auto territory = name.fromFirstOccurrenceOf ("_", false, false);

    if (language.isEmpty() || language == "C" || language == "POSIX")
        return "en";

    return territory.isEmpty() ? language : language + "-" + territory;
}
