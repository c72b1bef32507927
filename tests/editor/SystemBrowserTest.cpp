#include "SystemBrowser.h"
#include "FakeXdgOpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The launcher against a fake xdg-open put first on PATH, which records the arguments it was given.

namespace
{
using Arguments = FakeXdgOpen::Arguments;

bool hasNoChildToReap()
{
    int status = 0;
    return waitpid (-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// The fourth field of /proc/<pid>/stat, after the command name in parentheses (which may hold anything).
pid_t parentOf (pid_t pid)
{
    const auto stat = juce::File ("/proc/" + juce::String (pid) + "/stat").loadFileAsString();
    return stat.fromLastOccurrenceOf (")", false, false).trim().fromFirstOccurrenceOf (" ", false, false).getIntValue();
}

class SystemBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (fake.isReady()); }

    juce::Array<juce::File> waitForRecords (int count) const { return fake.waitForRecords (count); }
    static Arguments argumentsIn (const juce::File& record) { return FakeXdgOpen::argumentsIn (record); }

    FakeXdgOpen fake;
    const juce::File& folder = fake.folder;
    const juce::File& bin = fake.bin;
};
} // namespace

TEST_F (SystemBrowserTest, OpensOnlyHttpAndHttpsAddressesWithAHost)
{
    const struct
    {
        const char* address;
        bool opened;
    } cases[] = {
        { "", false },
        { "file:///etc/passwd", false },
        { "javascript:alert('http://127.0.0.1/')", false },
        { "about:blank", false },
        { "mailto:someone@127.0.0.1", false },
        { "ftp://127.0.0.1/file", false },
        { "http:///path", false },
        { "https://", false },
        { "https://user@/", false },
        { "http://:8080/", false },
        { "http://[]/", false },
        { "http:127.0.0.1", false },
        { "127.0.0.1/page", false },
        { "/relative/http://127.0.0.1/", false },
        { " http://127.0.0.1/", false },
        { "http://127.0.0.1/a\nb", false },
        { "http://127.0.0.1", true },
        { "HTTPS://LocalHost/", true },
        { "hTtP://127.0.0.1:8080/a/b?c=d&e=f#g", true },
        { "https://user:word@127.0.0.1:443/path", true },
        { "http://[::1]:47801/", true },
        { "https://127.0.0.1/caf\xc3\xa9 news", true },
    };

    Arguments opened;
    for (const auto& c : cases)
    {
        const auto address = juce::String::fromUTF8 (c.address);
        EXPECT_EQ (SystemBrowser::open (address), c.opened) << c.address;
        if (c.opened)
        {
            opened.push_back (c.address);
            waitForRecords ((int) opened.size());
        }
    }

    // The table ends with an address that is opened, so a refused one started by mistake would
    // have left its record by now.
    Arguments received;
    for (const auto& record : waitForRecords ((int) opened.size()))
    {
        const auto arguments = argumentsIn (record);
        ASSERT_EQ (arguments.size(), 1u);
        received.push_back (arguments.front());
    }
    std::sort (opened.begin(), opened.end());
    std::sort (received.begin(), received.end());
    EXPECT_EQ (received, opened);
}

TEST_F (SystemBrowserTest, HandsTheAddressOverAsOneArgumentUntouchedByAnyShell)
{
    const std::string address = "http://127.0.0.1:47801/a b?q=\"x\"&r='y'&s=$(touch x)&t=`touch x`;touch x|touch x#$HOME\\";

    ASSERT_TRUE (SystemBrowser::open (juce::String::fromUTF8 (address.c_str())));

    const auto found = waitForRecords (1);
    ASSERT_EQ (found.size(), 1);
    EXPECT_EQ (argumentsIn (found.getFirst()), Arguments { address });
    EXPECT_FALSE (folder.getChildFile ("x").exists());
}

TEST_F (SystemBrowserTest, LeavesNoChildBehindWhetherTheBrowserQuitsOrStays)
{
    for (const bool stays : { false, true })
    {
        setenv ("SORVANE_FAKE_BROWSER_SECONDS", stays ? "30" : "0", 1);
        ASSERT_TRUE (SystemBrowser::open ("http://127.0.0.1/"));
        EXPECT_TRUE (hasNoChildToReap()) << stays;

        const auto found = waitForRecords (1);
        ASSERT_EQ (found.size(), 1);
        EXPECT_TRUE (hasNoChildToReap()) << stays;
        if (stays)
        {
            const auto pid = found.getFirst().getFileName().getIntValue();
            EXPECT_EQ (kill (pid, 0), 0) << "the browser is still running";
            EXPECT_NE (parentOf (pid), getpid());
            kill (pid, SIGKILL);
        }
        found.getFirst().deleteFile();
    }
}

TEST_F (SystemBrowserTest, LooksForXdgOpenOnPathAsAShellDoes)
{
    // Passed over: a folder that is missing, a file that is not executable, a folder of that name.
    const auto missing = folder.getChildFile ("missing");
    const auto notExecutable = folder.getChildFile ("not-executable");
    const auto notAFile = folder.getChildFile ("not-a-file");
    ASSERT_TRUE (notExecutable.getChildFile ("xdg-open").create());
    ASSERT_TRUE (notAFile.getChildFile ("xdg-open").createDirectory());
    const auto unusable = missing.getFullPathName() + ":" + notExecutable.getFullPathName() + ":" + notAFile.getFullPathName();

    setenv ("PATH", unusable.toRawUTF8(), 1);
    EXPECT_FALSE (SystemBrowser::open ("http://127.0.0.1/"));
    EXPECT_TRUE (hasNoChildToReap());

    setenv ("PATH", (unusable + ":" + bin.getFullPathName()).toRawUTF8(), 1);
    ASSERT_TRUE (SystemBrowser::open ("http://127.0.0.1/"));
    EXPECT_EQ (waitForRecords (1).size(), 1);
}
