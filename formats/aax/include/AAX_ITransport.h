/*
 * Declares the transport queries an effect can make of its host. Each query answers through
 * out-pointers and returns an AAX_Result, so a caller checks the result before using the value.
 */
#pragma once

#include "AAX_Enums.h"

// The host's transport, read by an effect. Positions are in samples, or in ticks of 960000 per
// quarter note.
class AAX_ITransport
{
public:
    virtual ~AAX_ITransport() = default;

    virtual AAX_Result GetCurrentTempo (double* beatsPerMinute) const = 0;
    virtual AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) const = 0;
    virtual AAX_Result IsTransportPlaying (bool* playing) const = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* sample) const = 0;
    virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* sample) const = 0;
    virtual AAX_Result GetCurrentTickPosition (int64_t* ticks) const = 0;
    // This query and GetBarBeatPosition take the sample position to convert as an input, while the
    // Current queries read the host's present position.
    virtual AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sample) const = 0;
    virtual AAX_Result GetCurrentLoopPosition (bool* looping, int64_t* startTick, int64_t* endTick) const = 0;
    virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const = 0;
    virtual AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sample) const = 0;
};
