#pragma once

#include "AAX_CString.h"

// Turns a parameter's real value into the text that hosts show, and text back into a value.
template <typename T>
class AAX_IDisplayDelegate
{
public:
    virtual ~AAX_IDisplayDelegate() = default;

    virtual AAX_IDisplayDelegate* Clone() const = 0;
    virtual bool ValueToString (T value, int32_t maxLength, AAX_CString* text) const = 0;
    virtual bool StringToValue (const AAX_CString& text, T* value) const = 0;
};
