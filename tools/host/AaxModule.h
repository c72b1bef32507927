#pragma once

#include <AAX_ACF.h>

#include <string>

// An AAX bundle opened as an AAX host opens it: the shared library for this machine's architecture
// inside the bundle is loaded, its seven entry points are looked up, ACFStartup is called, and the
// package is registered. The destructor shuts the module down and unloads it. The interfaces are
// those of our stand-in of the AAX SDK (formats/aax); the host code is ours.
class AaxModule
{
public:
    // Throws std::runtime_error when the bundle can't be loaded, lacks an entry point or can't be registered.
    explicit AaxModule (const std::string& bundlePath);
    ~AaxModule();

    AaxModule (const AaxModule&) = delete;
    AaxModule& operator= (const AaxModule&) = delete;

    const AAX_IPackageDefinition& getPackage() const { return *package; }

    // The effect at that index of the package (ACFRegisterComponent); throws std::runtime_error when there is none.
    const AAX_IEffectDefinition& getEffect (int index) const;

    // What makes that effect's objects (ACFGetClassFactory); throws std::runtime_error when there is none.
    const AAX_IEffectFactory& getFactory (const char* effectID) const;

    AAX_Result getSdkVersion (uint64_t* version) const { return entry.getSdkVersion (version); }
    bool canUnloadNow() const { return entry.canUnloadNow() == AAX_SUCCESS; }

private:
    struct EntryPoints
    {
        decltype (&ACFStartup) startup = nullptr;
        decltype (&ACFShutdown) shutdown = nullptr;
        decltype (&ACFCanUnloadNow) canUnloadNow = nullptr;
        decltype (&ACFGetSDKVersion) getSdkVersion = nullptr;
        decltype (&ACFRegisterPlugin) registerPlugin = nullptr;
        decltype (&ACFRegisterComponent) registerComponent = nullptr;
        decltype (&ACFGetClassFactory) getClassFactory = nullptr;
    };

    void* library = nullptr;
    EntryPoints entry;
    const AAX_IPackageDefinition* package = nullptr;
};
