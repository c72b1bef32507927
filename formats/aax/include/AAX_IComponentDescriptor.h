#pragma once

#include "AAX_IPropertyMap.h"

// Describes one component of an effect: the fields of its algorithm's context, one per index from
// 0 without gaps, its processing function and its properties (stem formats, IDs, abilities).
class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    // Pointers to the channels' sample arrays.
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex field) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex field) = 0;
    // Pointer to the block's length, an int32_t.
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) = 0;
    // Pointer to size bytes that parameter packets fill.
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t size) = 0;
    // The host's AAX_IMIDINode.
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) = 0;
    // Pointer to size bytes that the effect fills in ResetFieldData.
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t size) = 0;
    // Pointer to the meters' values, one float per meter ID.
    virtual AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t count) = 0;
    // Pointer to the side-chain input's channel index, an int32_t.
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex field) = 0;
    // An auxiliary output stem after the main output's channels; it takes no field of its own.
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name) = 0;

    // A property map for this component's processing function, owned by the descriptor.
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;

    // The algorithm's processing function, with the properties it runs under. It processes one block
    // for each instance whose context lies between instancesBegin and instancesEnd; each context is
    // of the effect's own structure type.
    template <typename Context>
    AAX_Result AddProcessProc_Native (void (AAX_CALLBACK* process) (Context* const instancesBegin[],
                                                                    const void* const instancesEnd),
                                      AAX_IPropertyMap* properties)
    {
        return AddProcessProc (reinterpret_cast<GenericProc> (process), &callTyped<Context>, properties);
    }

protected:
    using GenericProc = void (*)();
    using Trampoline = void (*) (GenericProc process, void* const instancesBegin[], const void* const instancesEnd);

    // Records the function with a trampoline that calls it with its own type again, so that nothing
    // calls it through a pointer of another type.
    virtual AAX_Result AddProcessProc (GenericProc process, Trampoline trampoline, AAX_IPropertyMap* properties) = 0;

private:
    template <typename Context>
    static void callTyped (GenericProc process, void* const instancesBegin[], const void* const instancesEnd)
    {
        using Typed = void (AAX_CALLBACK*) (Context* const[], const void* const);
        reinterpret_cast<Typed> (process) (reinterpret_cast<Context* const*> (instancesBegin), instancesEnd);
    }
};
