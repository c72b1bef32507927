/*
 * Builds a bundle's library path: "/x/Gate.aaxplugin/" gives
 * "/x/Gate.aaxplugin/Contents/x86_64-linux/Gate.so" on an x86_64 machine, with trailing slashes
 * dropped and the name cut at the last occurrence of the extension.
 */
#include "ModuleBundle.h"

#include <sys/utsname.h>

std::string libraryPathInBundle (const std::string& bundlePath, const std::string& extension)
{
    std::string bundle = bundlePath;

    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();

    const auto slash = bundle.find_last_of ('/');
    std::string name = bundle.substr (slash == std::string::npos ? 0 : slash + 1);

    if (const auto dot = name.rfind (extension); dot != std::string::npos)
        name.erase (dot);

    utsname machine {};
    uname (&machine);
    return bundle + "/Contents/" + machine.machine + "-linux/" + name + ".so";
}
