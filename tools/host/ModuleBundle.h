#pragma once

#include <string>

// The shared library inside a Linux plug-in bundle, as hosts find it:
// <bundle>/Contents/<architecture>-linux/<bundle name without its extension>.so.
std::string libraryPathInBundle (const std::string& bundlePath, const std::string& extension);
