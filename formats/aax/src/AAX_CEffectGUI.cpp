/*
 * Gives an effect's GUI a base that tracks the effect it shows and the host window it sits in.
 * Initialize must come first: it stores the effect and builds the view contents. SetViewContainer
 * then tears down any earlier window's view before creating one in the new window. Construction
 * and destruction update the module's live-object count.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_CModule.h"

// Counting live objects lets CanUnloadNow refuse while this GUI exists.
AAX_CEffectGUI::AAX_CEffectGUI() { AAX_CModule::ObjectMade(); }

AAX_CEffectGUI::~AAX_CEffectGUI() { AAX_CModule::ObjectDeleted(); }

AAX_Result AAX_CEffectGUI::Initialize (AAX_IEffectParameters* newEffect)
{
    if (newEffect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    effect = newEffect;
    // The contents are built once here, before any container is attached.
    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    DeleteViewContainer();
    container = nullptr;
    effect = nullptr;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer (AAX_IViewContainer* newContainer)
{
    // A container is refused until Initialize has stored an effect.
    if (effect == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    // The old container's view is deleted before the pointer is replaced, while the old container
    // can still be reached.
    if (container != nullptr)
        DeleteViewContainer();

    container = newContainer;

    // Passing nullptr only detaches; no new view is created.
    if (container != nullptr)
        CreateViewContainer();

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::TimerWakeup() { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID) { return AAX_SUCCESS; }

AAX_EViewContainer_Type AAX_CEffectGUI::GetViewContainerType() const
{
    return container != nullptr ? container->GetType() : AAX_eViewContainer_Type_NULL;
}

// Returns nullptr when no container is attached.
void* AAX_CEffectGUI::GetViewContainerPtr() const { return container != nullptr ? container->GetPtr() : nullptr; }
