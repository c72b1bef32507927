#pragma once

#include "HostedPlugin.h"

#ifndef FST2VST
#define FST2VST 1
#endif
#include <pluginterfaces/fst/fst.h>

#include <mutex>
#include <string>

// A VST 2 module opened as a host opens it: the library is loaded, VSTPluginMain is called with our
// host callback, and the effect it returns is opened. Requests go through the effect's dispatcher
// with the numbers of Vst2Opcodes.h; what the plug-in asks of the host is answered and recorded.
// The types are fst's, the host code is ours.
class Vst2Plugin : public HostedPlugin
{
public:
    // Throws std::runtime_error when the library can't be loaded or gives no effect.
    explicit Vst2Plugin (const std::string& libraryPath);
    ~Vst2Plugin() override;

    Vst2Plugin (const Vst2Plugin&) = delete;
    Vst2Plugin& operator= (const Vst2Plugin&) = delete;

    AEffect& getEffect() const { return *effect; }

    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);

    // The text that a name request (effect name, vendor, product) writes.
    std::string getText (int opcode);

    // Every opcode that the plug-in has sent to the host so far.
    std::vector<int> getHostOpcodesReceived() const;

    void prepare (double sampleRate, int maxBlockSize, bool doublePrecision) override;

    void setParameter (int index, double normalisedValue) override;
    double getParameter (int index) override;

    void process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;
    void process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;

    // A bank chunk or a program chunk; getState and setState use the bank chunk, as hosts do for projects.
    std::vector<std::uint8_t> getChunk (bool program);
    void setChunk (const std::vector<std::uint8_t>& chunk, bool program);

    std::vector<std::uint8_t> getState() override { return getChunk (false); }
    void setState (const std::vector<std::uint8_t>& state) override { setChunk (state, false); }

private:
    static VstIntPtr hostCallback (AEffect* effect, int opcode, int index, VstIntPtr value, void* ptr, float opt);
    VstIntPtr answerHost (int opcode);

    template <typename Sample>
    void processBlock (Sample* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes);

    void stopProcessing();

    void* library = nullptr;
    AEffect* effect = nullptr;

    mutable std::mutex hostOpcodesLock;
    std::vector<int> hostOpcodes;

    double currentSampleRate = 44100.0;
    int currentBlockSize = 512;
    bool processing = false;
};
