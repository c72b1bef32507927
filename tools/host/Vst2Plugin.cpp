/*
 * Hosts one VST 2 effect out of a shared library and drives it the way a host would. The
 * constructor loads the library, calls its entry point with the static host callback, and opens
 * the effect. prepare switches the effect on, and stopProcessing, which the destructor also calls,
 * switches it off. Every request goes to the effect's dispatcher through dispatch. Calls from the
 * plug-in back to the host arrive at hostCallback, which finds the owning instance through
 * effect->user or, while the entry point runs, through the thread-local pointer. answerHost then
 * answers the call and records its opcode under a lock.
 */
#include "Vst2Plugin.h"

#include "InputCopy.h"
#include "Vst2Opcodes.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace
{
// The plug-in calls the host back while VSTPluginMain runs, before the host can tag the effect
// it is making; those calls belong to the instance being made on this thread.
thread_local Vst2Plugin* pluginBeingMade = nullptr;

constexpr int midiEventType = 1; // VstEvent.type of a MIDI event
constexpr int bankChunk = 0;     // effGetChunk/effSetChunk index: the whole bank
constexpr int programChunk = 1;  // ... the current program
constexpr int precision64 = 1;   // effSetProcessPrecision value for double precision
} // namespace

Vst2Plugin::Vst2Plugin (const std::string& libraryPath)
{
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved symbols fails here
    // and not in the middle of processing.
    library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        // dlerror may give null, and concatenating a null char pointer into the message would be
        // undefined, so a fixed text is used instead.
        const char* error = dlerror();
        throw std::runtime_error ("cannot load " + libraryPath + ": " + (error != nullptr ? error : "unknown error"));
    }

    using EntryFunction = AEffect* (*) (audioMasterCallback);
    auto entry = reinterpret_cast<EntryFunction> (dlsym (library, "VSTPluginMain"));

    // The older entry point name is only tried when VSTPluginMain is absent.
    if (entry == nullptr)
        entry = reinterpret_cast<EntryFunction> (dlsym (library, "main"));

    if (entry != nullptr)
    {
        // The plug-in may call hostCallback before it returns its AEffect, so this instance is
        // made findable for the length of the call. It is cleared right after so that later
        // unrelated callbacks on this thread do not reach it.
        pluginBeingMade = this;
        effect = entry (&Vst2Plugin::hostCallback);
        pluginBeingMade = nullptr;
    }

    // A missing entry point leaves effect null and ends here too. The library is unloaded before
    // throwing because the destructor will not run for a constructor that throws.
    if (effect == nullptr || effect->magic != 0x56737450 /* 'VstP' */)
    {
        dlclose (library);
        throw std::runtime_error (libraryPath + " gives no VST 2 effect");
    }

    // From here on hostCallback finds this instance through effect->user. It is set before open so
    // that callbacks made during open reach answerHost.
    effect->user = this;
    dispatch (Vst2Opcode::open);
}

Vst2Plugin::~Vst2Plugin()
{
    // The effect is switched off and closed while its code is still loaded. dlclose comes last
    // because the dispatcher lives in the library.
    stopProcessing();
    dispatch (Vst2Opcode::close);
    dlclose (library);
}

VstIntPtr Vst2Plugin::dispatch (int opcode, int index, VstIntPtr value, void* ptr, float opt)
{
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

std::string Vst2Plugin::getText (int opcode)
{
    // Name requests write at most 64 characters and a zero; the spare room turns an overrun into a
    // longer text instead of a crash.
    char text[256] {};
    // The zero-initialised buffer guarantees a terminator when the plug-in writes nothing, in
    // which case the result is an empty string.
    dispatch (opcode, 0, 0, text);
    return text;
}

std::vector<int> Vst2Plugin::getHostOpcodesReceived() const
{
    // The plug-in may call back from its own threads, so reads take the same lock as answerHost
    // and return a copy.
    const std::lock_guard<std::mutex> lock (hostOpcodesLock);
    return hostOpcodes;
}

VstIntPtr Vst2Plugin::hostCallback (AEffect* effect, int opcode, int, VstIntPtr, void*, float)
{
    // effect->user is preferred once the constructor has set it. Before that, only the
    // thread-local pointer can name the instance.
    auto* plugin = effect != nullptr && effect->user != nullptr ? static_cast<Vst2Plugin*> (effect->user) : pluginBeingMade;

    // A callback that belongs to no instance still gets the version answered, and every other
    // request gets 0.
    if (plugin == nullptr)
        return opcode == Vst2HostOpcode::version ? 2400 : 0;

    return plugin->answerHost (opcode);
}

VstIntPtr Vst2Plugin::answerHost (int opcode)
{
    {
        // The lock is held only while recording, so answering never blocks on a concurrent reader.
        const std::lock_guard<std::mutex> lock (hostOpcodesLock);
        hostOpcodes.push_back (opcode);
    }

    switch (opcode)
    {
        case Vst2HostOpcode::version:
            return 2400;
        case Vst2HostOpcode::getSampleRate:
            // The rate is truncated to an integer, so 48000.5 is reported as 48000.
            return (VstIntPtr) currentSampleRate;
        case Vst2HostOpcode::getBlockSize:
            return currentBlockSize;
        default:
            return 0;
    }
}

void Vst2Plugin::stopProcessing()
{
    // The flag makes repeated calls harmless, and it keeps the effect from being stopped when it
    // was never started.
    if (processing)
    {
        dispatch (Vst2Opcode::stopProcess);
        // A value of 0 switches the effect off. It is the counterpart of the 1 that prepare sends
        // after configuring.
        dispatch (Vst2Opcode::mainsChanged, 0, 0);
        processing = false;
    }
}

void Vst2Plugin::prepare (double sampleRate, int maxBlockSize, bool doublePrecision)
{
    // Rate, block size and precision are only changed while the effect is switched off. This is
    // why the effect is stopped first even when it is already running.
    stopProcessing();
    currentSampleRate = sampleRate;
    currentBlockSize = maxBlockSize;

    dispatch (Vst2Opcode::setSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (Vst2Opcode::setBlockSize, 0, maxBlockSize);

    // The reply is checked only when double precision is asked for, so a refusal of single
    // precision is ignored. On this throw the effect stays off and processing stays false.
    if (dispatch (Vst2Opcode::setProcessPrecision, 0, doublePrecision ? precision64 : 0) == 0 && doublePrecision)
        throw std::runtime_error ("the effect refused double precision");

    // The effect is switched on and started only after all settings are in place.
    dispatch (Vst2Opcode::mainsChanged, 0, 1);
    dispatch (Vst2Opcode::startProcess);
    processing = true;
}

void Vst2Plugin::setParameter (int index, double normalisedValue)
{
    // VST 2 parameters are floats, so the value is narrowed here and widened again by
    // getParameter.
    effect->setParameter (effect, index, (float) normalisedValue);
}

double Vst2Plugin::getParameter (int index) { return effect->getParameter (effect, index); }

template <typename Sample>
void Vst2Plugin::processBlock (Sample* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    // The list holds pointers into midiEvents, so this vector must stay alive until processEvents
    // has returned.
    std::vector<VstMidiEvent> midiEvents (notes.size());
    const auto listSize = sizeof (VstEvents) + notes.size() * sizeof (VstEvent*);
    // The block is the VstEvents header plus one pointer per note, rounded up to whole max_align_t
    // units. For example, 40 bytes with 16-byte units gives 40/16+1 = 3 units, which is 48 bytes.
    const auto listStorage = std::make_unique<std::max_align_t[]> (listSize / sizeof (std::max_align_t) + 1);
    auto* list = reinterpret_cast<VstEvents*> (listStorage.get());
    list->numEvents = (int) notes.size();

    for (size_t i = 0; i < notes.size(); ++i)
    {
        auto& event = midiEvents[i];
        event.type = static_cast<decltype (event.type)> (midiEventType);
        event.byteSize = (int) sizeof (VstMidiEvent);
        event.deltaFrames = notes[i].position;
        // The status byte joins note-on 0x90 or note-off 0x80 with the channel in the low four
        // bits. Channel 3 with on set gives 0x93, and a channel above 15 is masked, so 17 becomes
        // 1.
        event.midiData[0] = (unsigned char) ((notes[i].on ? 0x90 : 0x80) | (notes[i].channel & 0x0f));
        event.midiData[1] = (unsigned char) notes[i].pitch;
        event.midiData[2] = (unsigned char) notes[i].velocity;
        list->events[i] = reinterpret_cast<VstEvent*> (&event);
    }

    // Events are sent before the audio call so the plug-in can apply them in the same block. An
    // empty list is still sent, with numEvents 0.
    dispatch (Vst2Opcode::processEvents, 0, 0, list);

    InputCopy<Sample> inputs (channels, numChannels, numSamples);

    // The variant is chosen at compile time by the sample type. In both variants the result is
    // written over the caller's channels, and the input side is InputCopy's channels.
    if constexpr (std::is_same_v<Sample, double>)
        effect->processDoubleReplacing (effect, inputs.getChannels(), const_cast<double**> (channels), numSamples);
    else
        effect->processReplacing (effect, inputs.getChannels(), const_cast<float**> (channels), numSamples);
}

void Vst2Plugin::process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    processBlock (channels, numChannels, numSamples, notes);
}

void Vst2Plugin::process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    processBlock (channels, numChannels, numSamples, notes);
}

std::vector<std::uint8_t> Vst2Plugin::getChunk (bool program)
{
    void* data = nullptr;
    // The plug-in stores a pointer to its own chunk memory in data and returns the size. A size of
    // 0 or less, or no pointer, means no chunk.
    const auto size = dispatch (Vst2Opcode::getChunk, program ? programChunk : bankChunk, 0, &data);

    if (size <= 0 || data == nullptr)
        return {};

    const auto* bytes = static_cast<const std::uint8_t*> (data);
    // The bytes are copied into the vector because the memory stays the plug-in's and is not kept
    // past this call.
    return { bytes, bytes + size };
}

void Vst2Plugin::setChunk (const std::vector<std::uint8_t>& chunk, bool program)
{
    // dispatch takes a mutable pointer, so the plug-in is given a local copy instead of the
    // caller's const bytes. The copy lives until dispatch returns.
    auto copy = chunk;
    dispatch (Vst2Opcode::setChunk, program ? programChunk : bankChunk, (VstIntPtr) copy.size(), copy.data());
}
