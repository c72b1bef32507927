/*
 * Converts a zero-terminated UTF-16 buffer of at most maxLength units to UTF-8, joining surrogate
 * pairs into one code point and encoding each code point in one to four bytes.
 */
#include "Vst3Text.h"

std::string utf8FromVst3 (const Steinberg::char16* text, int maxLength)
{
    std::string result;

    for (int i = 0; i < maxLength && text[i] != 0; ++i)
    {
        char32_t code = static_cast<char16_t> (text[i]);

        // A high surrogate joins only when a next unit lies within maxLength and is a low
        // surrogate; otherwise it is encoded alone in three bytes. Example: 0xd83d 0xde00 gives
        // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
        if (code >= 0xd800 && code < 0xdc00 && i + 1 < maxLength)
        {
            const char32_t low = static_cast<char16_t> (text[i + 1]);

            if (low >= 0xdc00 && low < 0xe000)
            {
                code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                ++i;
            }
        }

        if (code < 0x80)
        {
            result += static_cast<char> (code);
        }
        else if (code < 0x800)
        {
            result += static_cast<char> (0xc0 | (code >> 6));
            result += static_cast<char> (0x80 | (code & 0x3f));
        }
        else if (code < 0x10000)
        {
            result += static_cast<char> (0xe0 | (code >> 12));
            result += static_cast<char> (0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char> (0x80 | (code & 0x3f));
        }
        else
        {
            result += static_cast<char> (0xf0 | (code >> 18));
            result += static_cast<char> (0x80 | ((code >> 12) & 0x3f));
            result += static_cast<char> (0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char> (0x80 | (code & 0x3f));
        }
    }

    return result;
}
