/*
 * Drives one AAX effect instance as a host would: the component whose stem formats match the
 * channel count is chosen, the instance is made and initialised with the controller, and its
 * algorithm's context is laid out as one pointer per field. Each block fills that context with an
 * input copy, the caller's buffers as output, the length, the notes and the pending packets, then
 * runs the algorithm once.
 */
#include "AaxPlugin.h"

#include "InputCopy.h"

#include <AAX_IEffectParameters.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{
constexpr AAX_CSampleRate defaultSampleRate = 48000.0f;

AAX_CPropertyValue propertyOf (const AAX_IComponentDefinition& component, AAX_EProperty property)
{
    AAX_CPropertyValue value = 0;
    // GetProperty returns nonzero when the component has the property; a missing property reads as
    // 0.
    return component.GetProperties().GetProperty (property, &value) != 0 ? value : 0;
}

void check (AAX_Result result, const char* what)
{
    if (result != AAX_SUCCESS)
        throw std::runtime_error (std::string (what) + " failed with " + std::to_string (result));
}
} // namespace

// Rebuilds the packet list for one block: each note becomes a three-byte message whose status is
// 0x90 for note-on or 0x80 for note-off with the channel in the low four bits, so a note-off on
// channel 3 gives 0x83, then pitch and velocity.
void AaxPlugin::MidiInput::setNotes (const std::vector<MidiNote>& notes)
{
    packets.clear();

    for (const auto& note : notes)
    {
        AAX_CMidiPacket packet;
        packet.mTimestamp = (uint32_t) note.position;
        packet.mLength = 3;
        packet.mData[0] = (unsigned char) ((note.on ? 0x90 : 0x80) | (note.channel & 0x0f));
        packet.mData[1] = (unsigned char) note.pitch;
        packet.mData[2] = (unsigned char) note.velocity;
        packets.push_back (packet);
    }
}

AAX_CMidiStream* AaxPlugin::MidiInput::GetNodeBuffer()
{
    // The stream points into packets, so it stays valid only until the next setNotes.
    stream.mBufferSize = (uint32_t) packets.size();
    stream.mBuffer = packets.data();
    return &stream;
}

AaxPlugin::AaxPlugin (const AaxModule& module, int channels)
    : definition (module.getEffect (0)), factory (module.getFactory (definition.GetEffectID())), numChannels (channels)
{
    const auto format = channels == 1 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo;

    // Takes the first component whose input and output formats both match; any channel count other
    // than 1 asks for stereo.
    for (int i = 0; i < definition.GetNumComponents() && component == nullptr; ++i)
    {
        const auto& candidate = definition.GetComponent (i);

        if (propertyOf (candidate, AAX_eProperty_InputStemFormat) == format &&
            propertyOf (candidate, AAX_eProperty_OutputStemFormat) == format)
            component = &candidate;
    }

    if (component == nullptr)
        throw std::runtime_error ("the AAX effect has no component for " + std::to_string (channels) + " channels");

    effect.reset (factory.CreateEffectParameters());

    if (effect == nullptr)
        throw std::runtime_error ("the AAX effect makes no instance");

    // Made before initialise, since Initialize hands it to the instance.
    controller = std::make_unique<AaxController> (format, defaultSampleRate);
    controller->setEffect (effect.get());
    inputs.resize ((size_t) numChannels);
    outputs.resize ((size_t) numChannels);
    initialise();
}

// Uninitialize runs while the controller it was initialised with still exists; the members then go
// in reverse order, the instance before the controller.
AaxPlugin::~AaxPlugin() { effect->Uninitialize(); }

void AaxPlugin::initialise()
{
    check (effect->Initialize (controller.get()), "Initialize");
    layOutContext();
    // The packets of every parameter, before the first block.
    check (effect->GenerateCoefficients(), "GenerateCoefficients");
}

void AaxPlugin::layOutContext()
{
    const auto count = component->GetNumFields();
    // Cleared each time, since prepare reinitialises the instance at a new sample rate and the
    // context is laid out afresh.
    fields.assign ((size_t) count, nullptr);
    fieldData.clear();
    dataPorts.clear();

    for (AAX_CFieldIndex index = 0; index < count; ++index)
    {
        const auto& field = component->GetField (index);
        auto& pointer = fields[(size_t) index];

        switch (field.type)
        {
            case AAX_eFieldType_AudioIn:
                pointer = inputs.data();
                break;
            case AAX_eFieldType_AudioOut:
                pointer = outputs.data();
                break;
            case AAX_eFieldType_AudioBufferLength:
                pointer = &blockLength;
                break;
            case AAX_eFieldType_MIDINode:
                if (field.midiNodeType != AAX_eMIDINodeType_LocalInput)
                    throw std::runtime_error ("this host has no MIDI output");
                pointer = static_cast<AAX_IMIDINode*> (&midiInput);
                break;
            case AAX_eFieldType_DataInPort:
                // fieldData is a deque, so adding buffers never moves earlier ones and the
                // pointers kept in fields and dataPorts stay valid.
                pointer = fieldData.emplace_back (field.size).data();
                dataPorts[index] = &fieldData.back();
                break;
            case AAX_eFieldType_PrivateData:
                pointer = fieldData.emplace_back (field.size).data();
                // Private data starts as the instance sets it up; a failing reset throws and stops
                // the layout.
                check (effect->ResetFieldData (index, pointer, field.size), "ResetFieldData");
                break;
            case AAX_eFieldType_SideChainIn:
                // No side chain is connected: its channel index stays 0.
                pointer = fieldData.emplace_back (sizeof (std::int32_t)).data();
                break;
            case AAX_eFieldType_Meters:
                throw std::runtime_error ("this host shows no meters");
        }
    }
}

void AaxPlugin::prepare (double sampleRate, int, bool doublePrecision)
{
    if (doublePrecision)
        throw std::invalid_argument ("AAX processes single precision only");

    AAX_CSampleRate current = 0.0f;
    controller->GetSampleRate (&current);

    // Compares the controller's single-precision rate with the requested one; 48000 converts
    // exactly, so preparing at 48 kHz after construction changes nothing, while 44100 tears the
    // instance down and initialises it anew.
    if ((double) current != sampleRate)
    {
        check (effect->Uninitialize(), "Uninitialize");
        controller->setSampleRate ((AAX_CSampleRate) sampleRate);
        initialise();
    }
}

std::string AaxPlugin::getParameterID (int index) const
{
    AAX_CString identifier;
    check (effect->GetParameterIDFromIndex (index, &identifier), "GetParameterIDFromIndex");
    return identifier.Get();
}

void AaxPlugin::setParameter (const std::string& parameterID, double normalisedValue)
{
    check (effect->SetParameterNormalizedValue (parameterID.c_str(), normalisedValue), "SetParameterNormalizedValue");
}

void AaxPlugin::setParameter (int index, double normalisedValue) { setParameter (getParameterID (index), normalisedValue); }

double AaxPlugin::getParameter (int index)
{
    double value = 0.0;
    check (effect->GetParameterNormalizedValue (getParameterID (index).c_str(), &value), "GetParameterNormalizedValue");
    return value;
}

void AaxPlugin::process (float* const* channels, int channelCount, int numSamples, const std::vector<MidiNote>& notes)
{
    if (channelCount != numChannels)
        throw std::invalid_argument ("this instance processes " + std::to_string (numChannels) + " channels");

    // The input is copied so the algorithm reads an unchanged input while writing its output over
    // the caller's channels; the copy lives until Process returns.
    InputCopy<float> input (channels, channelCount, numSamples);
    std::copy (input.getChannels(), input.getChannels() + channelCount, inputs.begin());
    std::copy (channels, channels + channelCount, outputs.begin());
    blockLength = numSamples;
    midiInput.setNotes (notes);
    // Packets posted since the last block reach their data ports before the algorithm runs.
    controller->deliverPackets (dataPorts);

    void* const contexts[] = { fields.data() };
    component->Process (contexts, contexts + 1);
}

void AaxPlugin::process (double* const*, int, int, const std::vector<MidiNote>&)
{
    throw std::logic_error ("AAX processes single precision only");
}

std::vector<std::uint8_t> AaxPlugin::getChunk (AAX_CTypeID chunkID) const
{
    uint32_t size = 0;
    check (effect->GetChunkSize (chunkID, &size), "GetChunkSize");

    // The buffer holds the chunk header plus the announced size; fSize tells the instance how much
    // room there is, and the check below rejects a chunk that claims more.
    std::vector<char> memory (AAX_SPlugInChunkHeaderSize + size);
    auto* chunk = reinterpret_cast<AAX_SPlugInChunk*> (memory.data());
    chunk->fSize = (int32_t) size;
    check (effect->GetChunk (chunkID, chunk), "GetChunk");

    if (chunk->fSize < 0 || (uint32_t) chunk->fSize > size)
        throw std::runtime_error ("GetChunk wrote more than GetChunkSize announced");

    return { chunk->fData, chunk->fData + chunk->fSize };
}

AAX_Result AaxPlugin::setChunk (AAX_CTypeID chunkID, const std::vector<std::uint8_t>& data)
{
    return setChunk (chunkID, data, (std::int32_t) data.size());
}

AAX_Result AaxPlugin::setChunk (AAX_CTypeID chunkID, const std::vector<std::uint8_t>& data, std::int32_t declaredSize)
{
    // The buffer fits the data given, whatever declaredSize says, so a size that disagrees with
    // the data reaches SetChunk as it is.
    std::vector<char> memory (AAX_SPlugInChunkHeaderSize + data.size());
    auto* chunk = reinterpret_cast<AAX_SPlugInChunk*> (memory.data());
    chunk->fSize = declaredSize;
    std::copy (data.begin(), data.end(), chunk->fData);
    return effect->SetChunk (chunkID, chunk);
}

AAX_CTypeID AaxPlugin::getStateChunkID() const
{
    int32_t count = 0;
    check (effect->GetNumberOfChunks (&count), "GetNumberOfChunks");

    // Exactly one chunk is required; none or several throw.
    if (count != 1)
        throw std::runtime_error ("the instance keeps its settings in " + std::to_string (count) + " chunks");

    AAX_CTypeID chunkID = 0;
    check (effect->GetChunkIDFromIndex (0, &chunkID), "GetChunkIDFromIndex");
    return chunkID;
}

// setState throws when SetChunk fails, whereas setChunk hands the result back to its caller.
void AaxPlugin::setState (const std::vector<std::uint8_t>& state) { check (setChunk (getStateChunkID(), state), "SetChunk"); }
