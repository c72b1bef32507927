#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The forms in which the state of a VST3 plug-in that replaces a VST 2 one can reach its setState:
// what such a plug-in saves itself, what hosts hand over from a project or a bank file of the VST 2
// plug-in, and what a VST3 preset file holds. The layouts are fixed by hosts and files in the field.
namespace Vst2StateForms
{
using Bytes = std::vector<std::uint8_t>;

// The bank record: seven big-endian fields, 128 reserved bytes, the chunk's size, then the chunk.
constexpr std::size_t bankChunkSizeOffset = 156;
constexpr std::size_t bankHeaderSize = 160;

// The "VstW" header: magic, size of the rest of the header (8), version 1, bypass flag.
constexpr std::size_t vstWHeaderSize = 16;

// A preset file begins with "VST3", a version, the class ID as 32 ASCII hex digits and the
// little-endian offset of its chunk list; each list entry is an ID and two little-endian 64-bit
// numbers, the chunk's offset and size.
constexpr std::size_t presetListOffsetField = 40;
constexpr std::size_t presetHeaderSize = 48;
constexpr std::size_t presetListEntrySize = 20;

// A bank ("CcnK") that holds one opaque chunk ("FBCh"), as a bank file or a VST 2 host's project does.
Bytes bank (const Bytes& chunk, std::uint32_t uniqueId, std::uint32_t pluginVersion);

// The "VstW" header, version 1 and not bypassed, in front of a bank.
Bytes vstW (const Bytes& bankRecord);

// A preset file of the component class classIdText: its state as the "Comp" chunk, an empty
// "Cont" chunk for the controller, and the list of both at the end.
Bytes presetFile (const Bytes& componentState, const std::string& classIdText);
} // namespace Vst2StateForms
