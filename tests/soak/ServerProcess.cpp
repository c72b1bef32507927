/*
 * Runs the soak server as a child process joined by two pipes. The child's standard input comes
 * from a pipe this process keeps open, and its standard output goes to a pipe that is read only
 * for the ready line. The constructor spawns the child, waits for "listening\n" and throws
 * otherwise. stop() closes the input pipe, which the server takes as its signal to end, then reaps
 * the child and reports how it exited.
 */
#include "ServerProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// This is not a total deadline: poll waits this long for each byte, so a server that keeps sending
// slowly can take longer.
constexpr int startTimeoutMs = 20000;

// The line that the server writes once it accepts connections; empty when it ends or stays silent.
std::string readReadyLine (int from)
{
    std::string line;
    pollfd ready { from, POLLIN, 0 };

    // Reading a byte at a time consumes nothing past the newline. The loop ends on a newline, on
    // 20 s without a byte, or on a poll error.
    while ((line.empty() || line.back() != '\n') && poll (&ready, 1, startTimeoutMs) > 0)
    {
        char c = 0;

        // Zero from read means the server closed its output, having ended before finishing the
        // line.
        if (read (from, &c, 1) != 1)
            return {};

        line += c;
    }

    return line;
}
} // namespace

ServerProcess::ServerProcess (const std::string& program, const std::string& mode)
{
    int toServer[2], fromServer[2];

    // O_CLOEXEC keeps every pipe end out of the child except the two duplicated onto its standard
    // input and output, which the duplication leaves open.
    if (pipe2 (toServer, O_CLOEXEC) != 0)
        throw std::runtime_error ("no pipe for the soak server");

    if (pipe2 (fromServer, O_CLOEXEC) != 0)
    {
        close (toServer[0]);
        close (toServer[1]);
        throw std::runtime_error ("no pipe for the soak server");
    }

    // spawn rather than fork: this process may already run threads.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2 (&actions, fromServer[1], STDOUT_FILENO);
    char* const arguments[] = { const_cast<char*> (program.c_str()), const_cast<char*> (mode.c_str()), nullptr };
    const auto spawned = posix_spawn (&server, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy (&actions);

    // -1 marks that there is no child, so readReadyLine is skipped and stop() returns false
    // without waiting.
    if (spawned != 0)
        server = -1;

    close (toServer[0]);
    close (fromServer[1]);
    // This end is kept open: the server reads its input until end of file, so closing it in stop()
    // is what ends the server.
    input = toServer[1];

    const auto line = server > 0 ? readReadyLine (fromServer[0]) : std::string();
    close (fromServer[0]);

    if (line != "listening\n")
    {
        // This closes the input of a child that started but printed something else or nothing, and
        // waits for it to end.
        stop();
        throw std::runtime_error ("the soak server " + program + " did not start listening");
    }
}

ServerProcess::~ServerProcess() { stop(); }

bool ServerProcess::stop()
{
    if (input >= 0)
    {
        close (input);
        input = -1;
    }

    if (server <= 0)
        return false;

    int status = 0;

    // The wait is retried when a signal interrupts it.
    while (waitpid (server, &status, 0) < 0 && errno == EINTR)
    {
    }

    // Clearing it makes the destructor's later stop() return at once.
    server = -1;
    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}
