#pragma once

#include "AAX.h"

// One MIDI message of up to four bytes, at a sample position of the block.
struct AAX_CMidiPacket
{
    uint32_t mTimestamp = 0;
    uint32_t mLength = 0;
    unsigned char mData[4] {};
    AAX_CBoolean mIsImmediate = 0;
};

// The messages of one block, in order.
struct AAX_CMidiStream
{
    uint32_t mBufferSize = 0;
    AAX_CMidiPacket* mBuffer = nullptr;
};

// A MIDI port of an algorithm, owned by the host: an input node's buffer holds the block's messages;
// an output node takes what the algorithm posts.
class AAX_IMIDINode
{
public:
    virtual ~AAX_IMIDINode() = default;

    virtual AAX_CMidiStream* GetNodeBuffer() = 0;
    virtual AAX_Result PostMIDIPacket (AAX_CMidiPacket* packet) = 0;
};
