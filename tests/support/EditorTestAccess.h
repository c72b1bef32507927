#pragma once

#include "SorvaneAudioProcessorEditor.h"

// The editor's inner state, for tests and benchmarks: its controls, its dialogs, the banner members
// that the news work sets, the figures that the timer computes, and the banner's frame composition.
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

    SorvaneAudioProcessorEditor& editor;
};
