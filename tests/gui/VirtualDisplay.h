#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) for this process: started on a display number that no other server
// holds, named in DISPLAY for everything that opens windows afterwards, and stopped at the end.
// The windows that tests open need no display of the machine's own and show on no one else's.
class VirtualDisplay
{
public:
    // Throws std::runtime_error when the server doesn't start.
    VirtualDisplay();
    ~VirtualDisplay();

    const std::string& getName() const noexcept { return name; }
    pid_t getServerProcess() const noexcept { return server; }

private:
    pid_t server = -1;
    std::string name;

    VirtualDisplay (const VirtualDisplay&) = delete;
    VirtualDisplay& operator= (const VirtualDisplay&) = delete;
};
