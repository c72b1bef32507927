/*
 * Declares the component record that is built through AAX_IComponentDescriptor and read through
 * AAX_IComponentDefinition. Fields are kept in a map ordered by index, which lets IsComplete spot
 * gaps. Property maps and the processing function are held alongside the fields until the host
 * runs Process.
 */
#pragma once

#include "AAX_ACF.h"
#include "AAX_CPropertyMap.h"
#include "AAX_IComponentDescriptor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Records a component as the effect describes it, and shows it to the host.
class AAX_CComponentDescriptor : public AAX_IComponentDescriptor, public AAX_IComponentDefinition
{
public:
    AAX_Result AddAudioIn (AAX_CFieldIndex field) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex field) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex field) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex field, uint32_t size) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t channelMask) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex field, int32_t size) override;
    AAX_Result AddMeters (AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t count) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex field) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex field, int32_t stemFormat, const char* name) override;
    AAX_IPropertyMap* NewPropertyMap() override;

    // Complete once it has a processing function and its fields leave no index out.
    bool IsComplete() const;

    const AAX_IPropertyMap& GetProperties() const override;
    int32_t GetNumFields() const override;
    const AAX_SFieldDefinition& GetField (AAX_CFieldIndex index) const override;
    int32_t GetNumAuxOutputStems() const override;
    void Process (void* const instancesBegin[], const void* const instancesEnd) const override;

protected:
    AAX_Result AddProcessProc (GenericProc process, Trampoline trampoline, AAX_IPropertyMap* properties) override;

private:
    // Keeps the MIDI node name string next to the definition that points into it, so the name
    // lives exactly as long as the field.
    struct Field
    {
        AAX_SFieldDefinition definition;
        std::string midiNodeName;
    };

    // Fields that carry no size take 0.
    AAX_Result addField (AAX_CFieldIndex field, AAX_EFieldType type, uint32_t size = 0);

    // Ordered by index; IsComplete relies on this order to read the highest index from rbegin().
    std::map<AAX_CFieldIndex, Field> fields;
    // Only a count is kept; the stem details are not.
    int32_t auxOutputStems = 0;
    // Owns every map made by NewPropertyMap, whether or not it is later passed to AddProcessProc.
    std::vector<std::unique_ptr<AAX_CPropertyMap>> propertyMaps;
    // Non-owning, and null until AddProcessProc succeeds; GetProperties dereferences it.
    const AAX_IPropertyMap* processProperties = nullptr;
    GenericProc processProc = nullptr;
    // The function that Process calls, handing it processProc and the instances.
    Trampoline processTrampoline = nullptr;
};
