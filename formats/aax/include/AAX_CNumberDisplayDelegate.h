/*
 * Shows a parameter's real value as fixed-point text with Precision decimals, and reads text back
 * with strtod; the delegate holds no state, so Clone only copies it.
 */
#pragma once

#include "AAX_IDisplayDelegate.h"

#include <cstdio>
#include <cstdlib>

// A value shown as a number with Precision decimals.
template <typename T, int32_t Precision = 2>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate (*this); }

    bool ValueToString (T value, int32_t maxLength, AAX_CString* text) const override
    {
        char number[64];
        const auto length = std::snprintf (number, sizeof (number), "%.*f", (int) Precision, (double) value);

        if (length < 0 || maxLength <= 0)
            return false;

        // Cuts the text without rounding: 3.14159 with Precision 2 gives "3.14", and a maxLength
        // of 3 leaves "3.1".
        if (length > maxLength)
            number[maxLength] = '\0';

        text->Set (number);
        return true;
    }

    bool StringToValue (const AAX_CString& text, T* value) const override
    {
        char* end = nullptr;
        // strtod reads only the leading number, so "12 dB" gives 12; the call fails only when no
        // number starts the text.
        const double number = std::strtod (text.Get(), &end);

        if (end == text.Get())
            return false;

        *value = (T) number;
        return true;
    }
};
