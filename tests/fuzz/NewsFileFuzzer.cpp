// Fuzz target: the news file as the maker's server sends it, any bytes, read at a fixed moment.
// Beside the sanitizers' checks (and libFuzzer's, for a parse that hangs), a record it gives must keep
// the reader's promises: the moment lies inside the window that the record's own texts name, the
// window's ends belong to it and the moments just outside do not, and the dialog's size is the
// decimal number of its attribute text, held to an int.

#include "NewsReader.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace
{
// The seeds publish their banners around this moment: 2024-06-01 12:00:00 UTC.
constexpr juce::int64 now = 1717243200000;

void expect (bool condition)
{
    if (! condition)
        std::abort();
}

// The attribute text as a number: its digits read by the framework in 64 bits, where a number of up
// to 18 digits can't overflow, and held to an int.
int expectedSize (const juce::String& text)
{
    const auto trimmed = text.trimStart();
    const bool negative = trimmed.startsWithChar ('-');
    const auto withoutSign = trimmed.substring (negative || trimmed.startsWithChar ('+') ? 1 : 0);
    const auto digits = withoutSign.initialSectionContainingOnly ("0123456789").trimCharactersAtStart ("0");
    const auto magnitude = digits.length() > 18 ? std::numeric_limits<juce::int64>::max() : digits.getLargeIntValue();

    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(), (juce::int64) std::numeric_limits<int>::max(),
                               negative ? -magnitude : magnitude);
}

const juce::XmlElement* firstChildNamed (const juce::XmlElement& root, const char* name)
{
    for (const auto* child : root.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (name))
            return child;

    return nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto record = NewsReader::readNewsFile (data, size, now);

    if (record == nullptr)
        return 0;

    const auto start = juce::Time::fromISO8601 (record->publishStart).toMilliseconds();
    const auto end = juce::Time::fromISO8601 (record->publishEnd).toMilliseconds();
    expect (start <= now && now <= end);

    for (const auto moment : { start, end })
        expect (NewsReader::readNewsFile (data, size, moment) != nullptr);

    for (const auto moment : { start - 1, end + 1 })
        expect (NewsReader::readNewsFile (data, size, moment) == nullptr);

    // The reader accepted the text, so the framework parses it too, to the same dialog element.
    const auto root = juce::XmlDocument::parse (juce::String::createStringFromData (data, (int) size));
    expect (root != nullptr);
    const auto* dialog = firstChildNamed (*root, "dialog");
    expect (dialog != nullptr);
    expect (record->width == expectedSize (dialog->getStringAttribute ("width")));
    expect (record->height == expectedSize (dialog->getStringAttribute ("height")));
    expect (! record->image.isValid());
    return 0;
}
