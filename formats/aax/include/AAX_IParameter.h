#pragma once

#include "AAX_CString.h"
#include "AAX_Enums.h"

class AAX_IController;

// One automatable parameter of an effect, as its parameter manager holds it. Hosts automate the
// normalised value, 0 to 1.
class AAX_IParameter
{
public:
    virtual ~AAX_IParameter() = default;

    virtual AAX_CParamID Identifier() const = 0;

    virtual const AAX_CString& Name() const = 0;
    virtual void SetName (const AAX_CString& name) = 0;

    // No host here shows short names or a control's orientation: both are taken and not kept.
    virtual void AddShortenedName (const char* name) = 0;
    virtual void SetOrientation (AAX_EParameterOrientation orientation) = 0;

    virtual bool Automatable() const = 0;

    virtual AAX_EParameterType GetType() const = 0;
    virtual void SetType (AAX_EParameterType type) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual void SetNumberOfSteps (uint32_t steps) = 0;

    virtual double GetNormalizedValue() const = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void SetNormalizedDefaultValue (double normalizedValue) = 0;

    // A change that the effect makes: with a controller, it goes to the host as a request, and takes
    // effect when the host answers with UpdateNormalizedValue; without one, it takes effect at once.
    virtual void SetNormalizedValue (double normalizedValue) = 0;
    virtual void SetValueWithFloat (float realValue) = 0;

    // The host's word: the value from now on.
    virtual void UpdateNormalizedValue (double normalizedValue) = 0;

    virtual bool GetValueAsFloat (float* realValue) const = 0;

    virtual bool GetValueString (double normalizedValue, int32_t maxLength, AAX_CString* text) const = 0;
    virtual bool GetNormalizedValueFromString (const AAX_CString& text, double* normalizedValue) const = 0;

    virtual void SetController (AAX_IController* controller) = 0;
};
