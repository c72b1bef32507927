#pragma once

// Included by plug-ins with switch parameters; the wrapper shows all its parameters as numbers, so
// this stand-in has no binary display.
