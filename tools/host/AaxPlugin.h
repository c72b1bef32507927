#pragma once

#include "AaxController.h"
#include "AaxModule.h"
#include "HostedPlugin.h"

#include <AAX_IMIDINode.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One instance of an AAX module's effect, set up as an AAX host sets it up: made by the effect's
// factory, initialised with our controller for the component of its stem format, and run through
// that component's algorithm with a context that this host lays out from the component's fields.
// AAX processes single precision only. Parameters are found by index through the instance; their
// changes reach the algorithm as packets before the next block, as in a playing host.
class AaxPlugin : public HostedPlugin
{
public:
    // An instance of the module's first effect, mono or stereo in and out, at 48 kHz until prepared
    // otherwise. Throws std::runtime_error when the effect has no such component or makes no instance.
    explicit AaxPlugin (const AaxModule& module, int numChannels = 2);
    ~AaxPlugin() override;

    AaxPlugin (const AaxPlugin&) = delete;
    AaxPlugin& operator= (const AaxPlugin&) = delete;

    const AAX_IEffectDefinition& getDefinition() const { return definition; }
    const AAX_IEffectFactory& getFactory() const { return factory; }
    const AAX_IComponentDefinition& getComponent() const { return *component; }
    AAX_IEffectParameters& getEffect() const { return *effect; }
    AaxController& getController() { return *controller; }

    // A change that the host's user makes, by parameter ID.
    void setParameter (const std::string& parameterID, double normalisedValue);
    std::string getParameterID (int index) const;

    // Reinitialises the instance when the sample rate changes, as hosts make a session's instances anew.
    // Throws std::invalid_argument for double precision.
    void prepare (double sampleRate, int maxBlockSize, bool doublePrecision) override;

    void setParameter (int index, double normalisedValue) override;
    double getParameter (int index) override;

    void process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;
    // Throws std::logic_error: AAX has no double-precision processing.
    void process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes) override;

    // A chunk of the instance's settings, as a host saves it in a session and gives it back.
    std::vector<std::uint8_t> getChunk (AAX_CTypeID chunkID) const;
    AAX_Result setChunk (AAX_CTypeID chunkID, const std::vector<std::uint8_t>& data);
    // The same with the size field of the chunk's header set as given: a chunk from a damaged session.
    AAX_Result setChunk (AAX_CTypeID chunkID, const std::vector<std::uint8_t>& data, std::int32_t declaredSize);

    // The instance's one chunk; throws std::runtime_error when it has no chunk or several.
    AAX_CTypeID getStateChunkID() const;
    std::vector<std::uint8_t> getState() override { return getChunk (getStateChunkID()); }
    void setState (const std::vector<std::uint8_t>& state) override;

private:
    // The MIDI input node: this block's notes.
    class MidiInput : public AAX_IMIDINode
    {
    public:
        void setNotes (const std::vector<MidiNote>& notes);
        AAX_CMidiStream* GetNodeBuffer() override;
        AAX_Result PostMIDIPacket (AAX_CMidiPacket*) override { return AAX_ERROR_UNIMPLEMENTED; }

    private:
        std::vector<AAX_CMidiPacket> packets;
        AAX_CMidiStream stream;
    };

    void initialise();
    void layOutContext();

    const AAX_IEffectDefinition& definition;
    const AAX_IEffectFactory& factory;
    const AAX_IComponentDefinition* component = nullptr;
    const int numChannels;
    std::unique_ptr<AaxController> controller;
    std::unique_ptr<AAX_IEffectParameters> effect;

    // The algorithm's context: one pointer per field, and what they point at.
    std::vector<void*> fields;
    std::vector<float*> inputs, outputs;
    std::int32_t blockLength = 0;
    MidiInput midiInput;
    std::deque<std::vector<unsigned char>> fieldData;
    std::map<AAX_CFieldIndex, std::vector<unsigned char>*> dataPorts;
};
