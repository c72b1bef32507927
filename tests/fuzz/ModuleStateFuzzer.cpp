// Fuzz targets: a built plug-in module given any bytes as its saved state, through our host code as a
// host loads a project: the VST3 component's setState (then the controller's setComponentState), the
// AAX instance's chunk or the VST 2 effect's bank chunk. BUILT_MODULE names the module; a .vst3 bundle
// is opened as VST3, an .aaxplugin bundle as AAX. Beside the sanitizers' checks, every parameter must
// stay between 0 and 1.

#include "AaxModule.h"
#include "AaxPlugin.h"
#include "HostedPlugin.h"
#include "Vst2Plugin.h"
#include "Vst3Module.h"
#include "Vst3Plugin.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
// One instance for the whole run, as a host keeps a plug-in while it loads state after state.
struct Session
{
    Session()
    {
        const std::string path = BUILT_MODULE;
        const auto endsWith = [&path] (const std::string& ending)
        { return path.size() > ending.size() && path.compare (path.size() - ending.size(), ending.size(), ending) == 0; };

        if (endsWith (".vst3"))
        {
            vst3Module = std::make_unique<Vst3Module> (path);
            plugin = std::make_unique<Vst3Plugin> (*vst3Module);
        }
        else if (endsWith (".aaxplugin"))
        {
            aaxModule = std::make_unique<AaxModule> (path);
            plugin = std::make_unique<AaxPlugin> (*aaxModule);
        }
        else
        {
            plugin = std::make_unique<Vst2Plugin> (path);
        }
    }

    std::unique_ptr<Vst3Module> vst3Module;
    std::unique_ptr<AaxModule> aaxModule;
    std::unique_ptr<HostedPlugin> plugin;
};

// Never deleted: unloading the module at exit would unload the system libraries it brought, and leave
// the memory that they keep in their globals looking leaked.
Session& session()
{
    static auto* instance = new Session();
    return *instance;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& plugin = *session().plugin;

    try
    {
        plugin.setState ({ data, data + size });
    }
    catch (const std::runtime_error&)
    {
        // A state refused with an error code is an answer, not a fault.
    }

    for (int index = 0; index < 5; ++index)
    {
        const auto value = plugin.getParameter (index);

        if (! (value >= 0.0 && value <= 1.0))
            std::abort();
    }

    return 0;
}
