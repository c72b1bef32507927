#pragma once

#include "SorvaneAudioProcessorEditor.h"

// The editor's inner state, for tests and benchmarks: its controls, its dialogs, the banner members
// that the news work sets, the figures that the timer computes, the banner's frame composition, and
// the news work.
struct SorvaneAudioProcessorEditorTestAccess
{
    explicit SorvaneAudioProcessorEditorTestAccess (SorvaneAudioProcessorEditor& e) : editor (e) {}

    juce::Slider& attackSlider() { return editor.attackSlider; }
    juce::Slider& levelSlider() { return editor.levelSlider; }
    juce::Slider& releaseSlider() { return editor.releaseSlider; }
    juce::ToggleButton& enableButton() { return editor.enableButton; }
    juce::ToggleButton& flipButton() { return editor.flipButton; }
    juce::ImageButton& logoButton() { return editor.logoButton; }
    juce::ImageButton& notificationButton() { return editor.notificationButton; }
    juce::ImageButton& bannerButton() { return editor.bannerButton; }

    juce::AlertWindow* aboutWindow() const { return editor.aboutWindow.get(); }
    juce::AlertWindow* updateWindow() const { return editor.updateWindow.get(); }

    double attackDisplayMs() const { return editor.attackDisplayMs; }
    double levelDisplayDb() const { return editor.levelDisplayDb; }
    double releaseDisplayMs() const { return editor.releaseDisplayMs; }

    int& bannerOffset() { return editor.bannerOffset; }
    bool& bannerWanted() { return editor.bannerWanted; }
    int& bannerScrollX() { return editor.bannerScrollX; }
    juce::Image& bannerImage() { return editor.bannerImage; }
    juce::Image& bannerCanvas() { return editor.bannerCanvas; }

    void drawBannerFrame() { editor.drawBannerFrame(); }

    juce::uint32& newsFetchDueMs() { return editor.newsFetchDueMs; }
    bool newsFetchStarted() const { return editor.newsFetchStarted; }
    juce::CriticalSection& newsLock() { return editor.newsLock; }
    std::unique_ptr<NewsInfo>& newsInfo() { return editor.newsInfo; }

    // Whether every news job has ended, or none was started. A news job queues the picture job
    // before it clears newsFetchRunning, and the pool counts a job until it has ended.
    bool newsJobsEnded() const
    {
        return editor.newsPool == nullptr || (! editor.newsFetchRunning.load() && editor.newsPool->getNumJobs() == 0);
    }

    void showWebDialogWindow (const juce::String& pageURL, const juce::String& title, int width, int height)
    {
        editor.showWebDialogWindow (pageURL, title, width, height);
    }

    SorvaneAudioProcessorEditor& editor;
};
