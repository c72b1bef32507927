#pragma once

#include "AAX.h"

// A stem format packs its place in the list of formats (high 16 bits) with its channel count (low 16).
#define AAX_STEM_FORMAT(index, channels) ((int32_t) (((uint32_t) (index) << 16) | (uint32_t) (channels)))
#define AAX_STEM_FORMAT_INDEX(format) ((int32_t) ((uint32_t) (format) >> 16))
#define AAX_STEM_FORMAT_CHANNEL_COUNT(format) ((int32_t) ((uint32_t) (format) &0xFFFFu))

enum AAX_EStemFormat : int32_t
{
    // Zero, so that a list of formats can end with it.
    AAX_eStemFormat_None = 0,

    AAX_eStemFormat_Mono = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT (5, 5),
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT (17, 16),
    AAX_eStemFormat_Reserved_1 = AAX_STEM_FORMAT (18, 0),
    AAX_eStemFormat_Reserved_2 = AAX_STEM_FORMAT (19, 0),
    AAX_eStemFormat_Reserved_3 = AAX_STEM_FORMAT (20, 0),

    // How many formats the list holds, and a format that matches any other.
    AAX_eStemFormatNum = 21,
    AAX_eStemFormat_Any = AAX_STEM_FORMAT (0x7FFE, 0),
    AAX_eStemFormat_INT32_MAX = 0x7FFFFFFF
};

// What a component's property map can say about it.
enum AAX_EProperty : int32_t
{
    AAX_eProperty_NoID = 0,
    AAX_eProperty_ManufacturerID = 1,
    AAX_eProperty_ProductID = 2,
    AAX_eProperty_PlugInID_Native = 3,
    AAX_eProperty_PlugInID_AudioSuite = 4,
    AAX_eProperty_InputStemFormat = 5,
    AAX_eProperty_OutputStemFormat = 6,
    AAX_eProperty_CanBypass = 7,
    AAX_eProperty_SupportsSideChainInput = 8,
    AAX_eProperty_SupportsSaveRestore = 9,
    AAX_eProperty_ObservesTransportState = 10,
    AAX_eProperty_Constraint_MultiMonoSupport = 11,
    AAX_eProperty_Constraint_AlwaysProcess = 12,
    AAX_eProperty_Constraint_DoNotApplyDefaultSettings = 13,
    AAX_eProperty_Meter_Type = 14,
    AAX_eProperty_Meter_Orientation = 15
};

enum AAX_EMIDINodeType : int32_t
{
    AAX_eMIDINodeType_LocalInput = 0,
    AAX_eMIDINodeType_LocalOutput = 1
};

enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input = 0,
    AAX_eMeterType_Output = 1,
    AAX_eMeterType_CLGain = 2,
    AAX_eMeterType_EGGain = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other = 5
};

enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_Default = 0,
    AAX_eMeterOrientation_TopRight = 1
};

enum AAX_EParameterType : int32_t
{
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};

// A parameter's orientation is a combination of these bits.
using AAX_EParameterOrientation = int32_t;

enum AAX_EParameterOrientationBits : int32_t
{
    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1 << 0,
    AAX_eParameterOrientation_RightMinLeftMax = 1 << 1,
    AAX_eParameterOrientation_RotarySingleDotMode = 1 << 2,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 1 << 3
};

// Where a parameter's new value comes from.
enum AAX_EUpdateSource : int32_t
{
    AAX_eUpdateSource_Unspecified = 0,
    AAX_eUpdateSource_Automation = 1,
    AAX_eUpdateSource_Chunk = 2
};

enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red = 0,
    AAX_eHighlightColor_Blue = 1,
    AAX_eHighlightColor_Green = 2,
    AAX_eHighlightColor_Yellow = 3,
    AAX_eHighlightColor_Num
};

// Keys held while a host's view passes on a mouse event.
enum AAX_EModifiers : uint32_t
{
    AAX_eModifiers_None = 0,
    AAX_eModifiers_Shift = 1u << 0,
    AAX_eModifiers_Control = 1u << 1,
    AAX_eModifiers_Alt = 1u << 2,
    AAX_eModifiers_Command = 1u << 3
};

// What a host tells an effect through NotificationReceived.
enum AAX_ENotificationEvent : AAX_CTypeID
{
    AAX_eNotificationEvent_EnteringOfflineMode = 1,
    AAX_eNotificationEvent_ExitingOfflineMode = 2,
    AAX_eNotificationEvent_ASProcessingState = 3,
    AAX_eNotificationEvent_TrackNameChanged = 4,
    AAX_eNotificationEvent_SideChainBeingConnected = 5,
    AAX_eNotificationEvent_SideChainBeingDisconnected = 6,
    AAX_eNotificationEvent_TransportStateChanged = 7
};

// Where an offline (AudioSuite) rendering stands, sent with AAX_eNotificationEvent_ASProcessingState.
enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_StartPass = 0,
    AAX_eProcessingState_StopPass = 1,
    AAX_eProcessingState_BeginPassGroup = 2,
    AAX_eProcessingState_EndPassGroup = 3
};

// The kind of native view a host gives an effect's GUI: HWND stands for the platform's own
// windows that are not macOS views, an X window on Linux.
enum AAX_EViewContainer_Type : int32_t
{
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_NSView = 1,
    AAX_eViewContainer_Type_HWND = 2
};

enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_Unsupported = 0,
    AAX_eSupportLevel_Supported = 1,
    AAX_eSupportLevel_ByProperty = 2
};

enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0
};

// Response curves that a host may ask an effect to draw.
enum AAX_ECurveType : AAX_CTypeID
{
    AAX_eCurveType_EQ = 1,
    AAX_eCurveType_Dynamics = 2,
    AAX_eCurveType_Reduction = 3
};

enum AAX_EResourceType : int32_t
{
    AAX_eResourceType_PageTable = 0
};

// The longest block a host hands an algorithm: 1 << AAX_eAudioBufferLength_Max samples.
enum AAX_EAudioBufferLength : int32_t
{
    AAX_eAudioBufferLength_Max = 10
};
