/*
 * Builds three byte layouts around a state: a single-chunk VST 2 bank, a "VstW" header in front of
 * such a bank, and a VST3 preset file holding a component state. The helpers append fixed-width
 * integers in either byte order, and fourCharCode packs four characters so that writing them
 * big-endian yields the characters in text order. Each builder writes fields in file order and
 * pads with resize to reach the fixed offsets from the header.
 */
#include "Vst2StateForms.h"

namespace Vst2StateForms
{
namespace
{
void appendBigEndian (Bytes& bytes, std::uint32_t value)
{
    // The highest byte is written first, so fourCharCode ("CcnK") comes out as the bytes C, c, n,
    // K.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back ((std::uint8_t) (value >> shift));
}

void appendLittleEndian (Bytes& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back ((std::uint8_t) (value >> (8 * i)));
}

void appendText (Bytes& bytes, const std::string& text) { bytes.insert (bytes.end(), text.begin(), text.end()); }

constexpr std::uint32_t fourCharCode (const char (&text)[5])
{
    return (std::uint32_t) (unsigned char) text[0] << 24 | (std::uint32_t) (unsigned char) text[1] << 16 |
           (std::uint32_t) (unsigned char) text[2] << 8 | (std::uint32_t) (unsigned char) text[3];
}
} // namespace

Bytes bank (const Bytes& chunk, std::uint32_t uniqueId, std::uint32_t pluginVersion)
{
    Bytes bytes;
    appendBigEndian (bytes, fourCharCode ("CcnK"));
    // The size counts everything after the magic and this field. A 100-byte chunk gives 160-8+100
    // = 252.
    appendBigEndian (bytes, (std::uint32_t) (bankHeaderSize - 8 + chunk.size()));
    appendBigEndian (bytes, fourCharCode ("FBCh"));
    appendBigEndian (bytes, 1);
    appendBigEndian (bytes, uniqueId);
    appendBigEndian (bytes, pluginVersion);
    appendBigEndian (bytes, 1); // programs
    // The seven fields fill 28 bytes, so resizing to 156 appends the 128 reserved bytes as zeros.
    bytes.resize (bankChunkSizeOffset);
    appendBigEndian (bytes, (std::uint32_t) chunk.size());
    bytes.insert (bytes.end(), chunk.begin(), chunk.end());
    return bytes;
}

Bytes vstW (const Bytes& bankRecord)
{
    Bytes bytes;
    appendBigEndian (bytes, fourCharCode ("VstW"));
    // The size again excludes the magic and itself, giving 8 for the 16-byte header.
    appendBigEndian (bytes, vstWHeaderSize - 8);
    appendBigEndian (bytes, 1);
    appendBigEndian (bytes, 0);
    bytes.insert (bytes.end(), bankRecord.begin(), bankRecord.end());
    return bytes;
}

Bytes presetFile (const Bytes& componentState, const std::string& classIdText)
{
    Bytes bytes;
    appendText (bytes, "VST3");
    appendLittleEndian (bytes, 1, 4);
    // A class ID longer than 32 characters is cut here, and the resize below pads a shorter one
    // with the character '0' up to offset 40.
    appendText (bytes, classIdText.substr (0, 32));
    bytes.resize (presetListOffsetField, '0');
    // The chunk list follows the state, which starts at 48. A 10-byte state puts the list at 58,
    // and the file ends at 58+8+2*20 = 106.
    const auto listOffset = presetHeaderSize + componentState.size();
    appendLittleEndian (bytes, listOffset, 8);
    bytes.insert (bytes.end(), componentState.begin(), componentState.end());

    appendText (bytes, "List");
    appendLittleEndian (bytes, 2, 4);
    appendText (bytes, "Comp");
    appendLittleEndian (bytes, presetHeaderSize, 8);
    appendLittleEndian (bytes, componentState.size(), 8);
    appendText (bytes, "Cont");
    appendLittleEndian (bytes, listOffset, 8);
    // The controller chunk is empty: it points at the list's offset with size 0.
    appendLittleEndian (bytes, 0, 8);
    return bytes;
}
} // namespace Vst2StateForms
