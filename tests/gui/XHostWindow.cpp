/*
 * Opens its own Xlib connection to the display named in DISPLAY and keeps one window on it; every
 * method works through that connection, and the destructor destroys the window before it closes
 * the connection that made it.
 */
#include "XHostWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

XHostWindow::XHostWindow (int x, int y, int width, int height)
{
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("no X display for the host's window");

    const auto screen = DefaultScreen (display);
    window = XCreateSimpleWindow (display, RootWindow (display, screen), x, y, (unsigned) width, (unsigned) height, 0,
                                  BlackPixel (display, screen), BlackPixel (display, screen));
    XSelectInput (display, window, StructureNotifyMask);
    XMapWindow (display, window);
    // Waits until the server has handled the create and map requests, so another connection can
    // use the handle as soon as the constructor returns.
    XSync (display, False);
}

XHostWindow::~XHostWindow()
{
    XDestroyWindow (display, window);
    XCloseDisplay (display);
}

void XHostWindow::setSize (int width, int height)
{
    XResizeWindow (display, window, (unsigned) width, (unsigned) height);
    XSync (display, False);
}

void XHostWindow::handleEvents()
{
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);
    }
}
