/*
 * Opens the instance's view through the effect's factory, makes this object the view's container
 * around the host window, and passes each size the view reports or asks for to the host's resize
 * callback; idle drives the view's timer.
 */
#include "AaxEditor.h"

#include <AAX_IEffectDescriptor.h>

#include <stdexcept>
#include <utility>

AaxEditor::AaxEditor (AaxPlugin& plugin, unsigned long parentWindow, ResizeWindow resize)
    : window (parentWindow), resizeWindow (std::move (resize))
{
    if (! plugin.getDefinition().HasProcPtr (kAAX_ProcPtrID_Create_EffectGUI))
        throw std::runtime_error ("the AAX effect has no view of its own");

    // The factory that made the instance makes its view.
    view.reset (plugin.getFactory().CreateEffectGUI());

    // The conditions short-circuit, so Initialize runs only on a view that was made, and the
    // container is set only after Initialize succeeds.
    if (view == nullptr || view->Initialize (&plugin.getEffect()) != AAX_SUCCESS || view->SetViewContainer (this) != AAX_SUCCESS)
        throw std::runtime_error ("the AAX effect's view did not open");

    resizeWindow (getViewSize());
}

AaxEditor::~AaxEditor()
{
    view->SetViewContainer (nullptr);
    view->Uninitialize();
}

AAX_Point AaxEditor::getViewSize() const
{
    AAX_Point size;
    view->GetViewSize (&size);
    return size;
}

void AaxEditor::idle() { view->TimerWakeup(); }

AAX_Result AaxEditor::GetModifiers (uint32_t* modifiers)
{
    *modifiers = AAX_eModifiers_None;
    return AAX_SUCCESS;
}

AAX_Result AaxEditor::SetViewSize (const AAX_Point& size)
{
    resizeWindow (size);
    return AAX_SUCCESS;
}
