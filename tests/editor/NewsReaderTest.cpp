/*
 * Tests the static NewsReader functions directly on bytes. readNewsFile takes a length and an
 * explicit current time, and returns null unless the root's first banner is published at that time
 * and the root has a dialog child. readPicture decodes only PNG, JPEG or GIF within byte and size
 * limits, and announcedPictureSize reads the size a header claims. usableDialogBounds fits a
 * dialog into a screen area. A fixed "now" makes the publish checks independent of the clock.
 */
#include "NewsReader.h"
#include "NewsFixture.h"

#include <limits>

// The news file and the banner picture as bytes from the network: what makes a published banner,
// and what is refused before anything is decoded.

namespace
{
const auto now = juce::Time::fromISO8601 ("2024-06-01T12:00:00Z").toMilliseconds();

std::unique_ptr<NewsInfo> read (const juce::String& text, juce::int64 at = now)
{
    // Passes the UTF-8 bytes with their length rather than relying on a terminating NUL.
    return NewsReader::readNewsFile (text.toRawUTF8(), text.getNumBytesAsUTF8(), at);
}

std::unique_ptr<NewsInfo> read (const juce::MemoryBlock& bytes)
{
    return NewsReader::readNewsFile (bytes.getData(), bytes.getSize(), now);
}

juce::String banner (const juce::String& attributes)
{
    // A banner with only an image URL; each test appends its own publish attributes.
    return "<banner imageURL=\"http://127.0.0.1/b.png\" " + attributes + "/>";
}

juce::String window (const juce::String& start, const juce::String& end)
{
    return banner ("publishStart=\"" + start + "\" publishEnd=\"" + end + "\"");
}

juce::Image picture (const juce::MemoryBlock& bytes) { return NewsReader::readPicture (bytes.getData(), bytes.getSize()); }

std::optional<NewsReader::PictureSize> announced (const juce::MemoryBlock& bytes)
{
    return NewsReader::announcedPictureSize (bytes.getData(), bytes.getSize());
}

// Writes the low `length` bytes of value, most significant first; for example, 100000 written in 4
// bytes becomes 00 01 86 A0.
void putBigEndian (juce::MemoryBlock& bytes, size_t at, juce::uint32 value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes[at + (size_t) i] = (char) ((value >> (8 * (length - 1 - i))) & 0xff);
}

// Where the first frame header (FF C0, baseline) of a JPEG lies.
size_t frameHeaderOf (const juce::MemoryBlock& jpeg)
{
    // Starts after the two-byte start marker, and returns 0 when no frame header exists, which the
    // test asserts against.
    for (size_t i = 2; i + 1 < jpeg.getSize(); ++i)
        if ((juce::uint8) jpeg[i] == 0xff && (juce::uint8) jpeg[i + 1] == 0xc0)
            return i;
    return 0;
}
} // namespace

TEST (NewsReader, ReadsTheBannerAndTheDialogOfAPublishedNewsFile)
{
    // The publish fields are kept as the text given, the numeric entity in the title is decoded,
    // and no picture is loaded at this stage.
    const auto record = read (
        newsFile (window ("2024-01-01T00:00:00Z", "2024-12-31T23:59:59Z"),
                  "<dialog pageURL=\"http://127.0.0.1/news.html\" title=\"Caf&#233; news\" width=\"640\" height=\"480\"/>"));
    ASSERT_NE (record, nullptr);
    EXPECT_EQ (record->imageURL, "http://127.0.0.1/b.png");
    EXPECT_EQ (record->publishStart, "2024-01-01T00:00:00Z");
    EXPECT_EQ (record->publishEnd, "2024-12-31T23:59:59Z");
    EXPECT_EQ (record->pageURL, "http://127.0.0.1/news.html");
    EXPECT_EQ (record->title, juce::String::fromUTF8 ("Caf\xc3\xa9 news"));
    EXPECT_EQ (record->width, 640);
    EXPECT_EQ (record->height, 480);
    EXPECT_FALSE (record->image.isValid());
}

// Tag names match in any capitals, and the root's name is free. A missing or unreadable start
// leaves the window open at its start, while an end is required and an unreadable end counts as
// past. Both ends are inclusive, only the root's first banner counts, and both elements must be
// direct children of the root.
TEST (NewsReader, PublishesOnlyABannerOfTheRootWithADialogWithinItsWindow)
{
    const auto start = juce::Time::fromISO8601 ("2024-06-01T00:00:00Z").toMilliseconds();
    const auto end = juce::Time::fromISO8601 ("2024-06-30T00:00:00Z").toMilliseconds();
    const auto june = window ("2024-06-01T00:00:00Z", "2024-06-30T00:00:00Z");
    const auto dialog = newsDialog();

    const struct
    {
        const char* what;
        juce::String text;
        juce::int64 at;
        bool published;
    } cases[] = {
        { "tag names in other capitals", "<news>" + june.replace ("<banner", "<Banner") + "<DIALOG/></news>", now, true },
        { "any root tag", "<whatever>" + june + dialog + "</whatever>", now, true },
        { "no start and an end to come", newsFile (banner ("publishEnd=\"2999-01-01\""), dialog), now, true },
        { "no end", newsFile (banner ("publishStart=\"2000-01-01\""), dialog), now, false },
        { "an unreadable end", newsFile (window ("2000-01-01", "next week"), dialog), now, false },
        { "a space for T in the start: an open start", newsFile (window ("2024-07-01 00:00:00", "2999-01-01"), dialog), now,
          true },
        { "a space for T in the end: an end long past", newsFile (window ("2000-01-01", "2999-01-01 00:00:00"), dialog), now,
          false },
        { "now at the start", newsFile (june, dialog), start, true },
        { "now at the end", newsFile (june, dialog), end, true },
        { "now just before the start", newsFile (june, dialog), start - 1, false },
        { "now just after the end", newsFile (june, dialog), end + 1, false },
        { "the first of two banners counts", newsFile (window ("2000-01-01", "2001-01-01") + june, dialog), now, false },
        { "a banner inside another element", "<news><group>" + june + "</group>" + dialog + "</news>", now, false },
        { "a dialog inside another element", "<news>" + june + "<group>" + dialog + "</group></news>", now, false },
        { "no banner", newsFile ({}, dialog), now, false },
        { "no dialog", newsFile (june, {}), now, false },
        { "not XML", "banner=now dialog=now", now, false },
        { "nothing", {}, now, false },
        { "an error page", "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>", now, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (read (c.text, c.at) != nullptr, c.published) << c.what;
}

TEST (NewsReader, ReadsAttributesByTheirExactNames)
{
    // Date-only values with no time part, read as a publish window around "now".
    const auto june = "publishStart=\"2024-06-01\" publishEnd=\"2024-06-30\"";

    // Attribute names are matched with their capitals, so ImageURL and PageURL read as empty, but
    // the record is still published.
    const auto record = read (newsFile ("<banner ImageURL=\"http://127.0.0.1/b.png\" " + juce::String (june) + "/>",
                                        "<dialog PageURL=\"http://127.0.0.1/\" title=\"t\"/>"));
    ASSERT_NE (record, nullptr);
    EXPECT_EQ (record->imageURL, "");
    EXPECT_EQ (record->pageURL, "");

    // A second banner is ignored even though the first one could be read.
    const auto first = read (newsFile (banner (june) + "<banner imageURL=\"http://127.0.0.1/second.png\"/>", newsDialog()));
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->imageURL, "http://127.0.0.1/b.png");
}

// Digits are read after leading whitespace and a sign, stopping at the first other character and
// clamping to the int range. "0x20" therefore stops at x and gives 0, and a missing attribute
// gives 0.
TEST (NewsReader, ReadsTheDialogSizeAsDecimalIntegers)
{
    const struct
    {
        const char* attribute;
        int value;
    } cases[] = {
        { nullptr, 0 },
        { "640", 640 },
        { "640px", 640 },
        { " \t+12", 12 },
        { "-5", -5 },
        { "wide", 0 },
        { "", 0 },
        { "0x20", 0 },
        { "99999999999", std::numeric_limits<int>::max() },
        { "-99999999999", std::numeric_limits<int>::min() },
    };

    for (const auto& c : cases)
    {
        const auto attributes = c.attribute == nullptr
                                    ? juce::String()
                                    : "width=\"" + juce::String (c.attribute) + "\" height=\"" + c.attribute + "\"";
        const auto record = read (newsFile (window ("2000-01-01", "2999-01-01"), "<dialog " + attributes + "/>"));
        ASSERT_NE (record, nullptr) << c.attribute;
        EXPECT_EQ (record->width, c.value) << c.attribute;
        EXPECT_EQ (record->height, c.value) << c.attribute;
    }
}

TEST (NewsReader, ReadsTheFileAsUtf8AfterAByteOrderMarkAsUtf16OrAsWindows1252)
{
    const auto titled = [] (const juce::String& title)
    { return newsFile (window ("2000-01-01", "2999-01-01"), "<dialog title=\"" + title + "\"/>"); };
    const auto japanese = juce::String::fromUTF8 ("\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9");

    juce::MemoryOutputStream utf8;
    utf8.write ("\xef\xbb\xbf", 3);
    utf8 << titled (japanese);

    juce::MemoryOutputStream utf16;
    const auto text = titled (japanese);
    // writeShort writes little-endian, so the mark comes out as FF FE, and each character, all
    // within 16 bits here, becomes one unit.
    utf16.writeShort ((short) 0xfeff);
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        utf16.writeShort ((short) p.getAndAdvance());

    juce::MemoryOutputStream windows1252;
    // Splits the file around a "@" placeholder so that a raw 0xE9 byte, which is invalid as UTF-8,
    // can be put in its place.
    const auto [before, after] = std::make_pair (titled ("@").upToFirstOccurrenceOf ("@", false, false),
                                                 titled ("@").fromFirstOccurrenceOf ("@", false, false));
    windows1252 << before;
    windows1252.write ("Caf\xe9", 4);
    windows1252 << after;

    const std::pair<juce::MemoryBlock, juce::String> cases[] = {
        { utf8.getMemoryBlock(), japanese },
        { utf16.getMemoryBlock(), japanese },
        { windows1252.getMemoryBlock(), juce::String::fromUTF8 ("Caf\xc3\xa9") },
    };

    for (const auto& [bytes, title] : cases)
    {
        const auto record = read (bytes);
        ASSERT_NE (record, nullptr) << title;
        EXPECT_EQ (record->title, title);
    }
}

TEST (NewsReader, RefusesANewsFileLargerThanOneMebibyte)
{
    auto text = newsFile (window ("2000-01-01", "2999-01-01"), newsDialog());
    // 7 is the length of "<!--" plus "-->", so the file comes to exactly maxNewsFileBytes; one
    // more byte is refused.
    const auto padding = (int) NewsReader::maxNewsFileBytes - text.length() - 7;
    text << "<!--" << juce::String::repeatedString ("x", padding) << "-->";
    ASSERT_EQ (text.getNumBytesAsUTF8(), NewsReader::maxNewsFileBytes);

    EXPECT_NE (read (text), nullptr);
    EXPECT_EQ (read (text + " "), nullptr);
}

TEST (NewsReader, SurvivesNewsFilesThatStopTheFrameworksParser)
{
    const auto published = [] (const juce::String& root)
    { return "<news>" + root + window ("2000-01-01", "2999-01-01") + newsDialog() + "</news>"; };

    // 13 is the bytes of "<news>" and "</news>", and each "<a>" takes 3, so the text stays within
    // the limit with none of the inner elements closed.
    const auto nested =
        "<news>" + juce::String::repeatedString ("<a>", ((int) NewsReader::maxNewsFileBytes - 13) / 3) + "</news>";
    ASSERT_LE (nested.getNumBytesAsUTF8(), NewsReader::maxNewsFileBytes);

    const struct
    {
        const char* what;
        juce::String text;
        bool published;
    } cases[] = {
        { "an instruction before text", published ("<?note?>text"), true },
        { "an entity defined by itself", "<!DOCTYPE news [<!ENTITY e \"&xe;\">]>" + published ("&e;"), false },
        { "a mebibyte of nested elements", nested, false },
        { "a byte-order mark alone", juce::String::fromUTF8 ("\xef\xbb\xbf"), false },
    };

    // The reader must return rather than crash. Only the file with a processing instruction before
    // text is published.
    for (const auto& c : cases)
        EXPECT_EQ (read (c.text) != nullptr, c.published) << c.what;
}

TEST (NewsReader, DecodesNoPictureFromDamagedData)
{
    // A bit changed in the PNG's compressed rows, and a GIF whose codes claim to be 14 bits wide.
    auto png = pngOf (codedPicture (300, 20));
    // Flips one bit at offset 60, inside the compressed data according to the comment above.
    png[60] = (char) (png[60] ^ 0x40);
    auto gif = gifOnePixel();
    gif[29] = 13;

    for (const auto& bytes : { png, gif })
        EXPECT_FALSE (picture (bytes).isValid());
}

TEST (NewsReader, DecodesPngJpegAndGifPicturesButNoOtherFormat)
{
    const auto coded = codedPicture (300, 20);
    auto gifWithTransparency = gifOnePixel();
    const juce::uint8 graphicControl[] = { 0x21, 0xf9, 4, 1, 0, 0, 1, 0 }; // colour 1 transparent
    // The graphic control block is spliced into the hand-made GIF before its image.
    gifWithTransparency.insert (graphicControl, sizeof (graphicControl), 19);

    const struct
    {
        const char* what;
        juce::MemoryBlock bytes;
        int width, height;
    } cases[] = {
        { "PNG", pngOf (coded), 300, 20 },
        { "JPEG", jpegOf (coded), 300, 20 },
        { "GIF", gifOnePixel(), 1, 1 },
        { "GIF with a graphic control block", gifWithTransparency, 1, 1 },
        { "BMP", juce::MemoryBlock ("BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30), 0, 0 },
        { "text", juce::MemoryBlock ("no picture at all", 17), 0, 0 },
        { "a PNG's first 4 bytes", juce::MemoryBlock (pngOf (coded).getData(), 4), 0, 0 },
        { "nothing", juce::MemoryBlock(), 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto decoded = picture (c.bytes);
        // A picture is valid exactly when a width is expected, and any refused format yields an
        // empty 0 × 0 image.
        EXPECT_EQ (decoded.isValid(), c.width > 0) << c.what;
        EXPECT_EQ (decoded.getWidth(), c.width) << c.what;
        EXPECT_EQ (decoded.getHeight(), c.height) << c.what;
    }

    EXPECT_EQ (picture (gifOnePixel()).getPixelAt (0, 0), juce::Colour (0xffff0000));
}

TEST (NewsReader, DecodesNoPictureWhoseHeaderAnnouncesTooManyPixels)
{
    auto png = pngOf (codedPicture (40, 30));
    // Bytes 16 and 20 of a PNG hold the width and height in the header chunk, big-endian.
    putBigEndian (png, 16, 100000, 4);
    putBigEndian (png, 20, 100000, 4);
    auto widestPng = png;
    // The announced size is an int64, so the largest 32-bit value comes back unchanged.
    putBigEndian (widestPng, 16, 0xffffffff, 4);
    putBigEndian (widestPng, 20, 0xffffffff, 4);

    auto jpeg = jpegOf (codedPicture (40, 30));
    const auto frame = frameHeaderOf (jpeg);
    ASSERT_GT (frame, 0u);
    EXPECT_EQ (announced (jpeg)->width, 40);
    EXPECT_EQ (announced (jpeg)->height, 30);
    // Offsets 5 and 7 from the frame marker hold the frame's height and width, each in two bytes.
    putBigEndian (jpeg, frame + 5, 60000, 2);
    putBigEndian (jpeg, frame + 7, 60000, 2);

    // The framework's GIF decoder sizes its picture by the image, not by the screen.
    auto gif = gifOnePixel();
    // Bytes 24 to 27 are the image's width and height, low byte first, as gifOf shows; here both
    // become 65535.
    gif[24] = gif[25] = gif[26] = gif[27] = (char) 0xff;
    auto gifWithoutWidth = gifOnePixel();
    // Clearing only the low width byte announces 0 by 1.
    gifWithoutWidth[24] = 0;

    const struct
    {
        const char* what;
        juce::MemoryBlock bytes;
        juce::int64 width, height;
    } cases[] = {
        { "PNG", png, 100000, 100000 },
        { "PNG of the largest size its header can hold", widestPng, 0xffffffff, 0xffffffff },
        { "JPEG", jpeg, 60000, 60000 },
        { "GIF", gif, 65535, 65535 },
        { "GIF of no width", gifWithoutWidth, 0, 1 },
    };

    for (const auto& c : cases)
    {
        const auto size = announced (c.bytes);
        ASSERT_TRUE (size.has_value()) << c.what;
        EXPECT_EQ (size->width, c.width) << c.what;
        EXPECT_EQ (size->height, c.height) << c.what;
        // Even though the header's size was read, decoding still refuses the picture.
        EXPECT_FALSE (picture (c.bytes).isValid()) << c.what;
    }
}

TEST (NewsReader, DecodesAPictureOfAtMost16384By1024Pixels)
{
    // A GIF's image may hold fewer pixels than it announces: the decoder still makes the whole picture.
    const auto gifOf = [] (int width, int height)
    {
        auto gif = gifOnePixel();
        gif[24] = (char) (width & 0xff);
        gif[25] = (char) (width >> 8);
        gif[26] = (char) (height & 0xff);
        gif[27] = (char) (height >> 8);
        return gif;
    };

    // The sides swapped are accepted too, while one more column or row than either limit is
    // refused.
    EXPECT_EQ (picture (gifOf (16384, 1024)).getWidth(), 16384);
    EXPECT_EQ (picture (gifOf (1024, 16384)).getHeight(), 16384);
    EXPECT_FALSE (picture (gifOf (16385, 1024)).isValid());
    EXPECT_FALSE (picture (gifOf (1024, 16385)).isValid());
}

TEST (NewsReader, RefusesAPictureLargerThanEightMebibytes)
{
    auto png = pngOf (codedPicture (40, 30));
    // Zero bytes pad the PNG to exactly maxPictureBytes; one byte more is refused, so the length
    // alone decides before decoding.
    png.setSize (NewsReader::maxPictureBytes, true); // trailing bytes after the picture's end
    EXPECT_EQ (picture (png).getWidth(), 40);

    png.setSize (NewsReader::maxPictureBytes + 1, true);
    EXPECT_FALSE (picture (png).isValid());
}

TEST (NewsReader, FitsTheDialogIntoTheUsableArea)
{
    const juce::Rectangle<int> screen (0, 30, 1280, 994);
    // Centred in the area: x = (1280 − 800) / 2 = 240 and y = 30 + (994 − 600) / 2 = 227. A zero
    // or negative size falls back to 320 × 240, which puts it at (480, 407).
    EXPECT_EQ (NewsReader::usableDialogBounds (800, 600, screen), juce::Rectangle<int> (240, 227, 800, 600));
    EXPECT_EQ (NewsReader::usableDialogBounds (0, -1, screen), juce::Rectangle<int> (480, 407, 320, 240));
    // A dialog larger than the area is shrunk to the area itself, in both dimensions and position.
    EXPECT_EQ (NewsReader::usableDialogBounds (5000, 5000, screen), screen);
    EXPECT_EQ (NewsReader::usableDialogBounds (800, 600, { 0, 0, 200, 100 }), juce::Rectangle<int> (0, 0, 200, 100));
}
