#pragma once

#include "AaxModule.h"
#include "HostedPlugin.h"
#include "Vst3Module.h"

#include <memory>
#include <ostream>
#include <string>

// The formats whose built modules the tests load.
enum class Format
{
    vst3,
    vst2,
    aax
};

std::string nameOf (Format format);
void PrintTo (Format format, std::ostream* stream);

// One instance of the plug-in from the module built for a format, found where the build put it:
// stereo, or mono where the format's host code makes mono instances (AAX).
class BuiltPlugin
{
public:
    explicit BuiltPlugin (Format format, int numChannels = 2);

    HostedPlugin& operator*() const { return *plugin; }
    HostedPlugin* operator->() const { return plugin.get(); }

private:
    std::unique_ptr<Vst3Module> vst3Module; // opened for VST3 only
    std::unique_ptr<AaxModule> aaxModule;   // opened for AAX only
    std::unique_ptr<HostedPlugin> plugin;
};
