/*
 * Supplies an effect's host-facing parameter interface on top of a parameter manager and a packet
 * dispatcher. Initialize hands the host's controller to both and then runs EffectInit. Host value
 * updates go to the parameter and mark its packets dirty. GenerateCoefficients dispatches those
 * dirty packets. Chunks are not supported: there are none to list, and every chunk call fails.
 * Construction and destruction update the module's live-object count.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_CModule.h"

// Counting live objects lets CanUnloadNow refuse while this object exists.
AAX_CEffectParameters::AAX_CEffectParameters() { AAX_CModule::ObjectMade(); }

AAX_CEffectParameters::~AAX_CEffectParameters() { AAX_CModule::ObjectDeleted(); }

AAX_Result AAX_CEffectParameters::Initialize (AAX_IController* newController)
{
    if (newController == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The manager gets the controller before the dispatcher, which is given both the controller
    // and the manager. EffectInit runs last, so the effect's own setup finds both ready.
    controller = newController;
    mParameterManager.Initialize (controller);
    mPacketDispatcher.Initialize (controller, &mParameterManager);
    return EffectInit();
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    // Packets are removed before the parameters they refer to; then both helpers are detached from
    // the controller.
    mPacketDispatcher.RemoveAllPackets();
    mParameterManager.RemoveAllParameters();
    mParameterManager.Initialize (nullptr);
    mPacketDispatcher.Initialize (nullptr, nullptr);
    controller = nullptr;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t* count) const
{
    *count = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter (AAX_IString* identifier) const
{
    // The bypass is reported only if a parameter with the default bypass ID was actually added.
    if (mParameterManager.GetParameterByID (cDefaultMasterBypassID) == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    identifier->Set (cDefaultMasterBypassID);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const
{
    const auto* parameter = mParameterManager.GetParameter (index);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    identifier->Set (parameter->Identifier());
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID identifier, int32_t* index) const
{
    *index = mParameterManager.GetParameterIndex (identifier);
    // A negative index from the manager means the ID is unknown.
    return *index >= 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const
{
    const auto* parameter = mParameterManager.GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *automatable = parameter->Automatable() ? 1 : 0;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* steps) const
{
    const auto* parameter = mParameterManager.GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *steps = (int32_t) parameter->GetNumberOfSteps();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID identifier, AAX_EParameterType* type) const
{
    const auto* parameter = mParameterManager.GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *type = parameter->GetType();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID identifier, double* value,
                                                               const AAX_IString& text) const
{
    const auto* parameter = mParameterManager.GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The host's text is copied into an AAX_CString. A parse that fails is reported as
    // INVALID_ARGUMENT.
    return parameter->GetNormalizedValueFromString (AAX_CString (text.Get()), value) ? AAX_SUCCESS : AAX_ERROR_INVALID_ARGUMENT;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource)
{
    auto* parameter = mParameterManager.GetParameterByID (identifier);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // The host's value becomes the parameter's value. The parameter's packets are then marked
    // dirty for the next GenerateCoefficients, and the change count is raised for
    // GetNumberOfChanges.
    parameter->UpdateNormalizedValue (value);
    mPacketDispatcher.SetDirty (identifier);
    ++mNumPlugInChanges;
    return AAX_SUCCESS;
}

// Sends the packets marked dirty since the last dispatch.
AAX_Result AAX_CEffectParameters::GenerateCoefficients() { return mPacketDispatcher.Dispatch(); }

AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* count) const
{
    *count = 0;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t, AAX_CTypeID*) const { return AAX_ERROR_INVALID_CHUNK_INDEX; }
AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID, uint32_t*) const { return AAX_ERROR_INVALID_CHUNK_ID; }
AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID, AAX_SPlugInChunk*) const { return AAX_ERROR_INVALID_CHUNK_ID; }
AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_INVALID_CHUNK_ID; }

AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* changes) const
{
    *changes = mNumPlugInChanges;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID identifier)
{
    // Touch and release go to the host only once Initialize has stored a controller.
    return controller != nullptr ? controller->PostTouchRequest (identifier) : AAX_ERROR_NOT_INITIALIZED;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID identifier)
{
    return controller != nullptr ? controller->PostReleaseRequest (identifier) : AAX_ERROR_NOT_INITIALIZED;
}
