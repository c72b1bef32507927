#pragma once

// Basic types and macros of the AAX interface, as this stand-in defines them.

#include <cstddef>
#include <cstdint>

using AAX_Result = int32_t;
using AAX_CBoolean = uint8_t;
using AAX_CTypeID = uint32_t;
using AAX_CParamID = const char*;
using AAX_CFieldIndex = int32_t;
using AAX_CPropertyValue = int32_t;
using AAX_CSampleRate = float;

// Names what an effect registers with AddProcPtr.
using AAX_CProcPtrID = const char*;

// Calling convention of the functions a host calls back; the platform's own here.
#define AAX_CALLBACK

// An algorithm's context is a structure of pointers, one per field; a field's index is its place there.
#define AAX_FIELD_INDEX(contextType, field) ((AAX_CFieldIndex) (offsetof (contextType, field) / sizeof (void*)))

// A view's size, height first.
struct AAX_Point
{
    float vert = 0.0f;
    float horz = 0.0f;
};

// A chunk of an effect's saved settings: its size in bytes, then that many bytes. A host allocates
// AAX_SPlugInChunkHeaderSize + size bytes for it.
struct AAX_SPlugInChunk
{
    int32_t fSize;
    char fData[1];
};

constexpr size_t AAX_SPlugInChunkHeaderSize = offsetof (AAX_SPlugInChunk, fData);

#include "AAX_Errors.h"
