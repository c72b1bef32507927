#pragma once

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A stand-in for the system browser, which cannot run here: an xdg-open of our own, put first on
// PATH, that records the arguments of every run, so that what reaches the browser's side can be
// read back exactly. While it is installed the working folder is a scratch folder of its own, where
// a shell that expanded an address would leave what it made.
class FakeBrowser
{
public:
    using Arguments = std::vector<std::string>;

    FakeBrowser();
    ~FakeBrowser();

    ::testing::AssertionResult install();

    // Polls until `count` runs have left their records, for a few seconds at most.
    juce::Array<juce::File> waitForRecords (int count) const;

    static Arguments argumentsIn (const juce::File& record);

    // Each run records into a file named after its process ID.
    const juce::File folder;
    const juce::File records = folder.getChildFile ("records");
    const juce::File bin = folder.getChildFile ("bin");

private:
    bool installed = false;
    std::optional<std::string> savedPath;
    juce::File savedDirectory;

    JUCE_DECLARE_NON_COPYABLE (FakeBrowser)
};
