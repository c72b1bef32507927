#pragma once

#include "AAX_IComponentDescriptor.h"

class AAX_CEffectParameters;
class AAX_IEffectGUI;

// Procs that an effect registers, each a function that makes one object of the effect for a host:
// an AAX_CCreateEffectParametersProc and an AAX_CCreateEffectGUIProc.
inline constexpr AAX_CProcPtrID kAAX_ProcPtrID_Create_EffectParameters = "Create_EffectParameters";
inline constexpr AAX_CProcPtrID kAAX_ProcPtrID_Create_EffectGUI = "Create_EffectGUI";

using AAX_CCreateEffectParametersProc = AAX_CEffectParameters*(AAX_CALLBACK*) ();
using AAX_CCreateEffectGUIProc = AAX_IEffectGUI*(AAX_CALLBACK*) ();

// Describes one effect: its names, category, meters, resources, the procs that make its objects, and
// its components (one per stem-format pair it runs in).
class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual AAX_Result AddName (const char* name) = 0;
    virtual AAX_Result AddCategory (uint32_t category) = 0;
    virtual AAX_Result AddResourceInfo (AAX_EResourceType type, const char* info) = 0;
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties) = 0;
    virtual AAX_Result AddProcPtr (void* proc, AAX_CProcPtrID procID) = 0;

    // A property map or component descriptor owned by this descriptor.
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* component) = 0;
};
