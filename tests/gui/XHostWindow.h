#pragma once

struct _XDisplay;

// A top-level window of a host's own, made with Xlib on the display named in DISPLAY at a fixed
// place on the screen: the native window that an AAX host gives a plug-in's view as its container.
// With no window manager, it lies exactly where it was put.
class XHostWindow
{
public:
    // Throws std::runtime_error when there is no display.
    XHostWindow (int x, int y, int width, int height);
    ~XHostWindow();

    // The X window's ID.
    unsigned long getHandle() const noexcept { return window; }
    void setSize (int width, int height);

    // Reads and drops the window's events, as a host's event loop does.
    void handleEvents();

private:
    _XDisplay* display = nullptr;
    unsigned long window = 0;

    XHostWindow (const XHostWindow&) = delete;
    XHostWindow& operator= (const XHostWindow&) = delete;
};
