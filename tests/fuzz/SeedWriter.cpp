// Writes the fuzz targets' seeds: real states saved by the built modules, with the default settings
// and with every parameter moved: the AAX chunk, and the state bare and in each VST 2 compatible form
// that a VST3 setState takes.
//
//   SorvaneFuzzSeeds <corpus folder>
//
// writes <corpus folder>/<target>/seed-<form> and leaves every other file there alone.

#include "AaxModule.h"
#include "AaxPlugin.h"
#include "Vst2Plugin.h"
#include "Vst2StateForms.h"
#include "Vst3Module.h"
#include "Vst3Plugin.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Vst2StateForms::Bytes;

constexpr std::uint32_t uniqueId = 0x50736661; // "Psfa"
constexpr std::uint32_t pluginVersion = 0x10201;
const char* const componentClassId = "56535450736661736F7276616E650000";

void write (const std::string& path, const Bytes& bytes)
{
    std::filesystem::create_directories (std::filesystem::path (path).parent_path());
    std::ofstream file (path, std::ios::binary | std::ios::trunc);
    file.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());

    if (! file)
        throw std::runtime_error ("cannot write " + path);
}

struct SavedStates
{
    Bytes chunk;     // the VST 2 module's chunk: the processor's own state
    Bytes component; // the VST3 component's state
    Bytes aaxChunk;  // the AAX instance's chunk
};

// The states of each module for the same settings, each saved by its module.
SavedStates savedStates (bool moveEveryParameter)
{
    Vst2Plugin vst2 { BUILT_VST2_LIBRARY };

    if (moveEveryParameter)
    {
        const double values[] = { 0.0, 1.0, 0.25, 0.5, 0.125 };

        for (int index = 0; index < 5; ++index)
            vst2.setParameter (index, values[index]);
    }

    const auto chunk = vst2.getState();

    Vst3Module vst3Module { BUILT_VST3_BUNDLE };
    Vst3Plugin vst3 { vst3Module };
    vst3.setState (chunk);

    AaxModule aaxModule { BUILT_AAX_BUNDLE };
    AaxPlugin aax { aaxModule };
    aax.setState (chunk);

    return { chunk, vst3.getState(), aax.getState() };
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: SorvaneFuzzSeeds <corpus folder>\n");
        return 2;
    }

    try
    {
        const std::string folder = argv[1];

        for (const bool moved : { false, true })
        {
            const auto [chunk, component, aaxChunk] = savedStates (moved);
            const std::string settings = moved ? "-moved" : "-defaults";
            const auto bank = Vst2StateForms::bank (chunk, uniqueId, pluginVersion);

            write (folder + "/ProcessorStateFuzzer/seed-state" + settings, chunk);
            write (folder + "/AaxChunkFuzzer/seed-chunk" + settings, aaxChunk);

            for (const auto* target : { "Vst3StateFuzzer", "Vst2ChunkFuzzer" })
            {
                const auto prefix = folder + "/" + target + "/seed-";
                write (prefix + "chunk" + settings, chunk);
                write (prefix + "vst3-state" + settings, component);
                write (prefix + "vstw-bank" + settings, Vst2StateForms::vstW (bank));
                write (prefix + "bank" + settings, bank);
                write (prefix + "preset-file" + settings, Vst2StateForms::presetFile (component, componentClassId));
            }
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "SorvaneFuzzSeeds: %s\n", e.what());
        return 1;
    }

    return 0;
}
