/*
 * Builds the package description. NewDescriptor makes and owns descriptors, AddEffect turns one
 * into a registered effect under a unique ID, and FindEffect looks effects up by that ID.
 */
#include "AAX_CCollection.h"

#include <algorithm>
#include <cstring>

AAX_IEffectDescriptor* AAX_CCollection::NewDescriptor()
{
    descriptors.push_back (std::make_unique<AAX_CEffectDescriptor>());
    return descriptors.back().get();
}

AAX_Result AAX_CCollection::AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor)
{
    if (effectID == nullptr || descriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Only descriptors made by this collection's NewDescriptor are accepted; a pointer from
    // anywhere else gets INVALID_ARGUMENT, as does an ID already registered.
    const auto made =
        std::find_if (descriptors.begin(), descriptors.end(), [descriptor] (const auto& d) { return d.get() == descriptor; });

    if (made == descriptors.end() || FindEffect (effectID) != nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    // An effect with no accepted components is refused, and it is not registered.
    if ((*made)->GetNumComponents() == 0)
        return AAX_ERROR_NO_COMPONENTS;

    (*made)->SetEffectID (effectID);
    // Registration order fixes the effect's index as seen through GetNumEffects and GetEffect.
    effects.push_back (made->get());
    return AAX_SUCCESS;
}

AAX_Result AAX_CCollection::SetManufacturerName (const char* name)
{
    if (name == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    manufacturer = name;
    return AAX_SUCCESS;
}

AAX_Result AAX_CCollection::AddPackageName (const char* name)
{
    if (name == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    packageNames.emplace_back (name);
    return AAX_SUCCESS;
}

AAX_Result AAX_CCollection::SetPackageVersion (uint32_t version)
{
    packageVersion = version;
    return AAX_SUCCESS;
}

AAX_CEffectDescriptor* AAX_CCollection::FindEffect (const char* effectID) const
{
    // A null ID matches nothing, so the result is nullptr.
    for (auto* effect : effects)
        if (effectID != nullptr && std::strcmp (effect->GetEffectID(), effectID) == 0)
            return effect;

    return nullptr;
}
