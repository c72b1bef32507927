/*
 * Gathers the non-default colormaps of a window tree by recursing over it on a private connection,
 * and tests whether the server still holds a colormap by querying a colour under a temporary
 * handler that records the error code.
 */
#include "ColormapProbe.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace
{
// Written by recordError and read by serverHolds after the second XSync has delivered any error.
std::atomic<int> lastErrorCode { 0 };

int recordError (Display*, XErrorEvent* error)
{
    lastErrorCode = error->error_code;
    return 0;
}
} // namespace

ColormapProbe::ColormapProbe() : display (XOpenDisplay (nullptr))
{
    if (display == nullptr)
        throw std::runtime_error ("cannot connect to the X server for the colormaps");
}

ColormapProbe::~ColormapProbe() { XCloseDisplay (display); }

std::vector<unsigned long> ColormapProbe::colormapsUnder (void* windowHandle) const
{
    std::vector<unsigned long> colormaps;
    collect ((::Window) (juce::pointer_sized_uint) windowHandle, colormaps);
    return colormaps;
}

void ColormapProbe::collect (unsigned long window, std::vector<unsigned long>& colormaps) const
{
    XWindowAttributes attributes {};

    // A window whose attributes can't be read, or whose colormap is None or the screen's default,
    // adds nothing; a colormap already listed is skipped, so each appears once.
    if (XGetWindowAttributes (display, window, &attributes) != 0 && attributes.colormap != None &&
        attributes.colormap != DefaultColormap (display, DefaultScreen (display)) &&
        std::find (colormaps.begin(), colormaps.end(), attributes.colormap) == colormaps.end())
        colormaps.push_back (attributes.colormap);

    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    // A failed query leaves children unset, so there is nothing to free.
    if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
        return;

    for (unsigned int i = 0; i < count; ++i)
        collect (children[i], colormaps);

    XFree (children);
}

// Asking for a colour of a colormap that the server no longer holds is an error (BadColor). The
// error handler is the process's for the moment; the framework's own errors meanwhile are ignored.
bool ColormapProbe::serverHolds (unsigned long colormap) const
{
    // Flushes earlier requests so that their errors reach the previous handler, not this probe.
    XSync (display, False);
    lastErrorCode = Success;
    const auto previous = XSetErrorHandler (recordError);

    XColor colour {};
    XQueryColor (display, colormap, &colour);
    XSync (display, False);

    XSetErrorHandler (previous);
    return lastErrorCode != BadColor;
}
