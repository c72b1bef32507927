#include "BuiltPlugin.h"

#include "Vst2Plugin.h"
#include "Vst3Plugin.h"

std::string nameOf (Format format) { return format == Format::vst3 ? "Vst3" : "Vst2"; }

void PrintTo (Format format, std::ostream* stream) { *stream << nameOf (format); }

BuiltPlugin::BuiltPlugin (Format format)
{
    if (format == Format::vst3)
    {
        module = std::make_unique<Vst3Module> (BUILT_VST3_BUNDLE);
        plugin = std::make_unique<Vst3Plugin> (*module);
    }
    else
    {
        plugin = std::make_unique<Vst2Plugin> (BUILT_VST2_LIBRARY);
    }
}
