#pragma once

#include "HostedPlugin.h"
#include "Vst3Module.h"

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <utility>

// One instance of the module's audio effect class, set up as VST3 hosts set it up: the component
// and its edit controller, both initialised with our host context and connected to each other.
// Parameters go to the controller and, with the next block, to the processor, as a host sends
// automation. The underlying interfaces are open for callers that ask the plug-in directly.
class Vst3Plugin : public HostedPlugin
{
public:
    // Throws std::runtime_error when the module has no audio effect class or an instance can't be made.
    explicit Vst3Plugin (const Vst3Module& module);
    ~Vst3Plugin() override;

    Vst3Plugin (const Vst3Plugin&) = delete;
    Vst3Plugin& operator= (const Vst3Plugin&) = delete;

    Steinberg::Vst::IComponent& getComponent() const { return *component; }
    Steinberg::Vst::IEditController& getController() const { return *controller; }
    Steinberg::Vst::IAudioProcessor& getAudioProcessor() const { return *audioProcessor; }

    void prepare (double sampleRate, int maxBlockSize, bool doublePrecision) override;

    // VST3 parameter IDs of the plug-in's own parameters are their indices.
    void setParameter (int index, double normalisedValue) override;
    double getParameter (int index) override;

    void process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;
    void process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;

    // The component's state; restoring it hands it to the controller as well, as hosts do.
    std::vector<std::uint8_t> getState() override;
    void setState (const std::vector<std::uint8_t>& state) override;

private:
    template <typename Sample>
    void processBlock (Sample* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes);

    void stopProcessing();

    Steinberg::IPtr<Steinberg::Vst::IHostApplication> host;
    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentConnection;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> controllerConnection;

    bool processing = false;
    double currentSampleRate = 44100.0;
    Steinberg::int64 samplePosition = 0;
    std::vector<std::pair<Steinberg::Vst::ParamID, double>> pendingChanges;
};
