/*
 * Loads the letter font from a fixed file and has PanelPainter render the whole plate three times:
 * both lamps off, both lit, and flip dim. Every picture is then cut from those renders at the
 * rectangles PanelLayout gives, so each piece lines up with the plate around it. The knob strips
 * and the logo are painted over their own crops of the unlit plate. The exit status is 2 for bad
 * arguments and 1 for an unreadable font or an unwritable file.
 */
#include "KnobPainter.h"
#include "LogoPainter.h"
#include "PanelPainter.h"
#include "PreviewComposer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

// Draws the eight pictures of the front panel into a folder (plugin/resources when run through the
// regenerate_artwork target). Every texture is seeded, so two runs write identical files.
//   SorvaneArtwork <folder> [--preview <file.png>]

namespace
{
// Labels and logo are set in DejaVu Sans Bold (Debian's fonts-dejavu-core), read from its file so
// that no font matching on the machine can change the pictures.
const char* const letterFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to a file that already exists, so the old file is removed first;
    // otherwise a rerun would leave a second PNG after the first one's bytes.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

// The format decides whether the piece keeps an alpha channel: knob grounds are cut as ARGB and
// the opaque pieces as RGB.
juce::Image crop (const juce::Image& image, juce::Rectangle<int> area, juce::Image::PixelFormat format)
{
    return image.getClippedImage (area).convertedToFormat (format);
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;

    // Accepts exactly one folder, or a folder followed by --preview and a file name; anything
    // else, including --preview with no file, prints the usage and fails.
    if (argc != 2 && ! (argc == 4 && juce::String (argv[2]) == "--preview"))
    {
        std::cerr << "usage: SorvaneArtwork <folder> [--preview <file.png>]\n";
        return 2;
    }

    juce::MemoryBlock fontData;
    if (! juce::File (letterFontFile).loadFileAsData (fontData))
    {
        std::cerr << "cannot read " << letterFontFile << " (Debian package fonts-dejavu-core)\n";
        return 1;
    }
    const auto typeface = juce::Typeface::createSystemTypefaceFor (fontData.getData(), fontData.getSize());

    const PanelPainter panelPainter (typeface);
    const auto panel = panelPainter.paint (PanelPainter::Lamp::off, PanelPainter::Lamp::off);
    const auto bothLit = panelPainter.paint (PanelPainter::Lamp::lit, PanelPainter::Lamp::lit);
    const auto flipDim = panelPainter.paint (PanelPainter::Lamp::off, PanelPainter::Lamp::dim);

    // The background leaves pure red where the knobs and the logo always cover it.
    const juce::Colour placeholder (0xffff0000);
    // Converting to RGB drops the alpha channel, so the saved background is opaque.
    auto background = panel.convertedToFormat (juce::Image::RGB);
    {
        juce::Graphics g (background);
        g.setColour (placeholder);
        g.fillRect (PanelLayout::logo());
        for (int i = 0; i < 3; ++i)
            g.fillRect (PanelLayout::knob (i));
    }
    // The knobs are painted after the red fills, so their edge pixels blend with the placeholder
    // rather than with the plate.
    for (int i = 0; i < 3; ++i)
        KnobPainter (i).paintOnPlainGround (background, PanelLayout::knob (i).getPosition(), placeholder);

    // A relative folder name resolves against the working directory. The result of createDirectory
    // isn't checked, so a folder that can't be made shows up as the first write failure.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    folder.createDirectory();

    struct Picture
    {
        const char* name;
        juce::Image image;
    };
    const Picture pictures[] = {
        { "backgroundImage.png", background },
        { "attackKnobStrip.png", KnobPainter (0).paintStrip (crop (panel, PanelLayout::knob (0), juce::Image::ARGB)) },
        { "levelKnobStrip.png", KnobPainter (1).paintStrip (crop (panel, PanelLayout::knob (1), juce::Image::ARGB)) },
        { "releaseKnobStrip.png", KnobPainter (2).paintStrip (crop (panel, PanelLayout::knob (2), juce::Image::ARGB)) },
        { "enableLitImage.png", crop (bothLit, PanelLayout::enableLit(), juce::Image::RGB) },
        { "flipLitImage.png", crop (bothLit, PanelLayout::flipLit(), juce::Image::RGB) },
        { "flipLitDisabledImage.png", crop (flipDim, PanelLayout::flipLit(), juce::Image::RGB) },
        { "logoImage.png", LogoPainter (typeface).paint (crop (panel, PanelLayout::logo(), juce::Image::RGB)) },
    };

    // Stops at the first picture that can't be written; files written before it stay in place.
    for (const auto& picture : pictures)
    {
        if (! writePng (picture.image, folder.getChildFile (picture.name)))
        {
            std::cerr << "cannot write " << picture.name << " into " << folder.getFullPathName() << "\n";
            return 1;
        }
    }

    if (argc == 4)
    {
        const auto previewFile = juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]);
        const auto preview = PreviewComposer::compose (folder);
        const auto zoomed =
            preview.rescaled (preview.getWidth() * 2, preview.getHeight() * 2, juce::Graphics::lowResamplingQuality);
        if (! writePng (preview, previewFile) ||
            ! writePng (zoomed, previewFile.getSiblingFile (previewFile.getFileNameWithoutExtension() + "@2x.png")))
        {
            std::cerr << "cannot write the preview " << previewFile.getFullPathName() << "\n";
            return 1;
        }
    }

    std::cout << "wrote the pictures into " << folder.getFullPathName() << "\n";
    return 0;
}
