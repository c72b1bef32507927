#include "VirtualDisplay.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace
{
// How long Xvfb may take to come up on a loaded machine.
constexpr auto startTimeout = std::chrono::seconds (20);

// Xlib's default handler ends the process, and Xvfb answers many of the framework's requests with
// errors (BadAtom for properties that only a window manager would have made): note each kind once
// and go on.
int noteXError (Display*, XErrorEvent* error)
{
    static std::mutex lock;
    static std::set<std::tuple<int, int, int>> noted;
    const std::lock_guard<std::mutex> guard (lock);

    if (noted.emplace (error->error_code, error->request_code, error->minor_code).second)
        std::fprintf (stderr, "X error %d for request %d.%d ignored, here and wherever it comes again\n", (int) error->error_code,
                      (int) error->request_code, (int) error->minor_code);

    return 0;
}

// In the child, between fork and exec: Xvfb gets the pipe's write end as descriptor 3, on which
// it writes its display number once it accepts connections.
[[noreturn]] void becomeXvfb (const std::string& display, int readyPipe)
{
    // The server ends with this process even if a test crashes, and holds none of the test
    // runner's output pipes open.
    prctl (PR_SET_PDEATHSIG, SIGTERM);
    const int nothing = open ("/dev/null", O_RDWR);
    dup2 (nothing, STDIN_FILENO);
    dup2 (nothing, STDOUT_FILENO);
    dup2 (nothing, STDERR_FILENO);

    if (readyPipe == 3)
        fcntl (3, F_SETFD, 0);
    else
        dup2 (readyPipe, 3);

    // Only the abstract socket is offered: it belongs to this network namespace, and no file in
    // /tmp/.X11-unix is made that another server on the machine could be using. Without resets
    // the keymap is compiled once, at the start.
    execlp ("Xvfb", "Xvfb", display.c_str(), "-displayfd", "3", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
            "-nolisten", "unix", static_cast<char*> (nullptr));
    _exit (127);
}

// The display number that Xvfb writes on the pipe, or an empty string when it ends or falls
// silent first.
std::string readDisplayNumber (int readyPipe)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;

    while (number.empty() || number.back() != '\n')
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (deadline - std::chrono::steady_clock::now());
        pollfd ready { readyPipe, POLLIN, 0 };

        if (left.count() <= 0 || poll (&ready, 1, (int) left.count()) <= 0)
            return {};

        char c = 0;

        if (read (readyPipe, &c, 1) != 1)
            return {};

        number += c;
    }

    number.pop_back();
    return number;
}
} // namespace

VirtualDisplay::VirtualDisplay()
{
    int readyPipe[2];

    if (pipe2 (readyPipe, O_CLOEXEC) != 0)
        throw std::runtime_error ("no pipe for Xvfb");

    // Xvfb compiles its keymap into a file named after the display number, in a folder that the
    // whole machine shares, so two servers on one number that start together break each other's
    // keymap. Servers in other network namespaces can't be seen, so that -displayfd would pick :0
    // for all of them; a number made from this process's id is used by no other test running now.
    const auto display = ":" + std::to_string (1000000 + getpid());
    server = fork();

    if (server == 0)
        becomeXvfb (display, readyPipe[1]);

    close (readyPipe[1]);

    if (server < 0)
    {
        close (readyPipe[0]);
        throw std::runtime_error ("cannot start Xvfb");
    }

    const auto number = readDisplayNumber (readyPipe[0]);
    close (readyPipe[0]);

    if (number.empty())
    {
        kill (server, SIGTERM);
        int status = 0;
        waitpid (server, &status, 0);
        throw std::runtime_error ("Xvfb did not start (wait status " + std::to_string (status) +
                                  "); is the xvfb package installed?");
    }

    name = ":" + number;
    setenv ("DISPLAY", name.c_str(), 1);
    XSetErrorHandler (noteXError);
}

VirtualDisplay::~VirtualDisplay()
{
    kill (server, SIGTERM);
    waitpid (server, nullptr, 0);
}
