#pragma once

#include <pluginterfaces/base/ipluginbase.h>

#include <string>

// A VST3 bundle opened as a Linux host opens it: the shared library for this machine's architecture
// inside the bundle is loaded, its ModuleEntry is called with the library's handle, and its factory
// is fetched. The destructor undoes all three in reverse order.
class Vst3Module
{
public:
    // Throws std::runtime_error when the bundle can't be loaded or has no factory.
    explicit Vst3Module (const std::string& bundlePath);
    ~Vst3Module();

    Vst3Module (const Vst3Module&) = delete;
    Vst3Module& operator= (const Vst3Module&) = delete;

    Steinberg::IPluginFactory& getFactory() const { return *factory; }

private:
    void* library = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;
};
