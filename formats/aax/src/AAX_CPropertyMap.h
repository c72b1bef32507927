/*
 * Stores property values in an ordered map, one value per property; adding a property again
 * replaces its value.
 */
#pragma once

#include "AAX_IPropertyMap.h"

#include <map>

class AAX_CPropertyMap : public AAX_IPropertyMap
{
public:
    AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) override
    {
        values[property] = value;
        return AAX_SUCCESS;
    }

    AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const override
    {
        const auto found = values.find (property);

        if (found == values.end())
            return 0;

        /* A null pointer still answers 1, so callers can test presence alone. */
        if (value != nullptr)
            *value = found->second;

        return 1;
    }

private:
    std::map<AAX_EProperty, AAX_CPropertyValue> values;
};
