#pragma once

#include "AAX_IEffectGUI.h"
#include "AAX_IViewContainer.h"

// The base of an effect's view: it keeps the instance and the view container, makes the view's
// contents when initialised, and attaches them to each container it is given.
class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    AAX_CEffectGUI (const AAX_CEffectGUI&) = delete;
    AAX_CEffectGUI& operator= (const AAX_CEffectGUI&) = delete;

    AAX_Result Initialize (AAX_IEffectParameters* effect) override;
    AAX_Result Uninitialize() override;
    AAX_Result SetViewContainer (AAX_IViewContainer* container) override;
    AAX_Result TimerWakeup() override;
    AAX_Result ParameterUpdated (AAX_CParamID identifier) override;

protected:
    // Makes what the view shows; called once the instance is known.
    virtual void CreateViewContents() = 0;

    // Attaches the contents to the view container, and detaches them.
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;

    AAX_IEffectParameters* GetEffectParameters() { return effect; }
    const AAX_IEffectParameters* GetEffectParameters() const { return effect; }
    AAX_IViewContainer* GetViewContainer() { return container; }
    const AAX_IViewContainer* GetViewContainer() const { return container; }
    AAX_EViewContainer_Type GetViewContainerType() const;
    void* GetViewContainerPtr() const;

private:
    AAX_IEffectParameters* effect = nullptr;
    AAX_IViewContainer* container = nullptr;
};
