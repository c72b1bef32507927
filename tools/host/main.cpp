// sorvane-host: a small host for the built plug-in modules, independent of the plug-in's code.
//
//   sorvane-host demo <module> <output.wav>
//
// renders a tone gated by a MIDI note pattern through a VST3 bundle (.vst3), an AAX bundle
// (.aaxplugin) or a VST 2 library (.so), writes it to a WAV file and prints the level of each note
// and gap.

#include "AaxModule.h"
#include "AaxPlugin.h"
#include "GateDemo.h"
#include "Vst2Plugin.h"
#include "Vst3Module.h"
#include "Vst3Plugin.h"
#include "WavFile.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace
{
std::string levelText (double levelDb)
{
    if (std::isinf (levelDb))
        return "silent";

    char text[32];
    std::snprintf (text, sizeof (text), "%.1f dBFS", levelDb);
    return text;
}

bool endsWith (const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare (text.size() - ending.size(), ending.size(), ending) == 0;
}

// With the default settings a held note lets the tone through whole and a gap silences it.
bool gateBehaved (const GateDemo& demo)
{
    for (const auto& part : demo.getParts())
    {
        const bool right = part.noteHeld ? std::abs (part.levelDb - GateDemo::getToneLevelDb()) < 0.1 : std::isinf (part.levelDb);
        if (! right)
            return false;
    }

    return true;
}

int runDemo (const std::string& modulePath, const std::string& wavPath)
{
    GateDemo demo;

    if (endsWith (modulePath, ".vst3") || endsWith (modulePath, ".vst3/"))
    {
        Vst3Module module (modulePath);
        Vst3Plugin plugin (module);
        demo.render (plugin);
    }
    else if (endsWith (modulePath, ".aaxplugin") || endsWith (modulePath, ".aaxplugin/"))
    {
        AaxModule module (modulePath);
        AaxPlugin plugin (module);
        demo.render (plugin);
    }
    else
    {
        Vst2Plugin plugin (modulePath);
        demo.render (plugin);
    }

    std::printf ("Sorvane demo: a %.0f Hz tone at %s through %s,\n", GateDemo::toneFrequency,
                 levelText (GateDemo::getToneLevelDb()).c_str(), modulePath.c_str());
    std::printf ("gated by a MIDI note pattern; default settings: attack and release 1 ms, closed = silent\n\n");
    std::printf ("  time (s)       MIDI   level from %.0f ms into each part\n", GateDemo::settlingTime * 1000.0);

    for (const auto& part : demo.getParts())
        std::printf ("  %4.2f - %4.2f    %-5s  %s\n", part.start, part.end, part.noteHeld ? "note" : "gap",
                     levelText (part.levelDb).c_str());

    if (! writeWavFile (wavPath, demo.getOutput(), GateDemo::sampleRate))
    {
        std::fprintf (stderr, "sorvane-host: cannot write %s\n", wavPath.c_str());
        return 1;
    }

    std::printf ("\nListen to it: %s\n", wavPath.c_str());

    if (! gateBehaved (demo))
    {
        std::fprintf (stderr, "sorvane-host: the gate did not follow the notes as it should\n");
        return 1;
    }

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 4 || std::string (argv[1]) != "demo")
    {
        std::fprintf (stderr, "usage: sorvane-host demo <module.vst3, module.aaxplugin or module.so> <output.wav>\n");
        return 2;
    }

    try
    {
        return runDemo (argv[2], argv[3]);
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "sorvane-host: %s\n", e.what());
        return 1;
    }
}
