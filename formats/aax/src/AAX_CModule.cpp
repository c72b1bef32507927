/*
 * Holds the module's process-wide state. This includes a started flag, the plug-in's description
 * (built on first request after Startup), and a count of live effect objects. Registration and
 * factory lookups take the lock, build the description if it is missing, and hand out pointers
 * into it. Shutdown drops the description, and CanUnloadNow succeeds only when no counted objects
 * remain.
 */
#include "AAX_CModule.h"

#include "AAX_CCollection.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace
{
// Guards started and collection. The object count is atomic instead, because it changes outside
// this lock.
std::mutex lock;
bool started = false;
std::unique_ptr<AAX_CCollection> collection;
std::atomic<int> liveObjects { 0 };

// The plug-in's description, asked for once after startup. Call with the lock held.
AAX_Result described()
{
    if (! started)
        return AAX_ERROR_NOT_INITIALIZED;

    if (collection == nullptr)
    {
        auto made = std::make_unique<AAX_CCollection>();
        const auto result = GetEffectDescriptions (made.get());

        if (result != AAX_SUCCESS)
            return result;

        // A description with no effects is refused.
        if (made->GetNumEffects() == 0)
            return AAX_ERROR_NO_COMPONENTS;

        // The description is published only after every check has passed.
        collection = std::move (made);
    }

    return AAX_SUCCESS;
}
} // namespace

namespace AAX_CModule
{
AAX_Result Startup()
{
    const std::lock_guard<std::mutex> guard (lock);
    started = true;
    return AAX_SUCCESS;
}

AAX_Result Shutdown()
{
    const std::lock_guard<std::mutex> guard (lock);

    if (! started)
        return AAX_ERROR_NOT_INITIALIZED;

    // The description is dropped; after another Startup it is built again on the next request.
    collection.reset();
    started = false;
    return AAX_SUCCESS;
}

// Reads the atomic count without taking the lock.
AAX_Result CanUnloadNow() { return liveObjects == 0 ? AAX_SUCCESS : AAX_ERROR_OBJECTS_ALIVE; }

AAX_Result RegisterPlugin (const AAX_IPackageDefinition** package)
{
    if (package == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    const std::lock_guard<std::mutex> guard (lock);
    const auto result = described();
    *package = result == AAX_SUCCESS ? collection.get() : nullptr;
    return result;
}

AAX_Result RegisterComponent (int32_t effectIndex, const AAX_IEffectDefinition** effect)
{
    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *effect = nullptr;
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = described(); result != AAX_SUCCESS)
        return result;

    if (effectIndex < 0 || effectIndex >= collection->GetNumEffects())
        return AAX_ERROR_INVALID_ARGUMENT;

    *effect = &collection->GetEffect (effectIndex);
    return AAX_SUCCESS;
}

AAX_Result GetClassFactory (const char* effectID, const AAX_IEffectFactory** factory)
{
    if (factory == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *factory = nullptr;
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto result = described(); result != AAX_SUCCESS)
        return result;

    *factory = collection->FindEffect (effectID);
    return *factory != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_ARGUMENT;
}

void ObjectMade() { ++liveObjects; }
void ObjectDeleted() { --liveObjects; }
} // namespace AAX_CModule
