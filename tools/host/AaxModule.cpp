/*
 * Loads a bundle's shared library, looks up its ACF entry points, starts the module and registers
 * its package, undoing the earlier steps when a later one fails. Effects and their factories are
 * then fetched by index or ID through the stored entry points.
 */
#include "AaxModule.h"

#include "ModuleBundle.h"

#include <dlfcn.h>

#include <stdexcept>
#include <type_traits>

AaxModule::AaxModule (const std::string& bundlePath)
{
    const auto libraryPath = libraryPathInBundle (bundlePath, ".aaxplugin");
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than in a
    // later call; RTLD_LOCAL keeps the module's symbols out of the lookups of libraries loaded
    // afterwards.
    library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        const char* error = dlerror();
        throw std::runtime_error ("cannot load " + libraryPath + ": " + (error != nullptr ? error : "unknown error"));
    }

    // Casts each dlsym result to the exact function-pointer type of the member it fills; a symbol
    // that isn't found leaves that member null.
    const auto find = [this] (auto& function, const char* name)
    { function = reinterpret_cast<std::remove_reference_t<decltype (function)>> (dlsym (library, name)); };

    find (entry.startup, "ACFStartup");
    find (entry.shutdown, "ACFShutdown");
    find (entry.canUnloadNow, "ACFCanUnloadNow");
    find (entry.getSdkVersion, "ACFGetSDKVersion");
    find (entry.registerPlugin, "ACFRegisterPlugin");
    find (entry.registerComponent, "ACFRegisterComponent");
    find (entry.getClassFactory, "ACFGetClassFactory");

    if (entry.startup == nullptr || entry.shutdown == nullptr || entry.canUnloadNow == nullptr ||
        entry.getSdkVersion == nullptr || entry.registerPlugin == nullptr || entry.registerComponent == nullptr ||
        entry.getClassFactory == nullptr)
    {
        dlclose (library);
        throw std::runtime_error (libraryPath + " is not an AAX module");
    }

    // A module that failed to start is unloaded without ACFShutdown; one that started but
    // registered nothing is shut down first.
    if (entry.startup() != AAX_SUCCESS)
    {
        dlclose (library);
        throw std::runtime_error (libraryPath + " did not start");
    }

    if (entry.registerPlugin (&package) != AAX_SUCCESS || package == nullptr)
    {
        entry.shutdown();
        dlclose (library);
        throw std::runtime_error (libraryPath + " describes no AAX package");
    }
}

AaxModule::~AaxModule()
{
    entry.shutdown();
    dlclose (library);
}

const AAX_IEffectDefinition& AaxModule::getEffect (int index) const
{
    const AAX_IEffectDefinition* effect = nullptr;

    // A failing result and a null definition both count as no effect at that index; the module is
    // asked anew on each call.
    if (entry.registerComponent (index, &effect) != AAX_SUCCESS || effect == nullptr)
        throw std::runtime_error ("the AAX module has no effect " + std::to_string (index));

    return *effect;
}

const AAX_IEffectFactory& AaxModule::getFactory (const char* effectID) const
{
    const AAX_IEffectFactory* factory = nullptr;

    if (entry.getClassFactory (effectID, &factory) != AAX_SUCCESS || factory == nullptr)
        throw std::runtime_error (std::string ("the AAX module makes no effect ") + effectID);

    return *factory;
}
