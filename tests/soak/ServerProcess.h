#pragma once

#include <string>
#include <sys/types.h>

// The soak's HTTP server (SoakServer.cpp) in a process of its own: whatever it keeps of the
// thousands of exchanges it serves counts in its memory, not in that of the soak measured. It
// listens before the constructor returns, and ends when stop() closes its input or when this process
// goes.
class ServerProcess
{
public:
    // Throws std::runtime_error when the server doesn't listen within 20 s.
    ServerProcess (const std::string& program, const std::string& mode);
    ~ServerProcess();

    // Closes the server's input and waits for it to print what it served and end; answers whether it
    // ended well.
    bool stop();

private:
    pid_t server = -1;
    int input = -1;

    ServerProcess (const ServerProcess&) = delete;
    ServerProcess& operator= (const ServerProcess&) = delete;
};
