#pragma once

#include "NewsInfo.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <optional>

// Reads what the maker's server sends for the news banner: the news file and the banner picture.
// Both come from the network, so nothing in them is trusted: their sizes are capped, a picture's
// announced size is checked before it is decoded, and the dialog size they ask for is made usable.
// Each entry point takes bytes and gives a record or a picture, on any thread.
class NewsReader
{
public:
    static constexpr size_t maxNewsFileBytes = 1 << 20;
    static constexpr size_t maxPictureBytes = 8 << 20;
    // 64 MiB of pixels once decoded: a banner 16384 wide and 1024 high, or any other shape as large.
    static constexpr juce::int64 maxPicturePixels = 16384 * 1024;

    // The banner that the news file announces at the moment nowMs (milliseconds since 1970 UTC),
    // without its picture. None when the file is larger than maxNewsFileBytes, isn't XML, declares a
    // document type, has no banner or no dialog, or the moment lies outside the publishing window.
    static std::unique_ptr<NewsInfo> readNewsFile (const void* data, size_t size, juce::int64 nowMs);

    // The decoded banner picture: a PNG, JPEG or GIF of at most maxPictureBytes whose header
    // announces at most maxPicturePixels. Anything else gives an invalid image and is never handed
    // to a decoder.
    static juce::Image readPicture (const void* data, size_t size);

    struct PictureSize
    {
        juce::int64 width = 0, height = 0;
    };

    // The size that the framework's decoder will make the picture, read from its header the way
    // that decoder reads it: the PNG header chunk, the first JPEG frame header, the first GIF image
    // descriptor. None for another format or a header that can't be read.
    static std::optional<PictureSize> announcedPictureSize (const void* data, size_t size);

    // Where a dialog of the asked size goes, so that it can be seen and reached: at least 320 x 240,
    // at most the usable area (which wins where it is smaller), centred in that area.
    static juce::Rectangle<int> usableDialogBounds (int width, int height, juce::Rectangle<int> usableArea);

    NewsReader() = delete;
};
