#pragma once

#include <juce_core/juce_core.h>

#include <vector>

struct _XDisplay;

// Asks the X server about windows' colormaps through a connection of its own: which colormaps a
// window and the windows inside it use (a hosted plug-in's window is inside the host's), and whether
// the server still holds one after those windows are gone.
class ColormapProbe
{
public:
    // Connects to the display named in DISPLAY; throws std::runtime_error when it can't.
    ColormapProbe();
    ~ColormapProbe();

    // The colormaps other than the screen's default, each once.
    std::vector<unsigned long> colormapsUnder (void* windowHandle) const;

    bool serverHolds (unsigned long colormap) const;

private:
    void collect (unsigned long window, std::vector<unsigned long>& colormaps) const;

    _XDisplay* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ColormapProbe)
};
