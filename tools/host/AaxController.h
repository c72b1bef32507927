#pragma once

#include <AAX_IController.h>
#include <AAX_IEffectParameters.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

// The host as one AAX instance sees it: the stem formats and sample rate it runs at, a stopped
// transport at the session's start, the packets for its algorithm, and automation. A set-value
// request is granted at once: the host hands the value back to the instance and has it post its
// packets. This host records no automation, so touches and releases only get their answer.
class AaxController : public AAX_IController, private AAX_ITransport
{
public:
    AaxController (AAX_EStemFormat stemFormat, AAX_CSampleRate sampleRate);

    void setEffect (AAX_IEffectParameters* effect) { instance = effect; }
    void setSampleRate (AAX_CSampleRate newRate) { rate = newRate; }

    // Copies the packets posted since the last call into the algorithm's fields, each no longer than
    // its field. Called on the audio thread before each block.
    void deliverPackets (const std::map<AAX_CFieldIndex, std::vector<unsigned char>*>& ports);

    AAX_Result GetSampleRate (AAX_CSampleRate* sampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* format) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* format) const override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* offline) const override;
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_ITransport* GetTransport() override { return this; }
    AAX_Result PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size) override;
    AAX_Result PostSetValueRequest (AAX_CParamID parameter, double normalizedValue) override;
    AAX_Result PostTouchRequest (AAX_CParamID parameter) override;
    AAX_Result PostReleaseRequest (AAX_CParamID parameter) override;

private:
    AAX_Result GetCurrentTempo (double* beatsPerMinute) const override;
    AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) const override;
    AAX_Result IsTransportPlaying (bool* playing) const override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* sample) const override;
    AAX_Result GetTimelineSelectionStartPosition (int64_t* sample) const override;
    AAX_Result GetCurrentTickPosition (int64_t* ticks) const override;
    AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sample) const override;
    AAX_Result GetCurrentLoopPosition (bool* looping, int64_t* startTick, int64_t* endTick) const override;
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const override;
    AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sample) const override;

    const AAX_EStemFormat format;
    AAX_CSampleRate rate;
    AAX_IEffectParameters* instance = nullptr;

    std::mutex lock;
    std::map<AAX_CFieldIndex, std::vector<unsigned char>> packets;
};
