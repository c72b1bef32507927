/*
 * Declares the effect record. It is built through AAX_IEffectDescriptor, read through
 * AAX_IEffectDefinition, and used through AAX_IEffectFactory to make the effect's parameter and
 * GUI objects. It owns its property maps and component descriptors, and keeps non-owning pointers
 * to the components it has accepted.
 */
#pragma once

#include "AAX_ACF.h"
#include "AAX_CComponentDescriptor.h"
#include "AAX_CPropertyMap.h"
#include "AAX_IEffectDescriptor.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Records an effect as the plug-in describes it, shows it to the host, and makes its objects.
class AAX_CEffectDescriptor : public AAX_IEffectDescriptor, public AAX_IEffectDefinition, public AAX_IEffectFactory
{
public:
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddResourceInfo (AAX_EResourceType type, const char* info) override;
    AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties) override;
    AAX_Result AddProcPtr (void* proc, AAX_CProcPtrID procID) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_IComponentDescriptor* NewComponentDescriptor() override;
    AAX_Result AddComponent (AAX_IComponentDescriptor* component) override;

    // Called by the collection's AddEffect once the effect is accepted.
    void SetEffectID (const char* effectID) { id = effectID; }

    const char* GetEffectID() const override;
    int32_t GetNumNames() const override;
    const char* GetName (int32_t index) const override;
    uint32_t GetCategory() const override;
    int32_t GetNumMeters() const override;
    const char* GetResourceInfo (AAX_EResourceType type) const override;
    bool HasProcPtr (AAX_CProcPtrID procID) const override;
    int32_t GetNumComponents() const override;
    const AAX_IComponentDefinition& GetComponent (int32_t index) const override;

    AAX_IEffectParameters* CreateEffectParameters() const override;
    AAX_IEffectGUI* CreateEffectGUI() const override;

private:
    // Returns nullptr for a null ID or for one that was never registered.
    void* findProc (AAX_CProcPtrID procID) const;

    std::string id;
    std::vector<std::string> names;
    uint32_t category = 0;
    std::map<AAX_EResourceType, std::string> resources;
    // Counts AddMeterDescription calls; no meter details are kept.
    int32_t meters = 0;
    // Keyed by the ID's text, so two different pointers to equal strings find the same procedure.
    std::map<std::string, void*> procs;
    std::vector<std::unique_ptr<AAX_CPropertyMap>> propertyMaps;
    // Owns every component made, whether or not it was accepted.
    std::vector<std::unique_ptr<AAX_CComponentDescriptor>> descriptors;
    // Non-owning pointers to the accepted components, in the order AddComponent took them;
    // GetComponent indexes into this list.
    std::vector<const AAX_CComponentDescriptor*> components;
};
