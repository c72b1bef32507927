/*
 * Records a component's fields, property maps and processing function as the effect describes
 * them. Every Add call goes through addField, which refuses duplicate and negative indices.
 * IsComplete then checks that the indices form the unbroken run 0 to n-1 and that a processing
 * function is set. After that, the host reads the fields back by index and runs Process, which
 * passes the instances to the stored trampoline.
 */
#include "AAX_CComponentDescriptor.h"

AAX_Result AAX_CComponentDescriptor::addField (AAX_CFieldIndex field, AAX_EFieldType type, uint32_t size)
{
    // A negative index, or one already used, fails even when the field type differs. So each index
    // holds exactly one field.
    if (field < 0 || fields.count (field) != 0)
        return AAX_ERROR_INVALID_FIELD_INDEX;

    // operator[] inserts a default Field, which is filled in below.
    auto& added = fields[field].definition;
    added.index = field;
    added.type = type;
    added.size = size;
    return AAX_SUCCESS;
}

AAX_Result AAX_CComponentDescriptor::AddAudioIn (AAX_CFieldIndex field) { return addField (field, AAX_eFieldType_AudioIn); }
AAX_Result AAX_CComponentDescriptor::AddAudioOut (AAX_CFieldIndex field) { return addField (field, AAX_eFieldType_AudioOut); }

AAX_Result AAX_CComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex field)
{
    return addField (field, AAX_eFieldType_AudioBufferLength);
}

AAX_Result AAX_CComponentDescriptor::AddDataInPort (AAX_CFieldIndex field, uint32_t size)
{
    return addField (field, AAX_eFieldType_DataInPort, size);
}

AAX_Result AAX_CComponentDescriptor::AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                                                  uint32_t channelMask)
{
    const auto result = addField (field, AAX_eFieldType_MIDINode);

    if (result == AAX_SUCCESS)
    {
        // Looking the field up again is safe, because addField has just inserted it.
        auto& node = fields[field];
        // A null name is stored as an empty string.
        node.midiNodeName = name != nullptr ? name : "";
        // The definition points into this Field's own string. Map nodes do not move when other
        // fields are added, so the pointer stays valid while the field exists.
        node.definition.midiNodeName = node.midiNodeName.c_str();
        node.definition.midiNodeType = type;
        node.definition.midiChannelMask = channelMask;
    }

    return result;
}

AAX_Result AAX_CComponentDescriptor::AddPrivateData (AAX_CFieldIndex field, int32_t size)
{
    // This check runs before the cast; without it a size of -1 would become 4294967295.
    if (size < 0)
        return AAX_ERROR_INVALID_ARGUMENT;

    return addField (field, AAX_eFieldType_PrivateData, (uint32_t) size);
}

AAX_Result AAX_CComponentDescriptor::AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t count)
{
    // A null array is accepted only when the count is zero.
    if (meterIDs == nullptr && count > 0)
        return AAX_ERROR_NULL_OBJECT;

    // The meter count is stored as the field's size; the IDs themselves are not kept.
    return addField (field, AAX_eFieldType_Meters, count);
}

AAX_Result AAX_CComponentDescriptor::AddSideChainIn (AAX_CFieldIndex field)
{
    return addField (field, AAX_eFieldType_SideChainIn);
}

AAX_Result AAX_CComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex, int32_t, const char*)
{
    // The arguments are ignored; only the number of calls is recorded.
    ++auxOutputStems;
    return AAX_SUCCESS;
}

AAX_IPropertyMap* AAX_CComponentDescriptor::NewPropertyMap()
{
    // The map is owned here and lives as long as this descriptor; the caller gets a raw pointer.
    propertyMaps.push_back (std::make_unique<AAX_CPropertyMap>());
    return propertyMaps.back().get();
}

AAX_Result AAX_CComponentDescriptor::AddProcessProc (GenericProc process, Trampoline trampoline, AAX_IPropertyMap* properties)
{
    // All three are required. A later successful call replaces the earlier function, trampoline
    // and properties.
    if (process == nullptr || trampoline == nullptr || properties == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    processProc = process;
    processTrampoline = trampoline;
    processProperties = properties;
    return AAX_SUCCESS;
}

// For example, indices {0, 1, 2} end at 2 = 3 - 1, so the component is complete. Indices {0, 2}
// end at 2, not 1, so it is incomplete.
bool AAX_CComponentDescriptor::IsComplete() const
{
    // The map is ordered, so the indices leave none out when the last is one less than their number.
    return processProc != nullptr && ! fields.empty() && fields.rbegin()->first == (AAX_CFieldIndex) fields.size() - 1;
}

// This dereferences processProperties, which is set only once AddProcessProc has succeeded.
const AAX_IPropertyMap& AAX_CComponentDescriptor::GetProperties() const { return *processProperties; }

int32_t AAX_CComponentDescriptor::GetNumFields() const { return (int32_t) fields.size(); }

const AAX_SFieldDefinition& AAX_CComponentDescriptor::GetField (AAX_CFieldIndex index) const
{
    // at() throws std::out_of_range for an index that was never added.
    return fields.at (index).definition;
}

int32_t AAX_CComponentDescriptor::GetNumAuxOutputStems() const { return auxOutputStems; }

void AAX_CComponentDescriptor::Process (void* const instancesBegin[], const void* const instancesEnd) const
{
    // The trampoline receives the stored processing function and calls it with the instance range.
    processTrampoline (processProc, instancesBegin, instancesEnd);
}
