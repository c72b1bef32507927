/*
 * Tests the dialog that the editor opens for a news page. Each test opens the editor, shows a
 * dialog through inside(), and finds it with onlyDialog, which reads the browser and the OK button
 * as the content component's first two children. The tests check the children's layout across
 * content sizes and the window's size for any requested size. They also check which addresses stay
 * in the browser and which reach FakeXdgOpen, that each way of closing deletes the window, and
 * that the served page is painted. A test either closes its dialog with closeDialogs() or waits in
 * closesSoon() for the window's SafePointer to clear.
 */
#include "FakeXdgOpen.h"
#include "NewsFixture.h"
#include "ScreenGrabber.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

// The news page's dialog window: its layout, its one page, and how it closes. The embedded browser
// is the framework's WebKitGTK child process, drawing into a window of its own on the tests' X server.

namespace
{
// The dialog launched last, with its browser and its OK button.
struct WebDialog
{
    // Clears itself when the dialog is deleted, which is how closesSoon tells that a close has
    // finished.
    juce::Component::SafePointer<juce::DialogWindow> window;
    // This member and okButton stay null when the child at that index is not of that type, or when
    // there is not exactly one dialog.
    juce::WebBrowserComponent* browser = nullptr;
    juce::Button* okButton = nullptr;
};

// Returns an all-null WebDialog unless exactly one dialog is on screen, so a test's ASSERT_NE
// fails on a missing dialog and on a stray one alike.
WebDialog onlyDialog()
{
    const auto dialogs = dialogsOnScreen();
    if (dialogs.size() != 1)
        return {};

    auto* content = dialogs.getFirst()->getContentComponent();
    // Child 0 must be the browser and child 1 the button; if the order or a type differs,
    // dynamic_cast leaves that member null.
    return { dialogs.getFirst(), dynamic_cast<juce::WebBrowserComponent*> (content->getChildComponent (0)),
             dynamic_cast<juce::Button*> (content->getChildComponent (1)) };
}

// Closing waits for the browser's child process to quit, and a page takes its time to load on a
// loaded machine: the bound is generous, and only a failing test waits it out.
bool closesSoon (const WebDialog& dialog, int timeoutMs = 15000)
{
    // Pumps 20 ms at a time until the window's SafePointer goes null or the deadline passes.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (dialog.window != nullptr && juce::Time::getMillisecondCounter() < deadline)
        pumpMessages (20);
    // The pointer is read again after the loop, so a close that lands at the very end of the bound
    // still counts.
    return dialog.window == nullptr;
}

// The one page every dialog here opens, and the address that pageAboutToLoad must accept as the
// dialog's own.
const juce::String homePage = onServer ("/news/page.html");

// The browser's child process is a fork of the process that opens the dialog and runs its exit
// handlers when it quits, as it would run a host's; this one keeps it busy for a while.
std::atomic<bool> childQuitsSlowly { false };
// Read at static initialisation in the test process, so a forked child keeps this value and sees a
// different getpid().
const pid_t testProcess = getpid();

// Registered with atexit by one test. In the test process it returns at once; it sleeps only in a
// fork made while childQuitsSlowly was true, because the child keeps the flag's value from the
// moment of the fork.
void quitSlowlyInTheBrowsersChild()
{
    if (getpid() != testProcess && childQuitsSlowly)
        sleep (30);
}

// Counts exact matches only, so pixels where the colour is blended or converted are left out.
int pixelsOfColour (const juce::Image& image, juce::Colour colour)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y) == colour ? 1 : 0;
    return count;
}
} // namespace

TEST_F (NewsTest, LaysOutTheBrowserAboveAndTheOkButtonInTheBottomStrip)
{
    openEditor();
    inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
    const auto dialog = onlyDialog();
    ASSERT_NE (dialog.browser, nullptr);
    ASSERT_NE (dialog.okButton, nullptr);
    EXPECT_EQ (dialog.okButton->getButtonText(), "OK");
    EXPECT_EQ (dialog.okButton->getName(), "OK");

    // The expected bounds put a bottom strip 50 pixels high under the browser, with a 200 by 40
    // button centred across the width: (800 - 200) / 2 = 300. At 7 wide the button shrinks to 1
    // pixel at x 3, and the browser never gets a negative height.
    const struct
    {
        int width, height;
        juce::Rectangle<int> button, browser;
    } cases[] = {
        { 800, 600, { 300, 550, 200, 40 }, { 0, 0, 800, 550 } }, //
        { 800, 45, { 300, 0, 200, 40 }, { 0, 0, 800, 0 } },      // the strip is the whole height
        { 800, 30, { 300, -5, 200, 40 }, { 0, 0, 800, 0 } },     // (30 - 40) / 2 truncates to -5
        { 7, 600, { 3, 550, 1, 40 }, { 0, 0, 7, 550 } },         //
    };

    // setSize calls the content's resized(), so each case can read the children's bounds straight
    // after.
    auto* content = dialog.window->getContentComponent();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        content->setSize (c.width, c.height);
        EXPECT_EQ (dialog.okButton->getBounds(), c.button);
        EXPECT_EQ (dialog.browser->getBounds(), c.browser);
    }
}

TEST_F (NewsTest, GivesTheDialogAUsableSizeWhateverTheNewsAskedFor)
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    // Each dimension is held on its own between 320 by 240 and the display's user area. So -640
    // becomes 320 while 100000 becomes the area's height.
    const struct
    {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        { 800, 600, 800, 600 },
        { 0, 0, 320, 240 },
        { -640, 100000, 320, screen.getHeight() },
        { 100000, 100000, screen.getWidth(), screen.getHeight() },
    };

    openEditor();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        inside().showWebDialogWindow (homePage, "Sorvane news", c.width, c.height);
        const auto dialog = onlyDialog();
        ASSERT_NE (dialog.window, nullptr);

        // The window is expected centred on the user area, with its screen bounds the same size as
        // its content.
        const auto expected = screen.withSizeKeepingCentre (c.expectedWidth, c.expectedHeight);
        EXPECT_EQ (dialog.window->getScreenBounds(), expected);
        EXPECT_EQ (dialog.window->getContentComponent()->getBounds(), expected.withZeroOrigin());
        // Each case opens a fresh dialog, so this one is closed first to keep onlyDialog's count
        // at one.
        closeDialogs();
    }
}

TEST_F (NewsTest, TheDialogLoadsOnlyItsPageAndAboutBlankAndSendsOtherAddressesToTheSystemBrowser)
{
    // FakeXdgOpen collects the addresses that reach the system launcher. It is made ready before
    // the editor opens, so no launch in the test comes too early for it.
    FakeXdgOpen browser;
    ASSERT_TRUE (browser.isReady());
    openEditor();

    inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
    const auto staying = onlyDialog();
    ASSERT_NE (staying.browser, nullptr);
    // Returning true lets the browser load the address: the page itself and about:blank must both
    // stay inside the dialog.
    EXPECT_TRUE (staying.browser->pageAboutToLoad (homePage));
    EXPECT_TRUE (staying.browser->pageAboutToLoad ("about:blank"));
    // Gives a close, if one had been posted, time to run before the window is checked to be still
    // open and modal.
    pumpMessages (50);
    EXPECT_NE (staying.window, nullptr);
    EXPECT_TRUE (staying.window->isCurrentlyModal());
    closeDialogs();

    // The launcher opens only web addresses; the dialog closes whatever the address was.
    const juce::String leaving[] = {
        onServer ("/elsewhere.html"), onServer ("/news/PAGE.html"),        homePage + "/",
        homePage + "#more",           "javascript:alert(document.cookie)", "file:///etc/passwd",
    };
    // The match is exact, so a different case, a trailing slash or a fragment counts as another
    // address. Each address refused here must also close its own dialog.
    for (const auto& address : leaving)
    {
        SCOPED_TRACE (address);
        inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
        const auto dialog = onlyDialog();
        ASSERT_NE (dialog.browser, nullptr);
        EXPECT_FALSE (dialog.browser->pageAboutToLoad (address));
        EXPECT_TRUE (closesSoon (dialog));
    }

    // Only the first four, the web addresses, may reach the launcher; the javascript: and file:
    // addresses must not.
    browser.waitForRecords (4);
    // The extra pumping lets any further, unwanted record arrive before the comparison.
    pumpMessages (200);
    const FakeXdgOpen::Arguments opened { leaving[0].toStdString(), leaving[1].toStdString(), leaving[2].toStdString(),
                                          leaving[3].toStdString() };
    auto expected = opened;
    // The launches can finish in any order, so the comparison is against the sorted list.
    std::sort (expected.begin(), expected.end());
    EXPECT_EQ (browser.addressesOpened(), expected);
}

TEST_F (NewsTest, APageThatNavigatesAwayOpensTheSystemBrowserAndTheDialogCloses)
{
    FakeXdgOpen browser;
    ASSERT_TRUE (browser.isReady());
    const auto elsewhere = onServer ("/elsewhere.html?from=news");
    // The served page sends itself elsewhere by script as soon as it runs, so the navigation needs
    // no input from the test.
    serve ({ { "/news/page.html",
               answerWith (200, "<html><body><script>location.href = '" + elsewhere + "';</script></body></html>") },
             { "/elsewhere.html?from=news", answerWith (200, "<html><body>elsewhere</body></html>") } });
    openEditor();

    inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
    const auto dialog = onlyDialog();
    ASSERT_NE (dialog.window, nullptr);

    EXPECT_TRUE (closesSoon (dialog));
    ASSERT_EQ (browser.waitForRecords (1).size(), 1);
    EXPECT_EQ (browser.addressesOpened(), FakeXdgOpen::Arguments { elsewhere.toStdString() });
    // The server's log shows whether the browser fetched the other page; the dialog has to stop
    // the navigation before any request is made.
    for (const auto& request : server.requests())
        EXPECT_NE (request.target, "/elsewhere.html?from=news") << "the other page was loaded inside the dialog";
}

TEST_F (NewsTest, OkEscapeAndTheCloseButtonEachCloseAndDeleteTheDialog)
{
    // Three ways of closing: the button, Escape delivered through the peer as a key press, and the
    // window's close button.
    const std::function<void (const WebDialog&)> closings[] = {
        [] (const WebDialog& d) { click (*d.okButton); },
        [] (const WebDialog& d) { d.window->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)); },
        [] (const WebDialog& d) { d.window->userTriedToCloseWindow(); },
    };

    openEditor();
    for (const auto& close : closings)
    {
        inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
        const auto dialog = onlyDialog();
        ASSERT_NE (dialog.okButton, nullptr);
        close (dialog);
        EXPECT_TRUE (closesSoon (dialog));
    }
}

TEST_F (NewsTest, ClosingTheDialogEndsABrowserChildThatIsSlowToQuit)
{
    // Registered in the test process, so every process later forked from it carries the handler.
    ASSERT_EQ (std::atexit (quitSlowlyInTheBrowsersChild), 0);
    openEditor();
    // The flag is up only while this dialog is shown, so only a child forked then sleeps at exit.
    childQuitsSlowly = true;
    inside().showWebDialogWindow (homePage, "Sorvane news", 800, 600);
    childQuitsSlowly = false;
    const auto dialog = onlyDialog();
    ASSERT_NE (dialog.okButton, nullptr);

    // The framework waits 1.5 s for the child before it ends it.
    click (*dialog.okButton);
    // The 15 s bound of closesSoon is past the framework's 1.5 s wait but short of the child's 30
    // s sleep. So the test passes only if the child is ended rather than waited for.
    EXPECT_TRUE (closesSoon (dialog));
}

TEST_F (NewsTest, ShowsTheServedPageInsideTheDialog)
{
    // The background colour that the served page's style sets.
    const juce::Colour pageColour (0xff2a6fdb);
    serve ({ { "/news/page.html", answerWith (200, "<html><body style=\"background:#2a6fdb; color:white; font: 40px sans-serif\">"
                                                   "Sorvane news</body></html>") } });
    openEditor();
    inside().showWebDialogWindow (onServer ("/news/page.html"), "Sorvane news", 640, 400);

    const auto dialogs = dialogsOnScreen();
    ASSERT_EQ (dialogs.size(), 1);
    auto* dialog = dialogs.getFirst();
    EXPECT_EQ (dialog->getName(), "Sorvane news");
    EXPECT_EQ (dialog->getWidth(), 640);
    EXPECT_EQ (dialog->getHeight(), 400);

    const ScreenGrabber grabber;
    juce::Image screen;
    bool pageShown = false;
    // Polls for up to 30 s: each pass pumps 100 ms, then grabs the dialog's screen area, until the
    // page's colour fills it.
    for (const auto deadline = juce::Time::getMillisecondCounter() + 30000;
         ! pageShown && juce::Time::getMillisecondCounter() < deadline;)
    {
        pumpMessages (100);
        screen = grabber.grab (dialog->getScreenBounds());
        // More than 640 * 300 = 192000 matching pixels, three quarters of the 640 by 400 dialog,
        // counts as the page shown. The rest is left for the OK strip and the text.
        pageShown = pixelsOfColour (screen, pageColour) > 640 * 300;
    }

    // The last grab is saved either way. setPosition and truncate empty a file left by an earlier
    // run, since a FileOutputStream appends to an existing file.
    juce::FileOutputStream out (juce::File::getCurrentWorkingDirectory().getChildFile ("web-dialog.png"));
    out.setPosition (0);
    out.truncate();
    juce::PNGImageFormat().writeImageToStream (screen, out);
    EXPECT_TRUE (pageShown) << "the screen, as last seen, is in " << out.getFile().getFullPathName();
}
