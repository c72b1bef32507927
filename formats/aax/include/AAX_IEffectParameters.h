#pragma once

#include "AAX_CString.h"
#include "AAX_Enums.h"

class AAX_IController;

// One instance of an effect's data model, as a host drives it: its parameters, the data its
// algorithm needs, its saved settings. A host makes it with the effect's EffectParameters proc,
// initialises it with its controller, and deletes it.
class AAX_IEffectParameters
{
public:
    virtual ~AAX_IEffectParameters() = default;

    virtual AAX_Result Initialize (AAX_IController* controller) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;

    // Parameters, by index and by ID.
    virtual AAX_Result GetNumberOfParameters (int32_t* count) const = 0;
    virtual AAX_Result GetMasterBypassParameter (AAX_IString* identifier) const = 0;
    virtual AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* identifier) const = 0;
    virtual AAX_Result GetParameterIndex (AAX_CParamID identifier, int32_t* index) const = 0;
    virtual AAX_Result GetParameterName (AAX_CParamID identifier, AAX_IString* name) const = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, AAX_IString* name, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterIsAutomatable (AAX_CParamID identifier, AAX_CBoolean* automatable) const = 0;
    virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID identifier, int32_t* steps) const = 0;
    virtual AAX_Result GetParameterType (AAX_CParamID identifier, AAX_EParameterType* type) const = 0;
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID identifier, double* value) const = 0;
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID identifier, double* value) const = 0;
    virtual AAX_Result GetParameterStringFromValue (AAX_CParamID identifier, double value, AAX_IString* text,
                                                    int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterValueFromString (AAX_CParamID identifier, double* value, const AAX_IString& text) const = 0;

    // A change asked for (by the host's user or by the effect's own view); the host's answer comes
    // with UpdateParameterNormalizedValue.
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID identifier, double value) = 0;
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID identifier, double delta) = 0;
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID identifier, double value, AAX_EUpdateSource source) = 0;

    // Posts the packets of the parameters that changed since the last call.
    virtual AAX_Result GenerateCoefficients() = 0;

    // Fills a private-data field of the algorithm's context, which the host allocated with the size
    // that the effect's description gave.
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex field, void* data, uint32_t size) const = 0;

    // Saved settings, in chunks. The host asks for a chunk's size, allocates
    // AAX_SPlugInChunkHeaderSize + size bytes, and asks for the chunk, on the same thread.
    virtual AAX_Result GetNumberOfChunks (int32_t* count) const = 0;
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const = 0;
    virtual AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) const = 0;
    virtual AAX_Result GetChunk (AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const = 0;
    virtual AAX_Result SetChunk (AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) = 0;

    // Grows whenever the instance's settings change, so that a host knows to save them.
    virtual AAX_Result GetNumberOfChanges (int32_t* changes) const = 0;

    // Response curves, for a host's own displays.
    virtual AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t count, float* results) const = 0;
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* xMeterID, uint32_t* yMeterID) const = 0;
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* xMin, float* xMax, float* yMin,
                                                 float* yMax) const = 0;
};
