#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The user's display language, asked afresh at every use: the window's typeface, the dialogs' texts
// and the news file follow it. Japanese when its tag begins with "ja", Chinese with "zh", else English.
class DisplayLanguage
{
public:
    enum Language
    {
        english,
        japanese,
        chinese
    };

    static Language current();

    // The language tag, language code first and then the region ("ja-JP"); "en" when the system
    // names none.
    static juce::String tag();

    // Makes tag() answer from the given function instead of the system; an empty function restores
    // the system's answer. For tests, on the message thread.
    static void setSourceForTesting (std::function<juce::String()> source);

    // The tag that a POSIX locale name such as "ja_JP.UTF-8" stands for.
    static juce::String tagFromLocaleName (const juce::String& localeName);
};
