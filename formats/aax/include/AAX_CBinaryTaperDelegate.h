#pragma once

// Included by plug-ins with switch parameters; the wrapper makes all its parameters linear, so
// this stand-in has no binary taper.
