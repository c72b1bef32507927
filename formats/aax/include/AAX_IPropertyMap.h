#pragma once

#include "AAX_Enums.h"

// Properties of a component or a meter: one value per property.
class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;

    // Sets the property, replacing an earlier value.
    virtual AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) = 0;

    // True, with its value, when the property was set.
    virtual AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const = 0;
};
