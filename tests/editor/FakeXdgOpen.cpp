/*
 * Sets up a fake xdg-open in its constructor and undoes it in its destructor. The constructor
 * creates a scratch folder holding bin and records directories, writes a recording shell script
 * into bin, makes bin the whole PATH and makes the folder the working directory. ready is set only
 * if every step succeeded, and isReady reports it. waitForRecords polls for finished records,
 * argumentsIn splits one record into its arguments, and addressesOpened merges the arguments of
 * all runs.
 */
#include "FakeXdgOpen.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

// The process ID keeps concurrent test processes apart, and getNonexistentChildFile avoids an
// existing name.
FakeXdgOpen::FakeXdgOpen()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getNonexistentChildFile ("sorvane-browser-" + juce::String (getpid()), "", false))
{
    // Returning early leaves ready false.
    if (! folder.createDirectory() || ! records.createDirectory() || ! bin.createDirectory())
        return;

    // Each run writes its record under a hidden name and renames it, so a visible record is whole.
    // A run lingers, as a browser in the foreground would, for as long as the test asks.
    const auto fake = bin.getChildFile ("xdg-open");
    // PATH is reset inside the script so its tools are found. Each argument is written
    // NUL-terminated under the run's process ID, and exec sleep keeps that ID alive for as long as
    // a test asks.
    const auto script = juce::String (R"(#!/bin/sh
PATH=/usr/bin:/bin
printf '%s\0' "$@" > RECORDS/.$$ && mv RECORDS/.$$ RECORDS/$$
exec sleep "${SORVANE_FAKE_BROWSER_SECONDS:-0}"
)");
    // The quoted records path survives spaces in the temporary directory's name.
    if (! fake.replaceWithText (script.replace ("RECORDS", records.getFullPathName().quoted ('\'')), false, false, "\n") ||
        ! fake.setExecutePermission (true))
        return;

    if (const auto* path = std::getenv ("PATH"))
        savedPath = path;
    setenv ("PATH", bin.getFullPathName().toRawUTF8(), 1);

    savedDirectory = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    ready = true;
}

FakeXdgOpen::~FakeXdgOpen()
{
    // Kills any run still sleeping under its record's process ID. Names that parse to 0 or 1 are
    // skipped.
    for (const auto& record : records.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false))
        if (const auto pid = record.getFileName().getIntValue(); pid > 1)
            kill (pid, SIGKILL);

    unsetenv ("SORVANE_FAKE_BROWSER_SECONDS");
    if (savedPath)
        setenv ("PATH", savedPath->c_str(), 1);
    else
        unsetenv ("PATH");
    // A default File means the constructor stopped before saving the directory, so there is
    // nothing to go back to.
    if (savedDirectory != juce::File())
        savedDirectory.setAsCurrentWorkingDirectory();
    folder.deleteRecursively();
}

juce::Array<juce::File> FakeXdgOpen::waitForRecords (int count) const
{
    // After 5 seconds it returns what it has found, possibly fewer than count.
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    for (;;)
    {
        auto found = records.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false);
        if (found.size() >= count || juce::Time::getMillisecondCounter() > deadline)
            return found;
        juce::Thread::sleep (10);
    }
}

FakeXdgOpen::Arguments FakeXdgOpen::argumentsIn (const juce::File& record)
{
    juce::MemoryBlock bytes;
    record.loadFileAsData (bytes);
    const std::string all (static_cast<const char*> (bytes.getData()), bytes.getSize());

    Arguments arguments;
    // Splits at each NUL, dropping any bytes after the last one.
    for (std::string::size_type start = 0, end; (end = all.find ('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back (all.substr (start, end - start));
    return arguments;
}

// Sorting makes the result independent of the order of the runs and of the directory listing.
FakeXdgOpen::Arguments FakeXdgOpen::addressesOpened() const
{
    Arguments addresses;
    for (const auto& record : records.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false))
        for (const auto& argument : argumentsIn (record))
            addresses.push_back (argument);
    std::sort (addresses.begin(), addresses.end());
    return addresses;
}
