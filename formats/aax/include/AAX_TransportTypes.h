#pragma once

// What comes with AAX_eNotificationEvent_TransportStateChanged.
struct AAX_TransportStateInfo_V1
{
    bool mIsPlaying = false;
    bool mIsRecording = false;
};
