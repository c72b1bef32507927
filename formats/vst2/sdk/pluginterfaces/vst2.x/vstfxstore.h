// The bank record that a VST3 plug-in replacing a VST 2 one writes in front of its state, so that
// hosts can move projects between the two. Only what the VST3 wrapper reads and writes is declared.
// Its layout is fixed by hosts: seven big-endian 32-bit fields, 128 reserved bytes, the chunk size
// at offset 156 and the chunk itself at offset 160.
#pragma once

struct fxBank
{
    int chunkMagic;  // 'CcnK'
    int byteSize;    // size of what follows this field
    int fxMagic;     // 'FBCh': a bank stored as one opaque chunk
    int version;
    int fxID;        // the plug-in's unique ID
    int fxVersion;
    int numPrograms;
    char future[128];

    union
    {
        struct
        {
            int size;
            char chunk[8];
        } data;
    } content;
};

static_assert (sizeof (int) == 4, "the bank record holds 32-bit fields");
static_assert (__builtin_offsetof (fxBank, content) == 156, "the chunk size lies at offset 156");
