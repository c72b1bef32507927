#pragma once

#include "AaxPlugin.h"

#include <AAX_IEffectGUI.h>
#include <AAX_IViewContainer.h>

#include <functional>
#include <memory>

// An AAX instance's own view, opened as an AAX host opens it: made by the effect's factory,
// initialised with the instance, and given a view container around a native window of the host's
// (an X window on Linux), which the host sizes to the view and resizes when the view asks. The host
// calls idle() every few tens of milliseconds on the thread that opened the view, as it calls the
// view's TimerWakeup; the destructor takes the view away again.
class AaxEditor : private AAX_IViewContainer
{
public:
    using ResizeWindow = std::function<void (AAX_Point size)>;

    // Throws std::runtime_error when the effect has no view of its own or it can't be opened.
    AaxEditor (AaxPlugin& plugin, unsigned long parentWindow, ResizeWindow resizeWindow);
    ~AaxEditor() override;

    AaxEditor (const AaxEditor&) = delete;
    AaxEditor& operator= (const AaxEditor&) = delete;

    AAX_Point getViewSize() const;
    void idle();

private:
    AAX_EViewContainer_Type GetType() override { return AAX_eViewContainer_Type_HWND; }
    void* GetPtr() override { return reinterpret_cast<void*> (window); }
    AAX_Result GetModifiers (uint32_t* modifiers) override;
    AAX_Result SetViewSize (const AAX_Point& size) override;
    AAX_Result HandleParameterMouseDown (AAX_CParamID, uint32_t) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HandleParameterMouseDrag (AAX_CParamID, uint32_t) override { return AAX_ERROR_UNIMPLEMENTED; }
    AAX_Result HandleParameterMouseUp (AAX_CParamID, uint32_t) override { return AAX_ERROR_UNIMPLEMENTED; }

    const unsigned long window;
    const ResizeWindow resizeWindow;
    std::unique_ptr<AAX_IEffectGUI> view;
};
