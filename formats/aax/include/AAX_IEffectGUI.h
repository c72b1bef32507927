#pragma once

#include "AAX_Enums.h"

class AAX_IEffectParameters;
class AAX_IViewContainer;

// An effect's own view, as a host drives it. The host makes it with the effect's EffectGUI proc,
// initialises it with the instance it shows, gives it a view container to live in (nullptr takes
// it away), calls TimerWakeup every few tens of milliseconds on the thread that made it, and
// deletes it.
class AAX_IEffectGUI
{
public:
    virtual ~AAX_IEffectGUI() = default;

    virtual AAX_Result Initialize (AAX_IEffectParameters* effect) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result SetViewContainer (AAX_IViewContainer* container) = 0;
    virtual AAX_Result GetViewSize (AAX_Point* size) const = 0;
    virtual AAX_Result TimerWakeup() = 0;
    virtual AAX_Result ParameterUpdated (AAX_CParamID identifier) = 0;
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID identifier, AAX_CBoolean highlighted,
                                                AAX_EHighlightColor colour) = 0;
};
