#include "SorvaneAudioProcessorEditor.h"

#include "SystemBrowser.h"

// The About box behind the logo and the badge, and ahead of it, while the maker offers a newer
// version, the question whether to open the maker's home page. Neither window runs a loop of its
// own: the answer arrives later, in a callback on the message thread.

namespace
{
// Every table below is indexed by DisplayLanguage::Language: English, Japanese, Chinese.
static_assert (DisplayLanguage::english == 0 && DisplayLanguage::japanese == 1 && DisplayLanguage::chinese == 2);

constexpr const char* productName = "Sorvane";

// The words before and after the product name.
struct AroundProductName
{
    const char* before;
    const char* after;
};

const AroundProductName aboutTitles[] = {
    { "About ", "" },
    { "", "について" },
    { "关于", "" },
};

// Lines 3 to 6 of the About text: sound design, UI design, development, distribution.
const char* const creditLines[][4] = {
    { "Sound design : BRELT-AUDIO Sound Team", "UI Design : BRELT-AUDIO Design Team", "Development : BRELT-AUDIO",
      "Distribute : tavisoft Corp." },
    { "サウンドデザイン : ブレルトオーディオ サウンドチーム", "UIデザイン : ブレルトオーディオ デザインチーム",
      "開発 : BRELT-AUDIO（ブレルトオーディオ）", "販売 : 株式会社タビソフト" },
    { "声音设计 : BRELT-AUDIO Sound Team", "UI设计 : BRELT-AUDIO Design Team", "发展 : BRELT-AUDIO", "销售 : tavisoft Corp." },
};

// The last line of the About text, in English whatever the language.
constexpr const char* closingNotice = "Copyright (C) BRELT-AUDIO. Distributed by tavisoft Corp.";

constexpr const char* okCaption = "  OK  ";

const AroundProductName updateTitles[] = {
    { "New ", " is released" },
    { "新しいバージョンの", "がリリースされています" },
    { "新", "发布" },
};

// The trailing spaces are part of the texts.
const char* const updateMessages[] = {
    "Do you want to get the new version ? ",
    "Webサイトから新しいバージョンを入手しますか？ ",
    "你想获得新版本吗？",
};

const char* const yesCaptions[] = { "Yes, open the webpage", "はい", "是的" };
const char* const noCaptions[] = { "No, check later", "いいえ", "没有" };

// The maker's home page: the root of the server that the update check asks.
juce::String homePage() { return juce::String (SORVANE_SERVER) + "/"; }

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }

juce::String withProductName (const AroundProductName& around)
{
    return utf8 (around.before) + productName + utf8 (around.after);
}

// Eight lines joined by line feeds, the last without one; lines 2 and 7 are empty.
juce::String aboutText (DisplayLanguage::Language language)
{
    auto text = juce::String ("Version:") + JucePlugin_VersionString + "\n\n";

    for (auto* line : creditLines[language])
        text << utf8 (line) << "\n";

    return text + "\n" + closingNotice;
}

// The windows keep no shortcut keys of their own: Escape and a close request answer 0, and Return
// presses the button of a window that has only one.
void addAnswer (juce::AlertWindow& window, const juce::String& caption, int result)
{
    window.addButton (caption, result, juce::KeyPress(), juce::KeyPress());
}

// The window itself takes the keyboard focus, not its first button, so that a key reaches the
// window's own handling first: otherwise Return would press whichever button held the focus.
void showModal (juce::AlertWindow& window, std::function<void (int)> onResult)
{
    window.setWantsKeyboardFocus (true);
    window.enterModalState (true, juce::ModalCallbackFunction::create (std::move (onResult)), false);
    window.grabKeyboardFocus();
}
} // namespace

void SorvaneAudioProcessorEditor::showAboutDialog()
{
    // One reading of the language serves this click, and the About box that may follow the question.
    const auto language = DisplayLanguage::current();
    const auto title = withProductName (aboutTitles[language]);
    const auto text = aboutText (language);

    if (processorRef.updateAvailable.load())
        showUpdateQuestion (language, title, text);
    else
        showAboutBox (title, text);
}

// A callback runs after its window has left the modal state, and may run after the window is gone:
// deleted with the editor that owns it, or replaced by a newer window of its kind. A window that
// still lives means that its editor does too; a window that is gone leaves the callback nothing to
// do.

void SorvaneAudioProcessorEditor::showAboutBox (const juce::String& title, const juce::String& text)
{
    aboutWindow = std::make_unique<juce::AlertWindow> (title, juce::String(), juce::MessageBoxIconType::NoIcon, nullptr);
    addAnswer (*aboutWindow, okCaption, 1);
    aboutWindow->setMessage (text);

    showModal (*aboutWindow,
               [window = juce::Component::SafePointer<juce::AlertWindow> (aboutWindow.get())] (int result)
               {
                   if (window == nullptr)
                       return;

                   window->exitModalState (result);
                   window->setVisible (false);
               });
}

void SorvaneAudioProcessorEditor::showUpdateQuestion (DisplayLanguage::Language language, const juce::String& aboutTitle,
                                                      const juce::String& aboutText)
{
    updateWindow = std::make_unique<juce::AlertWindow> (withProductName (updateTitles[language]), utf8 (updateMessages[language]),
                                                        juce::MessageBoxIconType::WarningIcon, nullptr);
    addAnswer (*updateWindow, utf8 (yesCaptions[language]), 1);
    addAnswer (*updateWindow, utf8 (noCaptions[language]), 2);

    showModal (
        *updateWindow,
        [this, window = juce::Component::SafePointer<juce::AlertWindow> (updateWindow.get()), aboutTitle, aboutText] (int result)
        {
            if (window == nullptr)
                return;

            window->exitModalState (result);
            window->setVisible (false);

            // Whether the browser came up is not told: the question is answered either way.
            if (result == 1)
                SystemBrowser::open (homePage());
            else
                showAboutBox (aboutTitle, aboutText);
        });
}
