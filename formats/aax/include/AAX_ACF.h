#pragma once

// What a host reads and calls through a module's entry points. A host calls ACFStartup once after
// loading the module, ACFRegisterPlugin for the package, ACFRegisterComponent for each effect in it,
// ACFGetClassFactory to make an effect's objects, and ACFShutdown before unloading it, once
// ACFCanUnloadNow says that no object of the module is left. The definitions stay the module's and
// live until ACFShutdown.

#include "AAX_IPropertyMap.h"

class AAX_IEffectGUI;
class AAX_IEffectParameters;

enum AAX_EFieldType : int32_t
{
    AAX_eFieldType_AudioIn,
    AAX_eFieldType_AudioOut,
    AAX_eFieldType_AudioBufferLength,
    AAX_eFieldType_DataInPort,
    AAX_eFieldType_MIDINode,
    AAX_eFieldType_PrivateData,
    AAX_eFieldType_Meters,
    AAX_eFieldType_SideChainIn
};

// One field of an algorithm's context, as the component described it (see AAX_IComponentDescriptor).
struct AAX_SFieldDefinition
{
    AAX_CFieldIndex index = 0;
    AAX_EFieldType type = AAX_eFieldType_AudioIn;
    uint32_t size = 0; // bytes of a data port or private data; the number of meters
    AAX_EMIDINodeType midiNodeType = AAX_eMIDINodeType_LocalInput;
    uint32_t midiChannelMask = 0;
    const char* midiNodeName = "";
};

// One component of an effect: the algorithm for one pair of stem formats.
class AAX_IComponentDefinition
{
public:
    virtual const AAX_IPropertyMap& GetProperties() const = 0;

    // The fields in the order of their indices, which run from 0 without gaps.
    virtual int32_t GetNumFields() const = 0;
    virtual const AAX_SFieldDefinition& GetField (AAX_CFieldIndex index) const = 0;

    virtual int32_t GetNumAuxOutputStems() const = 0;

    // Runs the algorithm for the contexts from instancesBegin to instancesEnd: arrays of one pointer
    // per field.
    virtual void Process (void* const instancesBegin[], const void* const instancesEnd) const = 0;

protected:
    ~AAX_IComponentDefinition() = default;
};

// One effect: its names, category, meters, resources, the procs it registered, and its components.
class AAX_IEffectDefinition
{
public:
    virtual const char* GetEffectID() const = 0;
    virtual int32_t GetNumNames() const = 0;
    virtual const char* GetName (int32_t index) const = 0;
    virtual uint32_t GetCategory() const = 0;
    virtual int32_t GetNumMeters() const = 0;

    // What the effect gave for a resource, or nullptr.
    virtual const char* GetResourceInfo (AAX_EResourceType type) const = 0;

    virtual bool HasProcPtr (AAX_CProcPtrID procID) const = 0;

    virtual int32_t GetNumComponents() const = 0;
    virtual const AAX_IComponentDefinition& GetComponent (int32_t index) const = 0;

protected:
    ~AAX_IEffectDefinition() = default;
};

// The package: who makes it, its names and version, and how many effects it holds.
class AAX_IPackageDefinition
{
public:
    virtual const char* GetManufacturerName() const = 0;
    virtual int32_t GetNumPackageNames() const = 0;
    virtual const char* GetPackageName (int32_t index) const = 0;
    virtual uint32_t GetPackageVersion() const = 0;
    virtual int32_t GetNumEffects() const = 0;

protected:
    ~AAX_IPackageDefinition() = default;
};

// Makes an effect's objects with the procs it registered; the caller deletes them. nullptr when the
// effect registered no such proc.
class AAX_IEffectFactory
{
public:
    virtual AAX_IEffectParameters* CreateEffectParameters() const = 0;
    virtual AAX_IEffectGUI* CreateEffectGUI() const = 0;

protected:
    ~AAX_IEffectFactory() = default;
};

extern "C"
{
    AAX_Result ACFStartup();
    AAX_Result ACFShutdown();
    AAX_Result ACFCanUnloadNow();
    AAX_Result ACFGetSDKVersion (uint64_t* version);
    AAX_Result ACFRegisterPlugin (const AAX_IPackageDefinition** package);
    AAX_Result ACFRegisterComponent (int32_t effectIndex, const AAX_IEffectDefinition** effect);
    AAX_Result ACFGetClassFactory (const char* effectID, const AAX_IEffectFactory** factory);
}
