/*
 * Declares the package description that the plug-in fills in and the host reads. The same object
 * serves both sides: the AAX_ICollection methods record the description, and the
 * AAX_IPackageDefinition getters report it.
 */
#pragma once

#include "AAX_ACF.h"
#include "AAX_CEffectDescriptor.h"
#include "AAX_ICollection.h"

#include <memory>
#include <string>
#include <vector>

// Records the package and its effects as the plug-in describes them, and shows them to the host.
// No host describes its features here: DescriptionHost is always nullptr.
class AAX_CCollection : public AAX_ICollection, public AAX_IPackageDefinition
{
public:
    const AAX_IDescriptionHost* DescriptionHost() const override { return nullptr; }
    AAX_IEffectDescriptor* NewDescriptor() override;
    AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;

    const char* GetManufacturerName() const override { return manufacturer.c_str(); }
    int32_t GetNumPackageNames() const override { return (int32_t) packageNames.size(); }
    // at() throws std::out_of_range for an index outside 0 to GetNumPackageNames() - 1.
    const char* GetPackageName (int32_t index) const override { return packageNames.at ((size_t) index).c_str(); }
    uint32_t GetPackageVersion() const override { return packageVersion; }
    int32_t GetNumEffects() const override { return (int32_t) effects.size(); }

    // This returns a reference and throws std::out_of_range on a bad index, so callers such as
    // RegisterComponent check the range first.
    AAX_CEffectDescriptor& GetEffect (int32_t index) const { return *effects.at ((size_t) index); }
    AAX_CEffectDescriptor* FindEffect (const char* effectID) const;

private:
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    // Owns every descriptor made, registered or not. The objects stay put as the vector grows, so
    // the raw pointers in effects stay valid while the collection lives.
    std::vector<std::unique_ptr<AAX_CEffectDescriptor>> descriptors;
    // A non-owning list of the registered descriptors, in the order AddEffect accepted them.
    std::vector<AAX_CEffectDescriptor*> effects;
};
