#pragma once

#include <pluginterfaces/base/ftypes.h>

#include <string>

// VST3 hands out names as zero-terminated UTF-16 in fixed-size arrays; this gives them as UTF-8.
std::string utf8FromVst3 (const Steinberg::char16* text, int maxLength);

template <int size>
std::string utf8FromVst3 (const Steinberg::char16 (&text)[size])
{
    return utf8FromVst3 (text, size);
}
