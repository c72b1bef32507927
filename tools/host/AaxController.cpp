/*
 * Answers an AAX plug-in's controller queries with fixed values: the stem format and rate given at
 * construction, real-time rather than AudioSuite, and a stopped transport at 120 BPM in 4/4 at
 * position zero. Packets the plug-in posts are buffered per field under a mutex until
 * deliverPackets copies them into the caller's port buffers. Parameter set requests require
 * instance to be set; they update it and regenerate coefficients. Latency, touch and release
 * requests are accepted and ignored.
 */
#include "AaxController.h"

#include <algorithm>
#include <cstring>

AaxController::AaxController (AAX_EStemFormat stemFormat, AAX_CSampleRate sampleRate) : format (stemFormat), rate (sampleRate) {}

void AaxController::deliverPackets (const std::map<AAX_CFieldIndex, std::vector<unsigned char>*>& ports)
{
    const std::lock_guard<std::mutex> guard (lock);

    // Each packet is copied into the port for its field, cut to the shorter of the two sizes; a
    // 12-byte packet into an 8-byte port copies only its first 8 bytes. Packets with no matching
    // port are skipped.
    for (const auto& [field, data] : packets)
        if (const auto port = ports.find (field); port != ports.end())
            std::memcpy (port->second->data(), data.data(), std::min (data.size(), port->second->size()));

    // Clearing after delivery means each packet is delivered once, and packets with no port are
    // dropped rather than kept.
    packets.clear();
}

AAX_Result AaxController::GetSampleRate (AAX_CSampleRate* sampleRate) const
{
    *sampleRate = rate;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetInputStemFormat (AAX_EStemFormat* stemFormat) const
{
    *stemFormat = format;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetOutputStemFormat (AAX_EStemFormat* stemFormat) const
{
    *stemFormat = format;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetIsAudioSuite (AAX_CBoolean* offline) const
{
    *offline = 0;
    return AAX_SUCCESS;
}

// The reported latency is accepted and not stored.
AAX_Result AaxController::SetSignalLatency (int32_t) { return AAX_SUCCESS; }

AAX_Result AaxController::PostPacket (AAX_CFieldIndex field, const void* data, uint32_t size)
{
    // A null pointer is accepted only with size 0, which stores an empty packet.
    if (data == nullptr && size > 0)
        return AAX_ERROR_NULL_OBJECT;

    const auto* bytes = static_cast<const unsigned char*> (data);
    const std::lock_guard<std::mutex> guard (lock);
    // assign replaces whatever was queued for this field, so only the latest packet per field
    // reaches deliverPackets.
    packets[field].assign (bytes, bytes + size);
    return AAX_SUCCESS;
}

AAX_Result AaxController::PostSetValueRequest (AAX_CParamID parameter, double normalizedValue)
{
    // instance must be set before any parameter change can be applied; until then requests fail
    // with AAX_ERROR_NOT_INITIALIZED.
    if (instance == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    // If the update fails, its error is returned and coefficients are not regenerated.
    if (const auto result = instance->UpdateParameterNormalizedValue (parameter, normalizedValue, AAX_eUpdateSource_Unspecified);
        result != AAX_SUCCESS)
        return result;

    return instance->GenerateCoefficients();
}

// Touch and release requests are acknowledged without effect.
AAX_Result AaxController::PostTouchRequest (AAX_CParamID) { return AAX_SUCCESS; }
AAX_Result AaxController::PostReleaseRequest (AAX_CParamID) { return AAX_SUCCESS; }

// A stopped transport at the start of a session at 120 beats per minute in 4/4, without a loop or time code.
AAX_Result AaxController::GetCurrentTempo (double* beatsPerMinute) const
{
    *beatsPerMinute = 120.0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetCurrentMeter (int32_t* numerator, int32_t* denominator) const
{
    *numerator = 4;
    *denominator = 4;
    return AAX_SUCCESS;
}

AAX_Result AaxController::IsTransportPlaying (bool* playing) const
{
    *playing = false;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetCurrentNativeSampleLocation (int64_t* sample) const
{
    *sample = 0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetTimelineSelectionStartPosition (int64_t* sample) const
{
    *sample = 0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetCurrentTickPosition (int64_t* ticks) const
{
    *ticks = 0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetCustomTickPosition (int64_t* ticks, int64_t) const
{
    *ticks = 0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetCurrentLoopPosition (bool* looping, int64_t* startTick, int64_t* endTick) const
{
    *looping = false;
    *startTick = *endTick = 0;
    return AAX_SUCCESS;
}

AAX_Result AaxController::GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const
{
    *frameRate = AAX_eFrameRate_Undeclared;
    *offset = 0;
    return AAX_SUCCESS;
}

// Bar 1, beat 1 with no display ticks matches the zero sample and tick positions reported above.
AAX_Result AaxController::GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t) const
{
    *bars = 1;
    *beats = 1;
    *displayTicks = 0;
    return AAX_SUCCESS;
}
