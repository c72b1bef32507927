// Fuzz target: the banner picture as the maker's server sends it, any bytes, through the reader's
// caps and into the framework's decoders. Beside the sanitizers' checks, a picture it gives is the
// size that its header announced and no larger than the cap: the cap is checked on that size, so a
// decoder making another size would slip past it. The decoding of one input is also held to the
// memory that a picture at the cap needs, and to libFuzzer's time limit.

#include "NewsReader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
// The largest picture that the cap lets through is 64 MiB of pixels, and no buffer of the framework's
// decoders is larger (PNG's rows are as large; a JPEG's coefficients come in one buffer per
// component, each half of that). A larger allocation means that a decoder sized something by what the
// cap never checked. libFuzzer counts whole mebibytes and reports allocations of at least the limit.
// The resident memory leaves room for a few buffers of that size beside AddressSanitizer's quarantine
// of freed memory (256 MiB).
constexpr const char* limits[] = { "-malloc_limit_mb=65", "-rss_limit_mb=1024" };

void expect (bool condition)
{
    if (! condition)
        std::abort();
}
} // namespace

// The limits hold wherever the target runs: in ctest, in scripts/fuzz.sh, and when a failing input is
// replayed by hand. They go ahead of the command line's own options, which may still override them.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    static std::vector<char*> arguments;
    arguments.assign (*argv, *argv + *argc);

    for (const auto* limit : limits)
        arguments.insert (arguments.begin() + 1, const_cast<char*> (limit));

    arguments.push_back (nullptr);
    *argc = (int) arguments.size() - 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto picture = NewsReader::readPicture (data, size);

    if (! picture.isValid())
        return 0;

    const auto announced = NewsReader::announcedPictureSize (data, size);
    expect (announced.has_value());
    expect (picture.getWidth() == announced->width && picture.getHeight() == announced->height);
    expect (picture.getWidth() > 0 && picture.getHeight() > 0);
    expect ((juce::int64) picture.getWidth() * picture.getHeight() <= NewsReader::maxPicturePixels);
    return 0;
}
