/*
 * Makes and drives one VST3 audio effect from a loaded module as a host would. The constructor
 * finds the first audio effect class and creates and initialises its component and controller with
 * a HostApplication. It then connects them and activates their default buses. The
 * reference-counted host objects feed the component: MemoryStream carries state, and EventList and
 * ParameterChanges carry a block's notes and queued parameter values. prepare must run before
 * process, and the destructor stops processing, disconnects the pair and terminates controller
 * then component.
 */
#include "Vst3Plugin.h"

#include "InputCopy.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

using namespace Steinberg;

namespace
{
// Reference counting for the objects the host hands to the plug-in, which may keep them.
template <typename Interface>
class HostObject : public Interface
{
public:
    // A virtual destructor lets release delete the most derived object through this base.
    virtual ~HostObject() = default;

    tresult PLUGIN_API queryInterface (const TUID requested, void** object) override
    {
        // Only FUnknown and the one implemented interface are answered. Each answer adds a
        // reference that the caller must release.
        if (FUnknownPrivate::iidEqual (requested, FUnknown::iid) || FUnknownPrivate::iidEqual (requested, Interface::iid))
        {
            addRef();
            *object = static_cast<Interface*> (this);
            return kResultOk;
        }

        *object = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++references; }

    uint32 PLUGIN_API release() override
    {
        const auto left = --references;

        if (left == 0)
            delete this;

        return left;
    }

private:
    // Counting starts at 1 for the creator, so owned() adopts a new object without an extra
    // addRef. The first release then deletes it.
    std::atomic<uint32> references { 1 };
};

class HostApplication : public HostObject<Vst::IHostApplication>
{
public:
    tresult PLUGIN_API getName (Vst::String128 name) override
    {
        const char text[] = "sorvane-host";
        // Each char, including the terminating zero, is widened into the 16-bit name buffer.
        std::copy (std::begin (text), std::end (text), name);
        return kResultOk;
    }

    // The component and the controller talk through their direct connection, so no messages are made.
    tresult PLUGIN_API createInstance (TUID, TUID, void** object) override
    {
        *object = nullptr;
        // Every request is refused, and the out pointer is nulled so the plug-in never sees a
        // stale value.
        return kResultFalse;
    }
};

// A stream that tells its size, as the SDK's memory stream and most hosts' streams do. Plug-ins read
// such a stream into a block of exactly its size, so a read past the state lands past the block.
class MemoryStream : public HostObject<IBStream>, public ISizeableStream
{
public:
    MemoryStream() = default;
    explicit MemoryStream (std::vector<std::uint8_t> content) : bytes (std::move (content)) {}

    const std::vector<std::uint8_t>& getBytes() const { return bytes; }

    tresult PLUGIN_API queryInterface (const TUID requested, void** object) override
    {
        // ISizeableStream is checked first, and every other interface falls through to the base. A
        // query for it therefore returns the same object under its second interface.
        if (FUnknownPrivate::iidEqual (requested, ISizeableStream::iid))
        {
            addRef();
            *object = static_cast<ISizeableStream*> (this);
            return kResultOk;
        }

        return HostObject<IBStream>::queryInterface (requested, object);
    }

    // Both bases declare addRef and release, so one shared implementation is named explicitly.
    // This keeps a single count whichever interface holds the reference.
    uint32 PLUGIN_API addRef() override { return HostObject<IBStream>::addRef(); }
    uint32 PLUGIN_API release() override { return HostObject<IBStream>::release(); }

    tresult PLUGIN_API getStreamSize (int64& size) override
    {
        size = (int64) bytes.size();
        return kResultOk;
    }

    tresult PLUGIN_API setStreamSize (int64 size) override
    {
        if (size < 0)
            return kInvalidArgument;

        bytes.resize ((size_t) size);
        return kResultOk;
    }

    tresult PLUGIN_API read (void* buffer, int32 numBytes, int32* numBytesRead) override
    {
        // The count is limited to what remains after position and is never below 0. With 10 bytes
        // at position 8 and a request of 5, it is 2, and with position past the end it is 0.
        const auto count = std::clamp<int64> ((int64) bytes.size() - position, 0, std::max (numBytes, 0));

        // memcpy wants valid pointers even to copy nothing, and an empty stream has no data.
        if (count > 0)
            std::memcpy (buffer, bytes.data() + position, (size_t) count);

        // A short read is not an error: kResultOk is returned and numBytesRead tells how much
        // came.
        position += count;

        if (numBytesRead != nullptr)
            *numBytesRead = (int32) count;

        return kResultOk;
    }

    tresult PLUGIN_API write (void* buffer, int32 numBytes, int32* numBytesWritten) override
    {
        if (numBytes < 0)
            return kInvalidArgument;

        const auto end = (size_t) position + (size_t) numBytes;
        // Writing past the end grows the buffer, and any gap left by an earlier seek is filled
        // with zeros by resize.
        bytes.resize (std::max (bytes.size(), end));

        if (numBytes > 0)
            std::memcpy (bytes.data() + position, buffer, (size_t) numBytes);

        position = (int64) end;

        if (numBytesWritten != nullptr)
            *numBytesWritten = numBytes;

        return kResultOk;
    }

    tresult PLUGIN_API seek (int64 offset, int32 mode, int64* result) override
    {
        // Any mode other than set or current is treated as seeking from the end.
        const int64 base = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? position : (int64) bytes.size();

        if (base + offset < 0)
            return kInvalidArgument;

        // Positions past the end are accepted. A later read there returns nothing and a write
        // fills the gap.
        position = base + offset;

        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

    tresult PLUGIN_API tell (int64* result) override
    {
        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

private:
    std::vector<std::uint8_t> bytes;
    int64 position = 0;
};

class EventList : public HostObject<Vst::IEventList>
{
public:
    explicit EventList (const std::vector<MidiNote>& notes)
    {
        for (const auto& note : notes)
        {
            Vst::Event event {};
            event.busIndex = 0;
            // Every event goes to event bus 0 at the note's sample offset within the block.
            event.sampleOffset = note.position;

            if (note.on)
            {
                event.type = Vst::Event::kNoteOnEvent;
                // The fields are channel, pitch, tuning, velocity, length and note ID, with -1
                // meaning no note ID. MIDI velocity 0 to 127 becomes 0 to 1, so 64 gives about
                // 0.504.
                event.noteOn = { (int16) note.channel, (int16) note.pitch, 0.0f, (float) note.velocity / 127.0f, 0, -1 };
            }
            else
            {
                event.type = Vst::Event::kNoteOffEvent;
                // Note-off has the fields in a different order: channel, pitch, velocity, note ID
                // and tuning.
                event.noteOff = { (int16) note.channel, (int16) note.pitch, (float) note.velocity / 127.0f, -1, 0.0f };
            }

            events.push_back (event);
        }
    }

    int32 PLUGIN_API getEventCount() override { return (int32) events.size(); }

    tresult PLUGIN_API getEvent (int32 index, Vst::Event& event) override
    {
        if (index < 0 || index >= (int32) events.size())
            return kInvalidArgument;

        // The event is copied out, so the caller holds no reference into the vector.
        event = events[(size_t) index];
        return kResultOk;
    }

    tresult PLUGIN_API addEvent (Vst::Event& event) override
    {
        events.push_back (event);
        return kResultOk;
    }

private:
    std::vector<Vst::Event> events;
};

// One parameter's changes within a block: here always a single point at the block's start.
class ParameterQueue : public HostObject<Vst::IParamValueQueue>
{
public:
    // Each queue starts with its value at sample offset 0, the start of the block.
    ParameterQueue (Vst::ParamID idToUse, double value) : id (idToUse), points { { 0, value } } {}

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return (int32) points.size(); }

    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value) override
    {
        if (index < 0 || index >= (int32) points.size())
            return kInvalidArgument;

        sampleOffset = points[(size_t) index].first;
        value = points[(size_t) index].second;
        return kResultOk;
    }

    tresult PLUGIN_API addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index) override
    {
        index = (int32) points.size();
        points.emplace_back (sampleOffset, value);
        return kResultOk;
    }

private:
    Vst::ParamID id;
    std::vector<std::pair<int32, double>> points;
};

class ParameterChanges : public HostObject<Vst::IParameterChanges>
{
public:
    explicit ParameterChanges (const std::vector<std::pair<Vst::ParamID, double>>& changes)
    {
        for (const auto& [id, value] : changes)
            queues.push_back (owned (new ParameterQueue (id, value)));
    }

    int32 PLUGIN_API getParameterCount() override { return (int32) queues.size(); }

    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        // The queue is returned without an added reference. It stays valid while this object holds
        // it.
        return index >= 0 && index < (int32) queues.size() ? queues[(size_t) index].get() : nullptr;
    }

    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID& id, int32& index) override
    {
        index = (int32) queues.size();
        queues.push_back (owned (new ParameterQueue (id, 0.0)));
        return queues.back().get();
    }

private:
    std::vector<IPtr<ParameterQueue>> queues;
};

template <typename Interface>
IPtr<Interface> queryInterface (FUnknown* object)
{
    Interface* result = nullptr;

    // A null object or an unsupported interface yields an empty pointer, so callers test for null
    // instead of catching errors.
    if (object == nullptr || object->queryInterface (Interface::iid, (void**) &result) != kResultOk)
        return {};

    // queryInterface has already added a reference for the caller, so owned() adopts it rather
    // than adding another.
    return owned (result);
}
} // namespace

Vst3Plugin::Vst3Plugin (const Vst3Module& module) : host (owned (new HostApplication()))
{
    auto& factory = module.getFactory();
    TUID componentId {};
    bool found = false;

    // The loop stops at the first class in the audio effect category, so further effect classes in
    // the module are never used.
    for (int32 i = 0; i < factory.countClasses() && ! found; ++i)
    {
        PClassInfo info {};
        found = factory.getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0;

        if (found)
            std::memcpy (componentId, info.cid, sizeof (TUID));
    }

    if (! found)
        throw std::runtime_error ("the module has no audio effect class");

    Vst::IComponent* newComponent = nullptr;

    if (factory.createInstance (componentId, Vst::IComponent::iid, (void**) &newComponent) != kResultOk ||
        newComponent == nullptr)
        throw std::runtime_error ("the module made no component");

    component = owned (newComponent);

    // The component is initialised before its controller class ID is read from it.
    if (component->initialize (host) != kResultOk)
        throw std::runtime_error ("the component refused to initialise");

    TUID controllerId {};
    Vst::IEditController* newController = nullptr;

    if (component->getControllerClassId (controllerId) != kResultOk ||
        factory.createInstance (controllerId, Vst::IEditController::iid, (void**) &newController) != kResultOk ||
        newController == nullptr)
        throw std::runtime_error ("the module made no edit controller");

    controller = owned (newController);

    if (controller->initialize (host) != kResultOk)
        throw std::runtime_error ("the edit controller refused to initialise");

    componentConnection = queryInterface<Vst::IConnectionPoint> (component);
    controllerConnection = queryInterface<Vst::IConnectionPoint> (controller);

    // Both directions are connected only when both sides support connection points. Otherwise the
    // pair stays unconnected.
    if (componentConnection != nullptr && controllerConnection != nullptr)
    {
        componentConnection->connect (controllerConnection);
        controllerConnection->connect (componentConnection);
    }

    // Hosts switch on the buses they use; the plug-in marks which ones it expects.
    for (auto type : { Vst::kAudio, Vst::kEvent })
        for (auto direction : { Vst::kInput, Vst::kOutput })
            for (int32 bus = 0; bus < component->getBusCount (type, direction); ++bus)
            {
                Vst::BusInfo info {};

                // Only buses flagged default-active are switched on. A bus whose info can't be
                // read stays off.
                if (component->getBusInfo (type, direction, bus, info) == kResultOk &&
                    (info.flags & Vst::BusInfo::kDefaultActive) != 0)
                    component->activateBus (type, direction, bus, true);
            }

    audioProcessor = queryInterface<Vst::IAudioProcessor> (component);

    if (audioProcessor == nullptr)
        throw std::runtime_error ("the component is no audio processor");

    // The component's current state is passed through setState, so the controller receives it
    // through setComponentState before any caller uses it.
    setState (getState());
}

Vst3Plugin::~Vst3Plugin()
{
    // Processing stops before disconnecting and terminating, so nothing processes while the pair
    // is taken apart.
    stopProcessing();

    if (componentConnection != nullptr && controllerConnection != nullptr)
    {
        componentConnection->disconnect (controllerConnection);
        controllerConnection->disconnect (componentConnection);
    }

    // The controller is terminated first, then the component. The IPtr members release both
    // afterwards.
    controller->terminate();
    component->terminate();
}

void Vst3Plugin::stopProcessing()
{
    if (processing)
    {
        audioProcessor->setProcessing (false);
        component->setActive (false);
        processing = false;
    }
}

void Vst3Plugin::prepare (double sampleRate, int maxBlockSize, bool doublePrecision)
{
    stopProcessing();

    // The fields are the process mode, the sample size, the largest block and the rate.
    Vst::ProcessSetup setup { Vst::kRealtime, doublePrecision ? Vst::kSample64 : Vst::kSample32, maxBlockSize, sampleRate };

    // On refusal the component is left inactive and processing stays false, since stopProcessing
    // has already run.
    if (audioProcessor->setupProcessing (setup) != kResultOk)
        throw std::runtime_error ("the processor refused the processing set-up");

    // The component is activated before processing is switched on, and stopProcessing undoes the
    // two in reverse.
    component->setActive (true);
    audioProcessor->setProcessing (true);
    processing = true;
    currentSampleRate = sampleRate;
}

void Vst3Plugin::setParameter (int index, double normalisedValue)
{
    // The controller sees the value at once. The processor gets it with the next block through
    // pendingChanges.
    controller->setParamNormalized ((Vst::ParamID) index, normalisedValue);
    pendingChanges.emplace_back ((Vst::ParamID) index, normalisedValue);
}

double Vst3Plugin::getParameter (int index) { return controller->getParamNormalized ((Vst::ParamID) index); }

template <typename Sample>
void Vst3Plugin::processBlock (Sample* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    constexpr bool isDouble = std::is_same_v<Sample, double>;
    // The plug-in reads from InputCopy's channels and writes its output over the caller's channels
    // in place.
    InputCopy<Sample> inputs (channels, numChannels, numSamples);

    Vst::AudioBusBuffers inputBus {};
    Vst::AudioBusBuffers outputBus {};
    // One input bus and one output bus are given, each with the same channel count.
    inputBus.numChannels = numChannels;
    outputBus.numChannels = numChannels;

    if constexpr (isDouble)
    {
        inputBus.channelBuffers64 = inputs.getChannels();
        outputBus.channelBuffers64 = const_cast<Sample**> (channels);
    }
    else
    {
        inputBus.channelBuffers32 = inputs.getChannels();
        outputBus.channelBuffers32 = const_cast<Sample**> (channels);
    }

    // Only the rate and the running sample position are set. Every other context field, including
    // the state flags, stays zero.
    Vst::ProcessContext context {};
    context.sampleRate = currentSampleRate;
    context.projectTimeSamples = samplePosition;

    auto events = owned (new EventList (notes));
    auto changes = owned (new ParameterChanges (pendingChanges));
    // The queued changes now live in ParameterChanges, so clearing the list makes each value go
    // out exactly once. If process throws, those values are not sent again.
    pendingChanges.clear();

    Vst::ProcessData data {};
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = isDouble ? Vst::kSample64 : Vst::kSample32;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    data.inputParameterChanges = changes;
    data.inputEvents = events;
    data.processContext = &context;

    if (audioProcessor->process (data) != kResultOk)
        throw std::runtime_error ("the processor failed to process a block");

    // The position advances only after a successful block. Blocks of 512 and then 256 samples put
    // the next block at 768.
    samplePosition += numSamples;
}

void Vst3Plugin::process (float* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    processBlock (channels, numChannels, numSamples, notes);
}

void Vst3Plugin::process (double* const* channels, int numChannels, int numSamples, const std::vector<MidiNote>& notes)
{
    processBlock (channels, numChannels, numSamples, notes);
}

std::vector<std::uint8_t> Vst3Plugin::getState()
{
    auto stream = owned (new MemoryStream());

    // The stream starts empty, and the component writes its whole state into it.
    if (component->getState (stream) != kResultOk)
        throw std::runtime_error ("the component gave no state");

    return stream->getBytes();
}

void Vst3Plugin::setState (const std::vector<std::uint8_t>& state)
{
    auto stream = owned (new MemoryStream (state));

    if (component->setState (stream) != kResultOk)
        throw std::runtime_error ("the component refused the state");

    // The component's read left the position at the end, so the stream is rewound for the
    // controller to read from the start. The controller's result is not checked.
    stream->seek (0, IBStream::kIBSeekSet, nullptr);
    controller->setComponentState (stream);
}
