#pragma once

#include "AAX_ITransport.h"

// The host, as one instance of an effect sees it: the format it runs in, the packets its algorithm
// receives, and the automation of its parameters.
class AAX_IController
{
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const = 0;
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* offline) const = 0;
    virtual AAX_Result SetSignalLatency (int32_t samples) = 0;
    virtual AAX_ITransport* GetTransport() = 0;

    // Data for a field of the algorithm's context, copied there before the algorithm's next call.
    virtual AAX_Result PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size) = 0;

    // Automation. A parameter asks the host to set its value, and the host answers with the effect's
    // UpdateParameterNormalizedValue; a touch and a release bracket a user's gesture.
    virtual AAX_Result PostSetValueRequest (AAX_CParamID parameter, double normalizedValue) = 0;
    virtual AAX_Result PostTouchRequest (AAX_CParamID parameter) = 0;
    virtual AAX_Result PostReleaseRequest (AAX_CParamID parameter) = 0;
};
