#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

// A fake xdg-open put alone on PATH while it lives: a shell script that records the arguments of
// each run, so that what reaches the browser's side can be read back exactly. The working folder is
// a scratch folder meanwhile, where a shell expansion of an address would leave its traces.
class FakeXdgOpen
{
public:
    using Arguments = std::vector<std::string>;

    FakeXdgOpen();
    ~FakeXdgOpen();

    bool isReady() const { return ready; }

    // Polls until `count` runs have left their records, for a few seconds at most.
    juce::Array<juce::File> waitForRecords (int count) const;
    static Arguments argumentsIn (const juce::File& record);

    // The addresses of all runs so far, sorted.
    Arguments addressesOpened() const;

    const juce::File folder;
    const juce::File records = folder.getChildFile ("records");
    const juce::File bin = folder.getChildFile ("bin");

private:
    bool ready = false;
    std::optional<std::string> savedPath;
    juce::File savedDirectory;
};
