/*
 * Drives the editor's About box and update question through real alert windows and checks what
 * they show, where each answer leads, and that replaced or orphaned dialogs touch nothing. shownIn
 * reads a window back into a Shown value (title, message, icon, buttons in screen order) to
 * compare against the expected texts of one language, and respond answers a window by clicking a
 * button or by feeding a key or close request through its peer, then pumps messages so the
 * dialog's callback runs. A FakeXdgOpen records each start of the browser, so the tests can check
 * what Yes opened and that nothing else did.
 */
#include "EditorFixture.h"
#include "FakeXdgOpen.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

// The logo and the badge open the About box, or first, while a newer version is offered, the
// question whether to open the maker's home page. The windows are driven as a user drives them:
// their buttons clicked, keys and close requests handed to their windows as the X server's events
// are.

namespace
{
// One language's expected texts: the About title and lines, which the box shows joined by
// newlines, the question's title and message, and the labels of its Yes and No buttons.
struct Texts
{
    const char* aboutTitle;
    std::vector<const char*> aboutLines;
    const char* updateTitle;
    const char* updateMessage;
    const char* yes;
    const char* no;
};

// Expected for en-US and for every tag the tests give that is neither Japanese nor Chinese, such
// as de-DE or an empty tag.
const Texts english {
    "About Sorvane",
    { "Version:1.2.1", "", "Sound design : BRELT-AUDIO Sound Team", "UI Design : BRELT-AUDIO Design Team",
      "Development : BRELT-AUDIO", "Distribute : tavisoft Corp.", "",
      "Copyright (C) BRELT-AUDIO. Distributed by tavisoft Corp." },
    "New Sorvane is released",
    "Do you want to get the new version ? ",
    "Yes, open the webpage",
    "No, check later",
};

// Expected for ja-JP.
const Texts japanese {
    "Sorvaneについて",
    { "Version:1.2.1", "", "サウンドデザイン : ブレルトオーディオ サウンドチーム",
      "UIデザイン : ブレルトオーディオ デザインチーム", "開発 : BRELT-AUDIO（ブレルトオーディオ）", "販売 : 株式会社タビソフト",
      "", "Copyright (C) BRELT-AUDIO. Distributed by tavisoft Corp." },
    "新しいバージョンのSorvaneがリリースされています",
    "Webサイトから新しいバージョンを入手しますか？ ",
    "はい",
    "いいえ",
};

// Expected for both zh-CN and zh-TW.
const Texts chinese {
    "关于Sorvane",
    { "Version:1.2.1", "", "声音设计 : BRELT-AUDIO Sound Team", "UI设计 : BRELT-AUDIO Design Team", "发展 : BRELT-AUDIO",
      "销售 : tavisoft Corp.", "", "Copyright (C) BRELT-AUDIO. Distributed by tavisoft Corp." },
    "新Sorvane发布",
    "你想获得新版本吗？",
    "是的",
    "没有",
};

// Needs at least one line, as front() is read first; empty lines are kept, so { "a", "", "b" }
// gives "a\n\nb".
std::string linesJoined (const std::vector<const char*>& lines)
{
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        text += std::string ("\n") + lines[i];
    return text;
}

using Buttons = std::vector<std::pair<std::string, int>>;

// What an alert window shows, in UTF-8: its title, its message, its icon, and its buttons from
// left to right, each with the result it gives.
struct Shown
{
    std::string title, message;
    juce::MessageBoxIconType icon;
    Buttons buttons;

    // Compares every field, button order and result codes included, so a swapped button, a wrong
    // icon or a changed label each fail the comparison.
    bool operator== (const Shown& other) const
    {
        return std::tie (title, message, icon, buttons) == std::tie (other.title, other.message, other.icon, other.buttons);
    }
};

// Collects the window's direct TextButton children sorted by x, so the first entry is the leftmost
// button.
std::vector<juce::TextButton*> buttonsOf (juce::AlertWindow& window)
{
    std::vector<juce::TextButton*> buttons;
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            buttons.push_back (button);
    std::sort (buttons.begin(), buttons.end(), [] (auto* a, auto* b) { return a->getX() < b->getX(); });
    return buttons;
}

// Matches on the command id, which is the result the button gives; throwing makes a missing button
// fail the test at once instead of handing back a null reference.
juce::TextButton& buttonGiving (juce::AlertWindow& window, int result)
{
    for (auto* button : buttonsOf (window))
        if (button->getCommandID() == result)
            return *button;
    throw std::runtime_error ("no button gives " + std::to_string (result));
}

Shown shownIn (juce::AlertWindow& window)
{
    // The window describes itself to assistive technology as its title, ". " and its message.
    const auto title = window.getName();
    const auto description = window.getDescription();
    // A failed expectation here is reported but does not stop the read; the message is still cut
    // after the title and two characters.
    EXPECT_TRUE (description.startsWith (title + ". ")) << description;

    Buttons buttons;
    for (auto* button : buttonsOf (window))
        buttons.push_back ({ button->getButtonText().toStdString(), button->getCommandID() });

    // Skips the title and the ". " between them: for a 13-character title such as "About Sorvane"
    // the message starts at index 15.
    return { title.toStdString(), description.substring (title.length() + 2).toStdString(), window.getAlertType(), buttons };
}

// The About box has no icon and one OK button, its label padded with two spaces on each side,
// giving result 1.
Shown aboutBoxOf (const Texts& texts)
{
    return { texts.aboutTitle, linesJoined (texts.aboutLines), juce::MessageBoxIconType::NoIcon, { { "  OK  ", 1 } } };
}

// The question has a warning icon, Yes on the left giving 1 and No on the right giving 2.
Shown questionOf (const Texts& texts)
{
    return {
        texts.updateTitle, texts.updateMessage, juce::MessageBoxIconType::WarningIcon, { { texts.yes, 1 }, { texts.no, 2 } }
    };
}

// yes and ok both click the button giving 1; the last three reach the window through its peer
// instead of a button.
enum class Answer
{
    yes,
    no,
    ok,
    escapeKey,
    returnKey,
    closeRequest
};

// Answers a window as the user would, then lets the framework deliver the answer: the buttons are
// clicked, and keys and close requests reach the window through its peer, as from the X server.
void respond (juce::AlertWindow& window, Answer how)
{
    auto* peer = window.getPeer();
    // A window without a peer records a fatal failure and returns from respond alone, leaving the
    // window unanswered; the calling test continues.
    ASSERT_NE (peer, nullptr);
    switch (how)
    {
        case Answer::yes:
        case Answer::ok:
            click (buttonGiving (window, 1));
            break;
        case Answer::no:
            click (buttonGiving (window, 2));
            break;
        case Answer::escapeKey:
            // Sent through the peer so that the framework's own key dispatch decides what the key
            // does, as it would for a real key press.
            peer->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
            break;
        case Answer::returnKey:
            peer->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
            break;
        case Answer::closeRequest:
            // The call a window manager's close request arrives as.
            peer->handleUserClosingWindow();
            break;
    }

    // A modal dialog's callback runs from the message queue, so the queue is pumped before the
    // caller looks at the outcome.
    pumpMessages (50);
}

// Open means showing and modal; a null pointer is never open.
bool isOpen (const juce::AlertWindow* window) { return window != nullptr && window->isShowing() && window->isCurrentlyModal(); }

bool isHidden (const juce::AlertWindow* window)
{
    // Hidden means the window still exists but is neither visible nor modal: answered dialogs are
    // kept rather than deleted, which later tests check by comparing pointers.
    return window != nullptr && ! window->isVisible() && ! window->isCurrentlyModal();
}

// Pixel-exact: images of different bounds differ, and so do images that differ in a single pixel.
bool sameImage (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// Counts alert windows among all components on the desktop, whoever made them, so a dialog left
// behind by a deleted editor is found too.
int alertWindowsOnTheDesktop()
{
    int count = 0;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        count += dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)) != nullptr ? 1 : 0;
    return count;
}

class AboutDialogTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // A failure in the fixture's own setup ends the test here, before the fake browser is
        // checked.
        ASSERT_NO_FATAL_FAILURE (EditorTest::SetUp());
        // Every test relies on the fake browser's records, so one that could not be prepared stops
        // the test.
        ASSERT_TRUE (browser.isReady());
    }

    static void useLanguage (const char* tag)
    {
        // The lambda keeps its own copy of the tag, so the caller's string need not outlive this
        // call.
        DisplayLanguage::setSourceForTesting ([tag = juce::String::fromUTF8 (tag)] { return tag; });
    }

    // Records each start of xdg-open made during a test.
    FakeXdgOpen browser;
};
} // namespace

TEST_F (AboutDialogTest, ShowsTheAboutBoxInTheDisplayLanguage)
{
    openEditor();
    // The two Chinese tags share one set of texts, and German and the empty tag must both show
    // English.
    const std::pair<const char*, const Texts&> cases[] = {
        { "ja-JP", japanese }, { "zh-CN", chinese }, { "zh-TW", chinese },
        { "en-US", english },  { "de-DE", english }, { "", english },
    };

    for (const auto& [tag, texts] : cases)
    {
        SCOPED_TRACE (tag);
        useLanguage (tag);
        // The language is read at the click, so each round's tag decides the texts of the box it
        // opens.
        click (inside().logoButton());

        auto* box = inside().aboutWindow();
        ASSERT_TRUE (isOpen (box));
        EXPECT_EQ (shownIn (*box), aboutBoxOf (texts));
        // With no update offered the click makes no question window at all.
        EXPECT_EQ (inside().updateWindow(), nullptr);

        respond (*box, Answer::ok);
        // After OK the box is hidden and kept, so the next round's click must replace it.
        EXPECT_TRUE (isHidden (box));
    }
}

TEST_F (AboutDialogTest, AsksFirstWhileAnUpdateIsOfferedAndFollowsWithTheAboutBoxInTheLanguageOfTheClick)
{
    // Set before the editor opens, so the very first click already meets the offer.
    processor.updateAvailable = true;
    openEditor();
    const std::pair<const char*, const Texts&> cases[] = { { "ja-JP", japanese }, { "zh-TW", chinese }, { "en-US", english } };

    for (const auto& [tag, texts] : cases)
    {
        SCOPED_TRACE (tag);
        useLanguage (tag);
        auto* aboutBefore = inside().aboutWindow();
        click (inside().logoButton());

        auto* question = inside().updateWindow();
        ASSERT_TRUE (isOpen (question));
        EXPECT_EQ (shownIn (*question), questionOf (texts));
        // While the question is open the About box is neither made nor replaced.
        EXPECT_EQ (inside().aboutWindow(), aboutBefore);

        // The language may change while the question is open; the About box keeps the click's.
        useLanguage ("zh-CN");
        respond (*question, Answer::no);
        EXPECT_TRUE (isHidden (question));
        ASSERT_TRUE (isOpen (inside().aboutWindow()));
        // The texts are those of the tag set before the click, not the zh-CN set while the
        // question was open.
        EXPECT_EQ (shownIn (*inside().aboutWindow()), aboutBoxOf (texts));

        respond (*inside().aboutWindow(), Answer::ok);
    }
}

TEST_F (AboutDialogTest, EveryAnswerButYesLeadsToTheAboutBoxAndYesOpensTheHomePageAlone)
{
    processor.updateAvailable = true;
    openEditor();

    // No, Escape and a close request must each be treated alike, leading to the English About box.
    for (auto how : { Answer::no, Answer::escapeKey, Answer::closeRequest })
    {
        SCOPED_TRACE ((int) how);
        click (inside().logoButton());
        auto* question = inside().updateWindow();
        respond (*question, how);

        EXPECT_TRUE (isHidden (question));
        ASSERT_TRUE (isOpen (inside().aboutWindow()));
        EXPECT_EQ (shownIn (*inside().aboutWindow()), aboutBoxOf (english));
        respond (*inside().aboutWindow(), Answer::ok);
    }

    auto* aboutBefore = inside().aboutWindow();
    click (inside().logoButton());
    auto* question = inside().updateWindow();
    respond (*question, Answer::yes);

    EXPECT_TRUE (isHidden (question));
    // After Yes no new About box is made, and the previous one stays hidden.
    EXPECT_EQ (inside().aboutWindow(), aboutBefore);
    EXPECT_TRUE (isHidden (aboutBefore));

    // Yes came last, so a browser started by one of the other answers would have left its record by now.
    const auto records = browser.waitForRecords (1);
    ASSERT_EQ (records.size(), 1);
    // Yes hands xdg-open the server's address with a trailing slash as its only argument.
    EXPECT_EQ (FakeXdgOpen::argumentsIn (records.getFirst()), FakeXdgOpen::Arguments { SORVANE_SERVER "/" });
}

TEST_F (AboutDialogTest, ReturnAnswersTheAboutBoxButNotTheQuestion)
{
    processor.updateAvailable = true;
    openEditor();
    click (inside().logoButton());
    auto* question = inside().updateWindow();

    // Return is no answer to the question: it stays open and no About box appears.
    respond (*question, Answer::returnKey);
    EXPECT_TRUE (isOpen (question));
    EXPECT_EQ (inside().aboutWindow(), nullptr);

    // Escape, in contrast, answers it, and the About box follows.
    respond (*question, Answer::escapeKey);
    auto* box = inside().aboutWindow();
    ASSERT_TRUE (isOpen (box));
    // Return does answer the About box, which is then hidden and kept, leaving no modal component
    // behind.
    respond (*box, Answer::returnKey);
    EXPECT_TRUE (isHidden (box));
    EXPECT_EQ (inside().aboutWindow(), box);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (AboutDialogTest, TheBadgeOpensWhatTheLogoOpens)
{
    processor.updateAvailable = true;
    showEditor();
    // Run directly, so the badge reflects the offer without waiting for the timer.
    editor->timerCallback();
    // The badge must be visible before it is clicked, or the click would prove nothing.
    ASSERT_TRUE (inside().notificationButton().isVisible());
    useLanguage ("ja-JP");

    std::vector<Shown> seen;
    // Logo and badge in turn must each lead to the same question, then the same About box, both in
    // Japanese.
    for (juce::Button* button : { (juce::Button*) &inside().logoButton(), (juce::Button*) &inside().notificationButton() })
    {
        click (*button);
        ASSERT_TRUE (isOpen (inside().updateWindow()));
        seen.push_back (shownIn (*inside().updateWindow()));
        respond (*inside().updateWindow(), Answer::escapeKey);
        ASSERT_TRUE (isOpen (inside().aboutWindow()));
        seen.push_back (shownIn (*inside().aboutWindow()));
        respond (*inside().aboutWindow(), Answer::ok);
    }

    EXPECT_EQ (seen, (std::vector<Shown> { questionOf (japanese), aboutBoxOf (japanese), questionOf (japanese),
                                           aboutBoxOf (japanese) }));
}

TEST_F (AboutDialogTest, ANewDialogReplacesAndDeletesTheHiddenOneOfItsKind)
{
    openEditor();
    click (inside().logoButton());
    // A SafePointer becomes null once its window is deleted, which the later checks rely on.
    const juce::Component::SafePointer<juce::AlertWindow> firstAbout (inside().aboutWindow());
    respond (*firstAbout, Answer::ok);

    // The offer is read at each click.
    processor.updateAvailable = true;
    click (inside().logoButton());
    const juce::Component::SafePointer<juce::AlertWindow> firstQuestion (inside().updateWindow());
    ASSERT_TRUE (isOpen (firstQuestion));
    // Opening the question leaves the hidden About box in place.
    EXPECT_EQ (inside().aboutWindow(), firstAbout.getComponent());

    respond (*firstQuestion, Answer::no);
    // The About box that follows the answer deletes the hidden one it replaces.
    EXPECT_EQ (firstAbout, nullptr);
    ASSERT_TRUE (isOpen (inside().aboutWindow()));
    respond (*inside().aboutWindow(), Answer::ok);

    click (inside().logoButton());
    // Likewise the new question deletes the answered one; the two counted windows are the hidden
    // About box and this new question.
    EXPECT_EQ (firstQuestion, nullptr);
    EXPECT_TRUE (isOpen (inside().updateWindow()));
    EXPECT_EQ (alertWindowsOnTheDesktop(), 2);
}

TEST_F (AboutDialogTest, AnOpenDialogReplacedByANewOneLeavesTheNewOneAlone)
{
    // No click reaches the logo while a dialog is open, but a call can; the replaced dialog's late
    // callback must neither hide the new one nor follow with an About box.
    for (const bool updateOffered : { true, false })
    {
        SCOPED_TRACE (updateOffered);
        processor.updateAvailable = updateOffered;
        openEditor();
        // Two calls with no answer between them: the second dialog replaces the first while that
        // one is still open and modal.
        editor->showAboutDialog();
        editor->showAboutDialog();
        pumpMessages (50);

        EXPECT_TRUE (isOpen (updateOffered ? inside().updateWindow() : inside().aboutWindow()));
        EXPECT_EQ (updateOffered ? inside().aboutWindow() : inside().updateWindow(), nullptr);
        // The first dialog is gone, leaving the replacement as the only alert window.
        EXPECT_EQ (alertWindowsOnTheDesktop(), 1);
    }
}

TEST_F (AboutDialogTest, ACallbackThatRunsAfterItsEditorIsGoneTouchesNothing)
{
    // Each dialog is either still open when the editor goes, or answered with its callback not yet run.
    const struct
    {
        bool updateOffered;
        std::optional<Answer> answeredWith;
    } cases[] = {
        { false, std::nullopt }, { false, Answer::ok }, { true, std::nullopt }, { true, Answer::no }, { true, Answer::yes },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.updateOffered ? "question" : "About box");
        processor.updateAvailable = c.updateOffered;
        openEditor();
        click (inside().logoButton());
        auto* window = c.updateOffered ? inside().updateWindow() : inside().aboutWindow();
        ASSERT_TRUE (isOpen (window));

        // Clicking ends the modal state at once while the callback waits in the message queue; the
        // editor is destroyed before it runs.
        if (c.answeredWith)
        {
            click (buttonGiving (*window, *c.answeredWith == Answer::no ? 2 : 1));
            ASSERT_FALSE (window->isCurrentlyModal());
        }

        // access is reset before the editor; the pump afterwards runs any callback still queued,
        // now with its editor gone.
        access.reset();
        editor.reset();
        pumpMessages (50);

        // Destroying the editor removes every dialog it made and every modal state, answered or
        // not.
        EXPECT_EQ (alertWindowsOnTheDesktop(), 0);
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    }

    // A longer pump gives a late Yes callback time to start the browser; no start may be recorded.
    pumpMessages (200);
    EXPECT_EQ (browser.waitForRecords (0).size(), 0);
}

TEST_F (AboutDialogTest, DrawsJapaneseAndChineseTextsWithTheirGlyphs)
{
    auto& defaultLook = juce::Desktop::getInstance().getDefaultLookAndFeel();
    const auto folder = juce::File (SORVANE_TEST_OUTPUT_DIR).getChildFile ("snapshots");
    ASSERT_TRUE (folder.createDirectory());

    for (auto* tag : { "ja-JP", "zh-CN" })
    {
        SCOPED_TRACE (tag);
        useLanguage (tag);
        openEditor();

        // The About box's texts drawn with the face that the editor chose, with the framework's own
        // default face (what the box would show had the editor chosen none) and with a face known to
        // lack CJK glyphs. A face without the glyphs draws empty boxes in their place.
        const std::pair<const char*, std::optional<const char*>> faces[] = {
            { "chosen", std::nullopt },
            { "default", "" },
            { "dejavu", "DejaVu Sans" },
        };
        std::vector<juce::Image> drawn;
        for (const auto& [label, typeface] : faces)
        {
            // Setting the default sans-serif name changes the face the About box draws with for
            // the rest of the run.
            if (typeface)
                defaultLook.setDefaultSansSerifTypefaceName (*typeface);

            click (inside().logoButton());
            auto& box = *inside().aboutWindow();
            ASSERT_TRUE (isOpen (&box));
            // Only the text is captured: the area above the buttons, with 10 pixels taken off each
            // side.
            const auto buttonTop = buttonsOf (box).front()->getY();
            drawn.push_back (box.createComponentSnapshot (box.getLocalBounds().withBottom (buttonTop).reduced (10, 0)));
            respond (box, Answer::ok);

            // Kept in the build tree, to be looked at.
            juce::FileOutputStream png (folder.getChildFile (juce::String (tag) + "-" + label + ".png"));
            // FileOutputStream opens at the end of an existing file, so it is rewound and
            // truncated to keep an earlier run's bytes from following the new image.
            ASSERT_TRUE (png.openedOk() && png.setPosition (0) && png.truncate().wasOk());
            juce::PNGImageFormat().writeImageToStream (drawn.back(), png);
        }

        // The face the editor chose must draw differently from the framework default and from the
        // face lacking CJK glyphs.
        EXPECT_FALSE (sameImage (drawn[0], drawn[1]));
        EXPECT_FALSE (sameImage (drawn[0], drawn[2]));
    }
}
