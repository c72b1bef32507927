#pragma once

#include "AAX_Enums.h"

// The host's window that an effect's view lives in.
class AAX_IViewContainer
{
public:
    virtual ~AAX_IViewContainer() = default;

    virtual AAX_EViewContainer_Type GetType() = 0;

    // The native window: an HWND, an NSView, or on Linux an X window ID.
    virtual void* GetPtr() = 0;

    // The AAX_EModifiers keys held now.
    virtual AAX_Result GetModifiers (uint32_t* modifiers) = 0;

    // Asks the host for a new size of the view; an error means it keeps the old one.
    virtual AAX_Result SetViewSize (const AAX_Point& size) = 0;

    // Mouse events on a parameter's control, for the host to act on (as a host's automation
    // shortcuts do); an error means it left them to the view.
    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID parameter, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID parameter, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID parameter, uint32_t modifiers) = 0;
};
