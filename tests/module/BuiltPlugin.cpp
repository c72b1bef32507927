/*
 * Maps each Format to its printed name and builds one hosted instance for a format. For AAX and
 * VST3 it keeps the module object the instance is made from, and that member is declared before
 * plugin so it is destroyed after the instance.
 */
#include "BuiltPlugin.h"

#include "AaxPlugin.h"
#include "Vst2Plugin.h"
#include "Vst3Plugin.h"

#include <stdexcept>

std::string nameOf (Format format)
{
    switch (format)
    {
        case Format::vst3:
            return "Vst3";
        case Format::vst2:
            return "Vst2";
        case Format::aax:
            return "Aax";
    }

    // Reached only for a value outside the three enumerators, for which the name is empty.
    return {};
}

void PrintTo (Format format, std::ostream* stream) { *stream << nameOf (format); }

BuiltPlugin::BuiltPlugin (Format format, int numChannels)
{
    if (format == Format::aax)
    {
        aaxModule = std::make_unique<AaxModule> (BUILT_AAX_BUNDLE);
        plugin = std::make_unique<AaxPlugin> (*aaxModule, numChannels);
        return;
    }

    // Checked after the AAX branch has returned, so a single channel is accepted for AAX alone.
    // VST3 and VST2 throw for any count but 2.
    if (numChannels != 2)
        throw std::invalid_argument ("the " + nameOf (format) + " host code makes stereo instances only");

    if (format == Format::vst3)
    {
        vst3Module = std::make_unique<Vst3Module> (BUILT_VST3_BUNDLE);
        plugin = std::make_unique<Vst3Plugin> (*vst3Module);
    }
    else
    {
        plugin = std::make_unique<Vst2Plugin> (BUILT_VST2_LIBRARY);
    }
}
