#include "SorvaneAudioProcessorEditor.h"

#include "BinaryData.h"
#include "DisplayLanguage.h"

// Construction and destruction of the window.

namespace
{
template <typename LookAndFeelType>
void attachNewLookAndFeel (juce::Component& control, std::unique_ptr<LookAndFeelType>& member)
{
    member = std::make_unique<LookAndFeelType>();
    control.setLookAndFeel (member.get());
}

// The logo is the image buttons' picture in every state, drawn at its own size wherever the button
// is, and every point of the button takes clicks.
void setLogoPictures (juce::ImageButton& button)
{
    const auto logo = juce::ImageCache::getFromMemory (BinaryData::logoImage_png, BinaryData::logoImage_pngSize);
    const juce::Colour noOverlay;
    button.setImages (false, false, false, logo, 1.0f, noOverlay, logo, 1.0f, noOverlay, logo, 1.0f, noOverlay, 0.0f);
}

// A typeface installed under its name, or else the one that stands in for it on this system.
juce::String installedTypeface (const juce::String& name, const juce::String& standIn)
{
    return juce::Font::findAllTypefaceNames().contains (name) ? name : standIn;
}
} // namespace

SorvaneAudioProcessorEditor::SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p) : AudioProcessorEditor (p), processorRef (p)
{
    setDefaultTypefaceForDisplayLanguage();

    // The controls are bound by parameter ID and class; a parameter the processor doesn't offer
    // leaves its control out of the window.
    const auto parameters = processor.getParameters();

    for (auto* parameter : parameters)
    {
        if (auto* knob = dynamic_cast<juce::AudioParameterFloat*> (parameter))
        {
            const auto& id = knob->getParameterID();

            if (id == "dbAttack")
            {
                bindSlider (attackSlider, knob->name, 0.0);
                attachNewLookAndFeel (attackSlider, attackLookAndFeel);
            }
            else if (id == "dbLevel")
            {
                bindSlider (levelSlider, knob->name, 1.0);
                levelSlider.setSkewFactorFromMidPoint (0.9);
                attachNewLookAndFeel (levelSlider, levelLookAndFeel);
            }
            else if (id == "dbRelease")
            {
                bindSlider (releaseSlider, knob->name, 0.0);
                attachNewLookAndFeel (releaseSlider, releaseLookAndFeel);
            }
        }

        if (auto* onOff = dynamic_cast<juce::AudioParameterBool*> (parameter))
        {
            const auto& id = onOff->getParameterID();

            if (id == "dbEnable")
            {
                bindSwitch (enableButton, onOff->name, true);
                attachNewLookAndFeel (enableButton, enableLookAndFeel);
                enableButton.setWantsKeyboardFocus (false);
            }
            else if (id == "dbFlip")
            {
                bindSwitch (flipButton, onOff->name, false);
                attachNewLookAndFeel (flipButton, flipLookAndFeel);
                flipButton.setWantsKeyboardFocus (false);
            }
        }
    }

    addButton (logoButton, true);
    setLogoPictures (logoButton);
    logoButton.setWantsKeyboardFocus (false);

    // The banner button draws nothing: the strip under it is painted with the panel.
    addButton (bannerButton, true);

    // The badge draws itself, but the framework only asks it to while it has a picture.
    addButton (notificationButton, true);
    attachNewLookAndFeel (notificationButton, notificationLookAndFeel);
    notificationButton.setVisible (false);
    setLogoPictures (notificationButton);

    // The knobs wait for the first tick to show the parameters, but the figures under them are right
    // from the first paint.
    updateDisplayValues();

    setSize (570, 300);
    startTimer (33);
    bannerCanvas = juce::Image (juce::Image::ARGB, 570, 30, true);
    newsFetchDueMs = juce::Time::getMillisecondCounter() + 2000u;
    newsFetchStarted = false;
}

SorvaneAudioProcessorEditor::~SorvaneAudioProcessorEditor()
{
    stopTimer();
    cancelPendingUpdate();

    for (juce::Component* control : std::initializer_list<juce::Component*> { &attackSlider, &levelSlider, &releaseSlider,
                                                                              &enableButton, &flipButton, &notificationButton })
        control->setLookAndFeel (nullptr);

    // A download under way would hold its job, and with it this destructor, until the server
    // answered or its time-out ran out: the downloads are cancelled first, so the jobs end at once
    // and the pool never has to end a thread by force. A running news job still reaches the pool
    // through newsPool, so the pointer must outlive the pool's shutdown.
    newsDownloads.cancelAllAndClose();

    if (newsPool != nullptr)
    {
        newsPool->removeAllJobs (true, 10000);
        delete newsPool.get();
        newsPool.release();
    }
}

void SorvaneAudioProcessorEditor::bindSlider (juce::Slider& slider, const juce::String& name, double doubleClickValue)
{
    slider.setName (name);
    addAndMakeVisible (slider);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.addListener (this);
    slider.setRange (0.0, 1.0, 0.001);
    // 200 pixels of drag cross the whole range, rightwards or upwards.
    slider.setMouseDragSensitivity (200);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setDoubleClickReturnValue (true, doubleClickValue, juce::ModifierKeys::altModifier);
    slider.setSliderSnapsToMousePosition (false);
}

void SorvaneAudioProcessorEditor::bindSwitch (juce::ToggleButton& button, const juce::String& name, bool initialState)
{
    button.setName (name);
    addButton (button, initialState);
}

void SorvaneAudioProcessorEditor::addButton (juce::Button& button, bool initialState)
{
    addAndMakeVisible (button);
    button.setToggleState (initialState, juce::dontSendNotification);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    button.addListener (this);
}

// Japanese and Chinese texts need a face with their glyphs. The choice is made on the framework's
// shared default look-and-feel, so it holds for every text drawn with the default font, the dialogs
// included, and stays after the window closes. Where the Windows face isn't installed, as on Linux,
// the Noto CJK face of the same script stands in for it.
void SorvaneAudioProcessorEditor::setDefaultTypefaceForDisplayLanguage()
{
    auto& defaultLook = juce::Desktop::getInstance().getDefaultLookAndFeel();
    const auto language = DisplayLanguage::current();

    if (language == DisplayLanguage::chinese)
        defaultLook.setDefaultSansSerifTypefaceName (installedTypeface ("Microsoft YaHei UI", "Noto Sans CJK SC"));
    else if (language == DisplayLanguage::japanese)
        defaultLook.setDefaultSansSerifTypefaceName (installedTypeface ("Meiryo UI", "Noto Sans CJK JP"));
}
