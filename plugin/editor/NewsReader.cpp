#include "NewsReader.h"

#include <cstring>
#include <limits>

namespace
{
// Tag names are matched ignoring case, and only among the root's own children.
const juce::XmlElement* firstChildNamed (const juce::XmlElement& root, const juce::String& name)
{
    for (const auto* child : root.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (name))
            return child;

    return nullptr;
}

// Decimal: leading white space and a sign allowed, reading stops at the first other character,
// no digits read as 0. A number too large for an int stays at the largest one of its sign.
int readInteger (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    juce::int64 value = 0;

    for (; *p >= '0' && *p <= '9'; ++p)
        value = juce::jmin (value * 10 + (*p - '0'), (juce::int64) std::numeric_limits<int>::max() + 1);

    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(), (juce::int64) std::numeric_limits<int>::max(),
                               negative ? -value : value);
}

// Reads a picture's bytes front to back as the framework's decoders read their stream: a read past
// the end gives what is left and leaves the reader at the end.
class ByteReader
{
public:
    ByteReader (const void* data, size_t size) : bytes (static_cast<const juce::uint8*> (data)), remaining (size) {}

    // Answers how many bytes there were, and points start at them.
    size_t read (size_t count, const juce::uint8*& start)
    {
        const auto got = juce::jmin (count, remaining);
        start = bytes;
        bytes += got;
        remaining -= got;
        return got;
    }

    bool readAll (size_t count, const juce::uint8*& start) { return read (count, start) == count; }

    int readByte()
    {
        const juce::uint8* b = nullptr;
        return readAll (1, b) ? *b : -1;
    }

private:
    const juce::uint8* bytes;
    size_t remaining;
};

juce::int64 bigEndian16 (const juce::uint8* p) { return (p[0] << 8) | p[1]; }
juce::int64 bigEndian32 (const juce::uint8* p) { return ((juce::int64) p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
juce::int64 littleEndian16 (const juce::uint8* p) { return p[0] | (p[1] << 8); }

// The PNG signature and then the header chunk, which the format requires first.
std::optional<NewsReader::PictureSize> pngSize (const juce::uint8* bytes, size_t size)
{
    const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };

    if (size < 24 || memcmp (bytes, signature, sizeof (signature)) != 0 || memcmp (bytes + 12, "IHDR", 4) != 0)
        return {};

    return NewsReader::PictureSize { bigEndian32 (bytes + 16), bigEndian32 (bytes + 20) };
}

// The markers after the start of image, up to the first frame header. Only a well-formed sequence
// is walked (no stray bytes between segments), so the frame header found is the one the decoder
// takes; a scan before any frame header leaves the size unknown.
std::optional<NewsReader::PictureSize> jpegSize (const juce::uint8* bytes, size_t size)
{
    size_t i = 2;

    for (;;)
    {
        if (i >= size || bytes[i] != 0xff)
            return {};

        while (i < size && bytes[i] == 0xff)
            ++i; // fill bytes

        if (i >= size)
            return {};

        // Restart markers and TEM stand alone; a second start of image, the end of image or the
        // start of a scan before a frame header mean no frame the decoder would take.
        const auto marker = bytes[i++];

        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;

        if (marker == 0x00 || marker == 0xd8 || marker == 0xd9 || marker == 0xda)
            return {};

        if (i + 2 > size)
            return {};

        const auto length = (size_t) bigEndian16 (bytes + i);
        const bool frameHeader = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;

        if (frameHeader)
        {
            // length, precision, height, width, then the components
            if (length < 8 || i + 7 > size)
                return {};

            return NewsReader::PictureSize { bigEndian16 (bytes + i + 5), bigEndian16 (bytes + i + 3) };
        }

        if (length < 2)
            return {};

        i += length;
    }
}

// The framework's GIF decoder makes its picture the size of the first image descriptor, which it
// finds by walking the blocks after the screen descriptor as done here, byte for byte.
std::optional<NewsReader::PictureSize> gifSize (const juce::uint8* bytes, size_t size)
{
    ByteReader in (bytes, size);
    const juce::uint8* p = nullptr;

    if (! in.readAll (6, p) || (memcmp (p, "GIF87a", 6) != 0 && memcmp (p, "GIF89a", 6) != 0))
        return {};

    if (! in.readAll (4, p) || littleEndian16 (p) == 0 || littleEndian16 (p + 2) == 0)
        return {};

    if (! in.readAll (3, p))
        return {};

    if ((p[0] & 0x80) != 0)
        in.read (3 * (size_t) (2 << (p[0] & 7)), p); // the global colour table, cut short or not

    // A data block: its length byte and that many bytes. 0 ends a sequence of blocks, -1 is a
    // block cut short.
    const auto readDataBlock = [&in]
    {
        const auto length = in.readByte();
        const juce::uint8* block = nullptr;

        if (length <= 0)
            return length;

        return in.readAll ((size_t) length, block) ? length : -1;
    };

    for (;;)
    {
        const auto introducer = in.readByte();

        if (introducer < 0 || introducer == ';')
            return {};

        if (introducer == '!')
        {
            const auto label = in.readByte();

            if (label < 0)
                return {};

            if (label == 0xf9 && readDataBlock() < 0)
                continue;

            int length = 0;

            do
                length = readDataBlock();
            while (length > 0);

            if (length < 0)
                return {};

            continue;
        }

        if (introducer != ',')
            continue;

        if (! in.readAll (9, p))
            return {};

        return NewsReader::PictureSize { littleEndian16 (p + 4), littleEndian16 (p + 6) };
    }
}
} // namespace

std::unique_ptr<NewsInfo> NewsReader::readNewsFile (const void* data, size_t size, juce::int64 nowMs)
{
    if (data == nullptr || size > maxNewsFileBytes)
        return {};

    // UTF-8 (a byte-order mark skipped), UTF-16 after its byte-order mark, else Windows-1252.
    const auto text = juce::String::createStringFromData (data, (int) size);

    // A news file has no use for a document type, and the framework's parser expands the entities
    // that one declares recursively and without a limit: an entity defined by itself ends the process.
    if (text.contains ("<!DOCTYPE"))
        return {};

    const auto root = juce::XmlDocument::parse (text);

    if (root == nullptr)
        return {};

    const auto* banner = firstChildNamed (*root, "banner");

    if (banner == nullptr)
        return {};

    auto record = std::make_unique<NewsInfo>();
    record->imageURL = banner->getStringAttribute ("imageURL");
    record->publishStart = banner->getStringAttribute ("publishStart");
    record->publishEnd = banner->getStringAttribute ("publishEnd");

    // Unreadable times count as 1970: an open start, an end long past. Both ends belong to the window.
    const auto start = juce::Time::fromISO8601 (record->publishStart).toMilliseconds();
    const auto end = juce::Time::fromISO8601 (record->publishEnd).toMilliseconds();

    if (nowMs < start || nowMs > end)
        return {};

    const auto* dialog = firstChildNamed (*root, "dialog");

    if (dialog == nullptr)
        return {};

    record->pageURL = dialog->getStringAttribute ("pageURL");
    record->title = dialog->getStringAttribute ("title");
    record->width = readInteger (dialog->getStringAttribute ("width"));
    record->height = readInteger (dialog->getStringAttribute ("height"));
    return record;
}

std::optional<NewsReader::PictureSize> NewsReader::announcedPictureSize (const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);

    // The framework hands no more than 4 bytes to any decoder, and asks the decoders in this order,
    // each recognising its format by these bytes alone.
    if (bytes == nullptr || size <= 4)
        return {};

    if (memcmp (bytes + 1, "PNG", 3) == 0)
        return pngSize (bytes, size);

    if (size >= 24 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
        return jpegSize (bytes, size);

    if (memcmp (bytes, "GIF", 3) == 0)
        return gifSize (bytes, size);

    return {};
}

juce::Image NewsReader::readPicture (const void* data, size_t size)
{
    if (size > maxPictureBytes)
        return {};

    const auto announced = announcedPictureSize (data, size);

    // Divided rather than multiplied: a PNG may announce up to 2^32 - 1 by 2^32 - 1.
    if (! announced || announced->width <= 0 || announced->height <= 0 || announced->width > maxPicturePixels / announced->height)
        return {};

    // A picture without pixels would be valid to the framework, but nothing can scroll through it.
    auto picture = juce::ImageFileFormat::loadFrom (data, size);
    return picture.getWidth() > 0 && picture.getHeight() > 0 ? picture : juce::Image();
}

juce::Rectangle<int> NewsReader::usableDialogBounds (int width, int height, juce::Rectangle<int> usableArea)
{
    width = juce::jmax (width, 320);
    height = juce::jmax (height, 240);

    if (usableArea.isEmpty())
        return { width, height };

    width = juce::jmin (width, usableArea.getWidth());
    height = juce::jmin (height, usableArea.getHeight());
    return usableArea.withSizeKeepingCentre (width, height);
}
