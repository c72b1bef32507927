#pragma once

#include "AAX_IDescriptionHost.h"
#include "AAX_IEffectDescriptor.h"

// What a plug-in module describes when a host registers it: its package and its effects.
class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() = default;

    // The host, when it describes its features; nullptr when it doesn't.
    virtual const AAX_IDescriptionHost* DescriptionHost() const = 0;

    // An effect descriptor owned by the collection, and its registration under an ID.
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual AAX_Result AddEffect (const char* effectID, AAX_IEffectDescriptor* descriptor) = 0;

    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
};
