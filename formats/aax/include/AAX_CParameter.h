/*
 * Holds one parameter's real value and default as a T, converting to and from the host's 0-to-1
 * normalised value through its own copy of a taper delegate, and to and from text through its own
 * copy of a display delegate. With a controller attached, SetNormalizedValue only posts a request,
 * and the value changes when the host's answer arrives through UpdateNormalizedValue; without one
 * it changes at once.
 */
#pragma once

#include "AAX_IController.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

#include <algorithm>
#include <memory>
#include <string>

// A parameter whose real value is a T, mapped to the normalised value by its taper and shown by its
// display delegate.
template <typename T>
class AAX_CParameter : public AAX_IParameter
{
public:
    // The default passes through the taper's ConstrainRealValue, so a linear 0-to-1 taper turns an
    // initial 1.5 into 1; this needs taperDelegate declared before defaultValue and value. A null
    // identifier becomes an empty ID.
    AAX_CParameter (AAX_CParamID identifier, const AAX_IString& name, T initialValue, const AAX_ITaperDelegate<T>& taper,
                    const AAX_IDisplayDelegate<T>& display, bool automatable)
        : id (identifier != nullptr ? identifier : ""), parameterName (name.Get()), taperDelegate (taper.Clone()),
          displayDelegate (display.Clone()), isAutomatable (automatable),
          defaultValue (taperDelegate->ConstrainRealValue (initialValue)), value (defaultValue)
    {
    }

    AAX_CParamID Identifier() const override { return id.c_str(); }

    const AAX_CString& Name() const override { return parameterName; }
    void SetName (const AAX_CString& name) override { parameterName = name; }
    void AddShortenedName (const char*) override {}
    void SetOrientation (AAX_EParameterOrientation) override {}

    bool Automatable() const override { return isAutomatable; }

    AAX_EParameterType GetType() const override { return type; }
    void SetType (AAX_EParameterType newType) override { type = newType; }
    uint32_t GetNumberOfSteps() const override { return steps; }
    void SetNumberOfSteps (uint32_t newSteps) override { steps = newSteps; }

    double GetNormalizedValue() const override { return taperDelegate->RealToNormalized (value); }
    double GetNormalizedDefaultValue() const override { return taperDelegate->RealToNormalized (defaultValue); }
    void SetNormalizedDefaultValue (double normalizedValue) override { defaultValue = toReal (normalizedValue); }

    // Clamps first, so 1.2 is sent as 1.0.
    void SetNormalizedValue (double normalizedValue) override
    {
        const auto normalized = std::clamp (normalizedValue, 0.0, 1.0);

        if (controller != nullptr)
            controller->PostSetValueRequest (Identifier(), normalized);
        else
            UpdateNormalizedValue (normalized);
    }

    // Maps the float through the taper, so it is rounded and clamped the same way as a normalised
    // set.
    void SetValueWithFloat (float realValue) override { SetNormalizedValue (taperDelegate->RealToNormalized ((T) realValue)); }

    void UpdateNormalizedValue (double normalizedValue) override { value = toReal (normalizedValue); }

    // Gives the real value, not the normalised one.
    bool GetValueAsFloat (float* realValue) const override
    {
        *realValue = (float) value;
        return true;
    }

    bool GetValueString (double normalizedValue, int32_t maxLength, AAX_CString* text) const override
    {
        return displayDelegate->ValueToString (toReal (normalizedValue), maxLength, text);
    }

    // With a linear 0-to-10 taper, "2.5" gives 0.25.
    bool GetNormalizedValueFromString (const AAX_CString& text, double* normalizedValue) const override
    {
        T realValue {};

        if (! displayDelegate->StringToValue (text, &realValue))
            return false;

        *normalizedValue = taperDelegate->RealToNormalized (realValue);
        return true;
    }

    void SetController (AAX_IController* newController) override { controller = newController; }

private:
    // Clamps before the taper, so values outside 0 to 1 map to the ends of the range.
    T toReal (double normalizedValue) const { return taperDelegate->NormalizedToReal (std::clamp (normalizedValue, 0.0, 1.0)); }

    std::string id;
    AAX_CString parameterName;
    std::unique_ptr<AAX_ITaperDelegate<T>> taperDelegate;
    std::unique_ptr<AAX_IDisplayDelegate<T>> displayDelegate;
    bool isAutomatable;
    T defaultValue, value;
    AAX_EParameterType type = AAX_eParameterType_Continuous;
    uint32_t steps = 0;
    AAX_IController* controller = nullptr;
};
