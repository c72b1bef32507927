/*
 * Sets up a fake xdg-open for a test and undoes it. install builds a scratch folder holding bin
 * and records directories, writes the script into bin, makes bin the whole PATH and makes the
 * scratch folder the working directory. The destructor kills runs still sleeping, restores PATH
 * and the working directory if install completed, and always deletes the folder. waitForRecords
 * polls for finished records, and argumentsIn splits one record back into the arguments of its
 * run.
 */
#include "FakeBrowser.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

// The process ID in the name keeps concurrent test processes apart, and getNonexistentChildFile
// picks another name if that one exists.
FakeBrowser::FakeBrowser()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getNonexistentChildFile ("sorvane-browser-" + juce::String (getpid()), "", false))
{
}

::testing::AssertionResult FakeBrowser::install()
{
    // On failure installed stays false, so the destructor only deletes the folder.
    if (! folder.createDirectory() || ! records.createDirectory() || ! bin.createDirectory())
        return ::testing::AssertionFailure() << "cannot make " << folder.getFullPathName();

    // Each run writes its record under a hidden name and renames it, so a visible record is whole.
    // A run lingers, as a browser in the foreground would, for as long as the test asks.
    const auto fake = bin.getChildFile ("xdg-open");
    // The script resets PATH so that printf, mv and sleep are found even though PATH holds only
    // bin. printf writes each argument followed by a NUL. $$ is the run's process ID, and exec
    // sleep keeps that same ID alive under the record's name.
    const auto script = juce::String (R"(#!/bin/sh
PATH=/usr/bin:/bin
printf '%s\0' "$@" > RECORDS/.$$ && mv RECORDS/.$$ RECORDS/$$
exec sleep "${SORVANE_FAKE_BROWSER_SECONDS:-0}"
)");
    // The single-quoted path survives spaces in the temporary directory's name.
    if (! fake.replaceWithText (script.replace ("RECORDS", records.getFullPathName().quoted ('\'')), false, false, "\n") ||
        ! fake.setExecutePermission (true))
        return ::testing::AssertionFailure() << "cannot write " << fake.getFullPathName();

    if (const auto* path = std::getenv ("PATH"))
        savedPath = path;
    setenv ("PATH", bin.getFullPathName().toRawUTF8(), 1);

    savedDirectory = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    installed = true;
    return ::testing::AssertionSuccess();
}

FakeBrowser::~FakeBrowser()
{
    if (installed)
    {
        // Record names are process IDs, so lingering runs are killed. pid > 1 skips names that
        // parse to 0 and also skips 1.
        for (const auto& record : records.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false))
            if (const auto pid = record.getFileName().getIntValue(); pid > 1)
                kill (pid, SIGKILL);

        // Clears the sleep length that a test may have set, so that later runs do not linger.
        unsetenv ("SORVANE_FAKE_BROWSER_SECONDS");
        if (savedPath)
            setenv ("PATH", savedPath->c_str(), 1);
        else
            unsetenv ("PATH");
        savedDirectory.setAsCurrentWorkingDirectory();
    }

    folder.deleteRecursively();
}

juce::Array<juce::File> FakeBrowser::waitForRecords (int count) const
{
    // After 5 seconds it returns whatever it has found, possibly fewer than count, and leaves the
    // caller to check the size.
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    for (;;)
    {
        auto found = records.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false);
        if (found.size() >= count || juce::Time::getMillisecondCounter() > deadline)
            return found;
        juce::Thread::sleep (10);
    }
}

FakeBrowser::Arguments FakeBrowser::argumentsIn (const juce::File& record)
{
    juce::MemoryBlock bytes;
    record.loadFileAsData (bytes);
    const std::string all (static_cast<const char*> (bytes.getData()), bytes.getSize());

    Arguments arguments;
    // Splits at each NUL. Any bytes after the last NUL are dropped, and an empty argument becomes
    // an empty string.
    for (std::string::size_type start = 0, end; (end = all.find ('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back (all.substr (start, end - start));
    return arguments;
}
