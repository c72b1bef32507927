#pragma once

#include "AAX_IParameter.h"

#include <memory>
#include <vector>

class AAX_IController;

// The parameters of one effect instance, in the order they were added, owned here.
class AAX_CParameterManager
{
public:
    void Initialize (AAX_IController* controller);

    // Takes ownership; the parameter's requests go to the controller.
    void AddParameter (AAX_IParameter* parameter);
    void RemoveAllParameters();

    int32_t NumParameters() const;
    AAX_IParameter* GetParameter (int32_t index) const;
    AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;

    // The parameter's place in the list, or -1.
    int32_t GetParameterIndex (AAX_CParamID identifier) const;

private:
    AAX_IController* controller = nullptr;
    std::vector<std::unique_ptr<AAX_IParameter>> parameters;
};
