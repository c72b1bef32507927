/*
 * Loads a VST3 module's shared library from its bundle, runs ModuleEntry with the library handle,
 * and keeps the plug-in factory that GetPluginFactory returns. Each failure undoes the steps done
 * so far and throws. The destructor releases the factory, calls ModuleExit and unloads the
 * library, in that order.
 */
#include "Vst3Module.h"

#include "ModuleBundle.h"

#include <dlfcn.h>

#include <stdexcept>

namespace
{
std::string lastLoaderError()
{
    // dlerror also clears the pending error, so the message is read exactly once per failure.
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}
} // namespace

Vst3Module::Vst3Module (const std::string& bundlePath)
{
    const auto libraryPath = libraryPathInBundle (bundlePath, ".vst3");
    library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
        throw std::runtime_error ("cannot load " + libraryPath + ": " + lastLoaderError());

    using EntryFunction = bool (*) (void*);
    using FactoryFunction = Steinberg::IPluginFactory* (*) ();

    const auto entry = reinterpret_cast<EntryFunction> (dlsym (library, "ModuleEntry"));
    const auto getFactory = reinterpret_cast<FactoryFunction> (dlsym (library, "GetPluginFactory"));

    // When ModuleEntry fails, ModuleExit is not called because the module never entered. The
    // library is only closed.
    if (entry == nullptr || getFactory == nullptr || ! entry (library))
    {
        dlclose (library);
        throw std::runtime_error (libraryPath + " is not a VST3 module");
    }

    factory = getFactory();

    if (factory == nullptr)
    {
        // ModuleEntry has succeeded at this point, so the module is exited before unloading.
        // ModuleExit is optional, and it is skipped when it is absent.
        if (const auto exit = reinterpret_cast<bool (*)()> (dlsym (library, "ModuleExit")))
            exit();

        dlclose (library);
        throw std::runtime_error (libraryPath + " has no plug-in factory");
    }
}

Vst3Module::~Vst3Module()
{
    // The factory's code lives in the library, so it is released before ModuleExit and dlclose.
    factory->release();

    if (const auto exit = reinterpret_cast<bool (*)()> (dlsym (library, "ModuleExit")))
        exit();

    dlclose (library);
}
