#pragma once

#include <cstdint>

// A four-character code as VST 2 and AAX pass it in an integer: the first character in the top byte.
constexpr std::int32_t fourCharCode (const char (&text)[5])
{
    return (std::int32_t) (((std::uint32_t) (unsigned char) text[0] << 24) | ((std::uint32_t) (unsigned char) text[1] << 16) |
                           ((std::uint32_t) (unsigned char) text[2] << 8) | (std::uint32_t) (unsigned char) text[3]);
}
