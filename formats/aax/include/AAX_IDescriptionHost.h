#pragma once

#include "AAX_IFeatureInfo.h"
#include "AAX_UIDs.h"

// The host, as an effect sees it while it describes itself.
class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    // What the host says about a feature, or nullptr; the caller deletes it.
    virtual const AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& feature) const = 0;
};
