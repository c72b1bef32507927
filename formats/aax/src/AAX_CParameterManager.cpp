/*
 * Holds the plug-in's parameters in order and hands each the controller, whether it is added
 * before or after Initialize. Lookup by identifier scans the list linearly with strcmp, so the
 * first match wins on duplicates. An unknown or null identifier gives index -1, which GetParameter
 * turns into nullptr.
 */
#include "AAX_CParameterManager.h"

#include <cstring>

void AAX_CParameterManager::Initialize (AAX_IController* newController)
{
    controller = newController;

    for (auto& parameter : parameters)
        parameter->SetController (controller);
}

void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    if (parameter == nullptr)
        return;

    // Passing it here covers parameters added after Initialize; before Initialize this is whatever
    // controller is held then.
    parameter->SetController (controller);
    parameters.emplace_back (parameter);
}

void AAX_CParameterManager::RemoveAllParameters() { parameters.clear(); }

int32_t AAX_CParameterManager::NumParameters() const { return (int32_t) parameters.size(); }

AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index) const
{
    // Both bounds are checked, so -1 from GetParameterIndex safely yields nullptr.
    return index >= 0 && index < NumParameters() ? parameters[(size_t) index].get() : nullptr;
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier) const
{
    return GetParameter (GetParameterIndex (identifier));
}

int32_t AAX_CParameterManager::GetParameterIndex (AAX_CParamID identifier) const
{
    if (identifier != nullptr)
        for (size_t i = 0; i < parameters.size(); ++i)
            if (std::strcmp (parameters[i]->Identifier(), identifier) == 0)
                return (int32_t) i;

    return -1;
}
