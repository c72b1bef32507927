#pragma once

// The numbers that VST 2.4 hosts and plug-ins exchange, as a host knows them. Our host code uses
// these, not the names in the headers the plug-in is built with, so that a plug-in built on wrong
// numbers shows up as one that doesn't answer.

// Requests from the host to the plug-in: the dispatcher's opcode.
namespace Vst2Opcode
{
constexpr int open = 0;
constexpr int close = 1;
constexpr int getProgram = 3;
constexpr int getParamName = 8;
constexpr int setSampleRate = 10;
constexpr int setBlockSize = 11;
constexpr int mainsChanged = 12;
constexpr int identify = 22;
constexpr int getChunk = 23;
constexpr int setChunk = 24;
constexpr int processEvents = 25;
constexpr int getPlugCategory = 35;
constexpr int setBypass = 44;
constexpr int getEffectName = 45;
constexpr int getVendorString = 47;
constexpr int getProductString = 48;
constexpr int getVendorVersion = 49;
constexpr int vendorSpecific = 50;
constexpr int canDo = 51;
constexpr int getTailSize = 52;
constexpr int keysRequired = 57;
constexpr int getVstVersion = 58;
constexpr int startProcess = 71;
constexpr int stopProcess = 72;
constexpr int setProcessPrecision = 77;
constexpr int getNumMidiInputChannels = 78;
constexpr int getNumMidiOutputChannels = 79;
} // namespace Vst2Opcode

// Requests from the plug-in to the host: the host callback's opcode.
namespace Vst2HostOpcode
{
constexpr int automate = 0;
constexpr int version = 1;
constexpr int wantMidi = 6;
constexpr int getTime = 7;
constexpr int ioChanged = 13;
constexpr int sizeWindow = 15;
constexpr int getSampleRate = 16;
constexpr int getBlockSize = 17;
constexpr int getCurrentProcessLevel = 23;
constexpr int vendorSpecific = 35;
constexpr int canDo = 37;
constexpr int updateDisplay = 42;
constexpr int beginEdit = 43;
constexpr int endEdit = 44;

// Every host opcode of VST 2.4 lies below this; fst's placeholders for unknown ones lie far above.
constexpr int firstUnknown = 100;
} // namespace Vst2HostOpcode
