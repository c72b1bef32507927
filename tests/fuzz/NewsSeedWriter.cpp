// Writes the seeds of the news fuzz targets: news files as the maker publishes them, in each encoding
// that the reader takes, and small banner pictures in each format that it decodes, drawn with the
// framework's own writers where it has one (PNG, baseline JPEG), with libjpeg for the JPEG forms the
// framework can't write, and by hand for GIF; and pictures whose headers announce more pixels than
// the cap, with nothing after the header.
//
//   SorvaneNewsFuzzSeeds <corpus folder>
//
// writes <corpus folder>/<target>/seed-<what> and leaves every other file there alone.

#include <juce_graphics/juce_graphics.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace
{
// Set once in main before any seed is written; every seed goes into a folder under it named after
// its target.
juce::File folder;

void write (const char* target, const char* name, const juce::MemoryBlock& bytes)
{
    // Creates the target's folder if needed and replaces only this one seed file, so the corpus's
    // other files stay. Any failure throws, and main reports it with exit code 1.
    const auto file = folder.getChildFile (target).getChildFile (juce::String ("seed-") + name);

    if (! file.getParentDirectory().createDirectory() || ! file.replaceWithData (bytes.getData(), bytes.getSize()))
        throw std::runtime_error (("cannot write " + file.getFullPathName()).toStdString());
}

// The UTF-8 bytes without a terminating null, since getNumBytesAsUTF8 leaves the null out.
juce::MemoryBlock utf8 (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }

juce::MemoryBlock utf16 (const juce::String& text, bool bigEndian)
{
    juce::MemoryOutputStream out;

    const auto put = [&] (juce::uint16 unit)
    {
        if (bigEndian)
            out.writeShortBigEndian ((short) unit);
        else
            out.writeShort ((short) unit);
    };

    // The byte order mark goes through the same put, so it comes out as FE FF big-endian and FF FE
    // little-endian.
    put (0xfeff);

    // Reads the String's code points one by one until its terminating null.
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = (juce::uint32) p.getAndAdvance();

        if (c < 0x10000)
        {
            put ((juce::uint16) c);
        }
        else
        {
            // A code point past the basic plane becomes a surrogate pair. For example, U+10437
            // less 0x10000 is 0x0437, giving 0xd800 + 0x1 = 0xd801 and then 0xdc00 + 0x37 =
            // 0xdc37.
            put ((juce::uint16) (0xd800 + ((c - 0x10000) >> 10)));
            put ((juce::uint16) (0xdc00 + ((c - 0x10000) & 0x3ff)));
        }
    }

    return out.getMemoryBlock();
}

// A news file as the maker's server publishes it: a banner for June 2024 and its dialog.
juce::String newsFile (const juce::String& declaration, const juce::String& title,
                       const juce::String& start = "2024-06-01T00:00:00+09:00",
                       const juce::String& end = "2024-06-30T23:59:59+09:00",
                       const juce::String& size = "width=\"800\" height=\"600\"")
{
    // The texts are pasted in unescaped, so each must already be valid inside an XML attribute.
    // The default window contains the news target's fixed moment.
    return declaration +
           "\n<news>\n"
           "  <banner imageURL=\"https://www.brelt-audio.example/info/banner.png\" publishStart=\"" +
           start + "\" publishEnd=\"" + end +
           "\"/>\n"
           "  <dialog pageURL=\"https://www.brelt-audio.example/info/news.html\" title=\"" +
           title + "\" " + size + "/>\n</news>\n";
}

void writeNewsFiles()
{
    const auto target = "NewsFileFuzzer";
    const juce::String declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const auto japanese = juce::String::fromUTF8 ("Sorvane\xe3\x83\x8b\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xb9 \xf0\x9f\x8e\xb5");

    write (target, "news-utf8", utf8 (newsFile (declaration, "Sorvane news")));

    // The UTF-8 byte order mark is put ahead of the declaration by hand, since utf8 writes none.
    juce::MemoryBlock withMark ("\xef\xbb\xbf", 3);
    const auto japaneseFile = utf8 (newsFile (declaration, japanese));
    withMark.append (japaneseFile.getData(), japaneseFile.getSize());
    write (target, "news-utf8-byte-order-mark", withMark);

    // One text, declared as UTF-16, written in both byte orders.
    const auto utf16Text = newsFile ("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", japanese);
    write (target, "news-utf16-little-endian", utf16 (utf16Text, false));
    write (target, "news-utf16-big-endian", utf16 (utf16Text, true));

    // Café with its é as the single byte 0xe9.
    const auto windows1252 = newsFile ("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "Caf@ news").toStdString();
    juce::MemoryBlock bytes (windows1252.data(), windows1252.size());
    // find takes the first @, and no @ comes before the title in the file, so exactly the title's
    // byte is replaced.
    bytes[windows1252.find ('@')] = (char) 0xe9;
    write (target, "news-windows-1252", bytes);

    // Less common forms for the reader: a basic-format time with fractional seconds and Z, a comma
    // decimal with an offset that has no colon, entity references in the title, and sizes with a
    // leading space, a unit suffix and a plus sign.
    write (target, "news-times-and-sizes",
           utf8 (newsFile (declaration, "Sorvane &amp; more &#x263A;", "20240601T000000.250Z", "2024-06-30T23:59:59,500-0500",
                           "width=\" 640px\" height=\"+480\"")));
    // A window that ends before the target's moment, with a start given as a date alone.
    write (target, "news-past", utf8 (newsFile (declaration, "Sorvane news", "2023-01-01", "2023-01-31T23:59:59Z")));
}

// Each pixel's colour comes from its coordinates: red rises by 9 and alpha falls by 5 per column,
// and green rises by 40 per row. The casts wrap, so the sizes used keep the values in range: at 24
// columns red reaches 207 and alpha 140, and at 6 rows green reaches 200.
juce::Image codedPicture (int width, int height, juce::Image::PixelFormat format)
{
    juce::Image picture (format, width, height, true);

    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            picture.setPixelAt (
                x, y,
                juce::Colour ((juce::uint8) (x * 9), (juce::uint8) (y * 40), (juce::uint8) 128, (juce::uint8) (255 - x * 5)));

    return picture;
}

// Writes with the framework's own encoder; taking the format by rvalue lets a temporary be passed
// straight in.
juce::MemoryBlock written (juce::ImageFileFormat&& format, const juce::Image& picture)
{
    juce::MemoryOutputStream out;
    format.writeImageToStream (picture, out);
    return out.getMemoryBlock();
}

// A JPEG that libjpeg writes with the framework's colour picture in one or three components,
// progressive or not.
juce::MemoryBlock libjpegPicture (const juce::Image& picture, bool grey, bool progressive)
{
    jpeg_compress_struct compressor {};
    jpeg_error_mgr errors {};
    // libjpeg's standard error manager exits the process on a fatal error, so these calls have no
    // failure path of their own.
    compressor.err = jpeg_std_error (&errors);
    jpeg_create_compress (&compressor);

    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // libjpeg allocates the output buffer with malloc and grows it as needed; it is copied and
    // freed at the end.
    jpeg_mem_dest (&compressor, &output, &outputSize);

    compressor.image_width = (JDIMENSION) picture.getWidth();
    compressor.image_height = (JDIMENSION) picture.getHeight();
    compressor.input_components = grey ? 1 : 3;
    compressor.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Must come after the colour space is set, since it reads it, and before quality and
    // progression adjust its defaults.
    jpeg_set_defaults (&compressor);
    jpeg_set_quality (&compressor, 80, TRUE);

    // Replaces the single baseline scan with libjpeg's standard progressive scan script.
    if (progressive)
        jpeg_simple_progression (&compressor);

    jpeg_start_compress (&compressor, TRUE);
    // Sized for three components; the grey form uses only the first width entries, with the red
    // channel as the grey level.
    std::vector<JSAMPLE> row ((size_t) picture.getWidth() * 3);

    for (int y = 0; y < picture.getHeight(); ++y)
    {
        for (int x = 0; x < picture.getWidth(); ++x)
        {
            const auto colour = picture.getPixelAt (x, y);

            if (grey)
            {
                row[(size_t) x] = colour.getRed();
            }
            else
            {
                row[(size_t) x * 3] = colour.getRed();
                row[(size_t) x * 3 + 1] = colour.getGreen();
                row[(size_t) x * 3 + 2] = colour.getBlue();
            }
        }

        auto* rowPointer = row.data();
        // libjpeg takes an array of row pointers; here the array holds one row per call.
        jpeg_write_scanlines (&compressor, &rowPointer, 1);
    }

    jpeg_finish_compress (&compressor);
    jpeg_destroy_compress (&compressor);

    juce::MemoryBlock bytes (output, outputSize);
    std::free (output);
    return bytes;
}

// A GIF of four colours whose pixels are stored without compression: a clear code before every
// second pixel keeps the codes 3 bits wide. Interlaced and with colour 3 transparent, if asked.
juce::MemoryBlock gifPicture (int width, int height, bool interlaced, bool transparent)
{
    juce::MemoryOutputStream out;
    out.write ("GIF89a", 6);
    // GIF stores its sizes little-endian, the order writeShort writes.
    out.writeShort ((short) width);
    out.writeShort ((short) height);
    out.writeByte ((char) 0x81); // a global table of 4 colours
    out.writeByte (0);
    out.writeByte (0);
    const juce::uint8 colours[] = { 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0xff, 0xff, 0xff };
    out.write (colours, sizeof (colours));

    if (transparent)
    {
        const juce::uint8 graphicControl[] = { '!', 0xf9, 4, 1, 0, 0, 3, 0 };
        out.write (graphicControl, sizeof (graphicControl));
    }

    // The image descriptor: placed at the origin, covering the whole screen, with no local colour
    // table.
    out.writeByte (',');
    out.writeShort (0);
    out.writeShort (0);
    out.writeShort ((short) width);
    out.writeShort ((short) height);
    out.writeByte (interlaced ? 0x40 : 0);
    out.writeByte (2); // the LZW minimum code size

    std::vector<juce::uint8> data;
    int bitCount = 0;

    // Packs 3-bit codes least significant bit first, starting a new byte every 8 bits, which is
    // the bit order of GIF's LZW stream.
    const auto putCode = [&] (int code)
    {
        for (int bit = 0; bit < 3; ++bit, ++bitCount)
        {
            if (bitCount % 8 == 0)
                data.push_back (0);

            data.back() |= (juce::uint8) (((code >> bit) & 1) << (bitCount % 8));
        }
    };

    for (int pixel = 0; pixel < width * height; ++pixel)
    {
        // With a minimum code size of 2, the clear code is 4 and the end code 5. After a clear,
        // the first code adds no table entry and the second adds entry 6, so the table never
        // reaches 8 entries, the point at which codes would widen to 4 bits.
        if (pixel % 2 == 0)
            putCode (4);

        // The index steps by one per pixel and one more per row; row 1 of a 5-wide picture starts
        // at (1 + 5) % 4 = 2.
        putCode ((pixel / width + pixel) % 4);
    }

    putCode (5);

    // Sub-blocks of at most 255 bytes, each led by its length. The zero after them ends the image
    // data, and ';' ends the file.
    for (size_t i = 0; i < data.size(); i += 255)
    {
        const auto length = std::min<size_t> (255, data.size() - i);
        out.writeByte ((char) length);
        out.write (data.data() + i, length);
    }

    out.writeByte (0);
    out.writeByte (';');
    return out.getMemoryBlock();
}

void writePictures()
{
    const auto target = "BannerPictureFuzzer";
    const auto rgb = codedPicture (24, 6, juce::Image::RGB);

    write (target, "png-rgb", written (juce::PNGImageFormat(), rgb));
    write (target, "png-argb", written (juce::PNGImageFormat(), codedPicture (24, 6, juce::Image::ARGB)));
    // The framework writes only baseline JPEG; the progressive and grey forms come from libjpeg.
    write (target, "jpeg-baseline", written (juce::JPEGImageFormat(), rgb));
    write (target, "jpeg-progressive", libjpegPicture (rgb, false, true));
    write (target, "jpeg-grey-progressive", libjpegPicture (rgb, true, true));
    write (target, "gif", gifPicture (5, 3, false, false));
    // Nine rows give each of interlacing's four passes at least one row.
    write (target, "gif-interlaced-transparent", gifPicture (4, 9, true, true));

    // Headers alone, announcing 100000 by 100000 pixels, or 60000 by 60000 where the format holds no more.
    const juce::uint8 pngHeader[] = { 0x89, 'P', 'N',  'G',  0x0d, 0x0a, 0x1a, 0x0a, 0,    0, 0, 13, 'I', 'H', 'D',
                                      'R',  0,   0x01, 0x86, 0xa0, 0,    0x01, 0x86, 0xa0, 8, 6, 0,  0,   0 };
    const juce::uint8 jpegHeader[] = { 0xff, 0xd8, 0xff, 0xe0, 0,    16, 'J', 'F', 'I',  'F',  0,    1,    1, 0, 0,    1, 0,
                                       1,    0,    0,    0xff, 0xc0, 0,  11,  8,   0xea, 0x60, 0xea, 0x60, 1, 1, 0x11, 0 };
    const juce::uint8 gifHeader[] = { 'G', 'I', 'F', '8', '9', 'a', 0xff, 0xff, 0xff, 0xff, 0, 0,
                                      0,   ',', 0,   0,   0,   0,   0xff, 0xff, 0xff, 0xff, 0 };
    // These files end after the header, so the announced size is all a reader has to check.
    write (target, "png-header-oversize", { pngHeader, sizeof (pngHeader) });
    write (target, "jpeg-header-oversize", { jpegHeader, sizeof (jpegHeader) });
    write (target, "gif-header-oversize", { gifHeader, sizeof (gifHeader) });
}
} // namespace

int main (int argc, char** argv)
{
    // Exit code 2 for a wrong call, 1 for a failed write, 0 when every seed is written.
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: SorvaneNewsFuzzSeeds <corpus folder>\n");
        return 2;
    }

    try
    {
        // A relative folder is resolved against the working directory; an absolute one is used as
        // it is.
        folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
        // An exception stops the run at the first seed that fails, and the seeds written before it
        // stay.
        writeNewsFiles();
        writePictures();
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "SorvaneNewsFuzzSeeds: %s\n", e.what());
        return 1;
    }

    return 0;
}
