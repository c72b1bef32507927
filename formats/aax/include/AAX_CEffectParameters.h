#pragma once

#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameter.h"
#include "AAX_CParameterManager.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"

// The master bypass parameter's ID, for an effect that lets hosts bypass it.
inline constexpr const char cDefaultMasterBypassID[] = "MasterBypassID";

// The base of an effect's data model: it keeps the controller, the parameters and their packets,
// answers for the parameters from them, and has no chunks of its own. An effect describes its
// parameters in EffectInit, which Initialize calls.
class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    AAX_CEffectParameters (const AAX_CEffectParameters&) = delete;
    AAX_CEffectParameters& operator= (const AAX_CEffectParameters&) = delete;

    AAX_Result Initialize (AAX_IController* controller) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;

    AAX_Result GetNumberOfParameters (int32_t* count) const override;
    AAX_Result GetMasterBypassParameter (AAX_IString* identifier) const override;
    AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const override;
    AAX_Result GetParameterIndex (AAX_CParamID identifier, int32_t* index) const override;
    AAX_Result GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const override;
    AAX_Result GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* steps) const override;
    AAX_Result GetParameterType (AAX_CParamID identifier, AAX_EParameterType* type) const override;
    AAX_Result GetParameterValueFromString (AAX_CParamID identifier, double* value, const AAX_IString& text) const override;
    AAX_Result UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource source) override;
    AAX_Result GenerateCoefficients() override;

    AAX_Result GetNumberOfChunks (int32_t* count) const override;
    AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const override;
    AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const override;
    AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const override;
    AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) override;

    AAX_Result GetNumberOfChanges (int32_t* changes) const override;

protected:
    // Describes the instance's parameters and prepares it, once the controller is known.
    virtual AAX_Result EffectInit() = 0;

    AAX_IController* Controller() const { return controller; }
    AAX_ITransport* Transport() const { return controller != nullptr ? controller->GetTransport() : nullptr; }

    // Bracket a change that the effect's user makes, so that the host records it as one gesture.
    AAX_Result TouchParameter (AAX_CParamID identifier);
    AAX_Result ReleaseParameter (AAX_CParamID identifier);

    AAX_CParameterManager mParameterManager;
    AAX_CPacketDispatcher mPacketDispatcher;
    int32_t mNumPlugInChanges = 0;

private:
    AAX_IController* controller = nullptr;
};
