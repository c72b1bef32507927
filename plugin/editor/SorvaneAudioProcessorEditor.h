#pragma once

#include "CancellableDownloads.h"
#include "CustomLookAndFeel_AttackSlider.h"
#include "CustomLookAndFeel_EnableBtn.h"
#include "CustomLookAndFeel_FlipBtn.h"
#include "CustomLookAndFeel_LevelSlider.h"
#include "CustomLookAndFeel_NoticationBtn.h"
#include "CustomLookAndFeel_ReleaseSlider.h"
#include "DisplayLanguage.h"
#include "NewsInfo.h"
#include "SorvaneAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

// The plug-in's window: a pictured front panel of 570 by 300 pixels with three knobs, two switches,
// the logo, the update badge and, while the maker publishes news, a 30-pixel banner above the panel.
// Everything here runs on the message thread, except the news jobs on newsPool.
class SorvaneAudioProcessorEditor : public juce::AudioProcessorEditor,
                                    public juce::Slider::Listener,
                                    public juce::Timer,
                                    public juce::Button::Listener,
                                    public juce::AsyncUpdater
{
public:
    explicit SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p);
    ~SorvaneAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void sliderDragStarted (juce::Slider* slider) override;
    void sliderDragEnded (juce::Slider* slider) override;

    void timerCallback() override;

    void buttonClicked (juce::Button* button) override;

    void handleAsyncUpdate() override;

    // The parameter a control is bound to: the first parameter whose name equals the control's
    // component name, if it is of the asked class.
    juce::AudioParameterFloat* findFloatParameter (const juce::Component& component) const;
    juce::AudioParameterBool* findBoolParameter (const juce::Component& component) const;

    void showAboutDialog();

private:
    void bindSlider (juce::Slider& slider, const juce::String& name, double doubleClickValue);
    void bindSwitch (juce::ToggleButton& button, const juce::String& name, bool initialState);
    void addButton (juce::Button& button, bool initialState);
    void setDefaultTypefaceForDisplayLanguage();
    void updateDisplayValues();
    void runNewsFetchTrigger();
    void fetchNewsJob (const juce::String& address);
    void downloadBannerJob (NewsInfo& record);
    void openNewsPage();
    void drawBannerFrame();
    void showWebDialogWindow (const juce::String& pageURL, const juce::String& title, int width, int height);
    void showAboutBox (const juce::String& title, const juce::String& text);
    void showUpdateQuestion (DisplayLanguage::Language language, const juce::String& aboutTitle, const juce::String& aboutText);

    SorvaneAudioProcessor& processorRef;

    juce::Slider attackSlider;
    juce::Slider levelSlider;
    juce::Slider releaseSlider;
    juce::ToggleButton enableButton;
    juce::ToggleButton flipButton;
    juce::ImageButton logoButton;

    std::unique_ptr<CustomLookAndFeel_AttackSlider> attackLookAndFeel;
    std::unique_ptr<CustomLookAndFeel_LevelSlider> levelLookAndFeel;
    std::unique_ptr<CustomLookAndFeel_ReleaseSlider> releaseLookAndFeel;
    std::unique_ptr<CustomLookAndFeel_EnableBtn> enableLookAndFeel;
    std::unique_ptr<CustomLookAndFeel_FlipBtn> flipLookAndFeel;

    // The figures under the knobs: whole milliseconds and decibels, as the timer last computed them.
    double attackDisplayMs;
    double levelDisplayDb;
    double releaseDisplayMs;

    juce::ImageButton notificationButton;
    std::unique_ptr<CustomLookAndFeel_NoticationBtn> notificationLookAndFeel;

    std::unique_ptr<juce::AlertWindow> updateWindow;
    std::unique_ptr<juce::AlertWindow> aboutWindow;

    juce::Image bannerCanvas;
    juce::ImageButton bannerButton;
    juce::Image bannerImage;

    std::atomic<bool> newsFetchRunning { false };
    std::unique_ptr<juce::ThreadPool> newsPool;
    juce::CriticalSection newsLock;
    std::unique_ptr<NewsInfo> newsInfo;
    // The news jobs' downloads, which the destructor cancels before it stops newsPool. Its own lock
    // guards only its list of running downloads; newsLock alone guards the record.
    CancellableDownloads newsDownloads;

    int bannerScrollX = 0;
    juce::uint32 newsFetchDueMs;
    bool newsFetchStarted;
    int bannerOffset = 0;
    bool bannerWanted = false;

    friend struct SorvaneAudioProcessorEditorTestAccess;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneAudioProcessorEditor)
};
