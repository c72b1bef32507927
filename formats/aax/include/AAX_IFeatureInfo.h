#pragma once

#include "AAX_IPropertyMap.h"

// What a host says about one of its features.
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;

    virtual AAX_Result SupportLevel (AAX_ESupportLevel& level) const = 0;

    // Details of a feature supported by property; the caller deletes the map.
    virtual const AAX_IPropertyMap* AcquireProperties() const = 0;
};
