#include "SystemBrowser.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
bool hasControlCharacters (const juce::String& address)
{
    for (auto p = address.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// A browser never needs raw control characters (it escapes them itself), so an address holding one
// is refused too.
bool isWebAddressWithHost (const juce::String& address)
{
    const auto schemeEnd = address.indexOf ("://");
    if (schemeEnd < 0 || hasControlCharacters (address))
        return false;

    const auto scheme = address.substring (0, schemeEnd);
    if (! scheme.equalsIgnoreCase ("http") && ! scheme.equalsIgnoreCase ("https"))
        return false;

    // Browsers end the authority of an http address at a backslash as at a slash.
    auto authority = address.substring (schemeEnd + 3);
    const auto authorityEnd = authority.indexOfAnyOf ("/?#\\");
    if (authorityEnd >= 0)
        authority = authority.substring (0, authorityEnd);

    const auto hostAndPort = authority.fromLastOccurrenceOf ("@", false, false);
    if (hostAndPort.startsWithChar ('['))
        return hostAndPort.indexOfChar (']') > 1;
    return hostAndPort.upToFirstOccurrenceOf (":", false, false).isNotEmpty();
}

// As a shell finds a command: the first regular, executable file of that name in PATH's folders,
// an empty entry meaning the working folder; without PATH, the system's standard one.
std::string findOnPath (const std::string& name)
{
    std::string folders;
    if (const auto* path = std::getenv ("PATH"))
        folders = path;
    else
    {
        folders.resize (confstr (_CS_PATH, nullptr, 0));
        confstr (_CS_PATH, folders.data(), folders.size());
        folders.resize (std::strlen (folders.c_str()));
    }

    for (std::string::size_type start = 0;;)
    {
        const auto end = folders.find (':', start);
        const auto folder = folders.substr (start, end - start);
        const auto candidate = (folder.empty() ? std::string (".") : folder) + "/" + name;

        struct stat info;
        if (stat (candidate.c_str(), &info) == 0 && S_ISREG (info.st_mode) && access (candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

// Everything the processes below need is made before forking, since a fork of a multi-threaded host
// may call nothing but async-signal-safe functions.
struct Launch
{
    std::vector<char*> argv, envp;
    struct sigaction defaultAction
    {
    };
    sigset_t noSignals {};
    int highestDescriptor = 0;
};

// The grandchild drops what the host set up for itself (signal handling, open descriptors, its
// session) and becomes xdg-open.
[[noreturn]] void becomeProgram (const Launch& launch)
{
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction (signal, &launch.defaultAction, nullptr);
    sigprocmask (SIG_SETMASK, &launch.noSignals, nullptr);
    setsid();

    // close_range needs Linux 5.9; older kernels get the slow way, up to a bound that keeps it quick.
    if (close_range (3, ~0u, 0) != 0)
        for (int descriptor = 3; descriptor <= launch.highestDescriptor; ++descriptor)
            close (descriptor);

    execve (launch.argv[0], launch.argv.data(), launch.envp.data());
    _exit (127);
}
} // namespace

bool SystemBrowser::isWebAddress (const juce::String& address) { return isWebAddressWithHost (address); }

bool SystemBrowser::open (const juce::String& address)
{
    if (! isWebAddressWithHost (address))
        return false;

    auto program = findOnPath ("xdg-open");
    if (program.empty())
        return false;

    std::string argument (address.toRawUTF8());
    std::vector<std::string> environment;
    for (auto** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back (*variable);

    Launch launch;
    launch.argv = { program.data(), argument.data(), nullptr };
    for (auto& variable : environment)
        launch.envp.push_back (variable.data());
    launch.envp.push_back (nullptr);
    launch.defaultAction.sa_handler = SIG_DFL;
    sigemptyset (&launch.noSignals);
    launch.highestDescriptor = (int) std::min (sysconf (_SC_OPEN_MAX), 65536L);

    // The host's signal handlers must not run in the children before they have been reset.
    sigset_t allSignals, previousSignals;
    sigfillset (&allSignals);
    pthread_sigmask (SIG_SETMASK, &allSignals, &previousSignals);

    // Two forks: the child we wait for leaves at once, so the browser is not our child and no
    // zombie stays behind in the host for as long as it runs (the framework's own call leaves one).
    const auto child = fork();
    if (child == 0)
    {
        // Unlike fork, _Fork is async-signal-safe: it runs none of the host's fork handlers.
        const auto grandchild = _Fork();
        if (grandchild == 0)
            becomeProgram (launch);
        _exit (grandchild > 0 ? 0 : 1);
    }
    pthread_sigmask (SIG_SETMASK, &previousSignals, nullptr);

    if (child < 0)
        return false;

    int status = 0;
    pid_t reaped;
    while ((reaped = waitpid (child, &status, 0)) < 0 && errno == EINTR)
    {
    }

    // A host that ignores SIGCHLD, or reaps every child itself, leaves no status to read: the child
    // was started, and that is all there is to know.
    if (reaped < 0)
        return errno == ECHILD;
    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}
