/*
 * Helpers for the news tests. They build news XML from fragments, coded pictures and their PNG or
 * JPEG bytes, a hand-made one-pixel GIF, and replies for the loopback HTTP server. NewsTest serves
 * a map of replies, makes the editor's news fetch due, ticks once and pumps messages until the
 * fetch jobs end. closeDialogs asks every open DialogWindow to leave its modal state and pumps
 * messages until they are gone.
 */
#include "NewsFixture.h"

// The server address is fixed at build time by the SORVANE_SERVER macro.
juce::String onServer (const juce::String& path) { return juce::String (SORVANE_SERVER) + path; }

juce::String newsFile (const juce::String& banner, const juce::String& dialog)
{
    // The fragments are pasted in without escaping, so they must already be well-formed XML; an
    // empty fragment leaves an empty line.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<news>\n  " + banner + "\n  " + dialog + "\n</news>\n";
}

juce::String publishedBanner (const juce::String& imageURL)
{
    // The publish window is wide enough that any plausible current time falls inside it.
    return "<banner imageURL=\"" + imageURL + "\" publishStart=\"2000-01-01T00:00:00Z\" publishEnd=\"2999-12-31T23:59:59Z\"/>";
}

juce::String newsDialog (const juce::String& pageURL)
{
    return "<dialog pageURL=\"" + pageURL + "\" title=\"Sorvane news\" width=\"800\" height=\"600\"/>";
}

juce::Image codedPicture (int width, int height)
{
    // Red follows x and green follows y, so any pixel names its own position modulo 256.
    juce::Image picture (juce::Image::RGB, width, height, false);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint8) (x % 256), (juce::uint8) (y % 256), (juce::uint8) 128));
    return picture;
}

namespace
{
// Taking the format as an rvalue lets callers pass a temporary format object.
juce::MemoryBlock written (juce::ImageFileFormat&& format, const juce::Image& picture)
{
    juce::MemoryOutputStream out;
    format.writeImageToStream (picture, out);
    return out.getMemoryBlock();
}
} // namespace

juce::MemoryBlock pngOf (const juce::Image& picture) { return written (juce::PNGImageFormat(), picture); }
juce::MemoryBlock jpegOf (const juce::Image& picture) { return written (juce::JPEGImageFormat(), picture); }

juce::MemoryBlock gifOnePixel()
{
    // Screen 1 x 1 with a colour table of red and black; one image 1 x 1 whose LZW data (2-bit
    // codes widened to 3: clear, 0, end) is the two bytes 0x44 0x01.
    const juce::uint8 bytes[] = { 'G', 'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0,    0, 0,   0,
                                  0,   0x2c, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, 0x3b };
    return juce::MemoryBlock (bytes, sizeof (bytes));
}

LoopbackHttpServer::Reply answerWith (int status, const juce::String& body)
{
    LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// Only the bytes are set; the status keeps the Reply's default.
LoopbackHttpServer::Reply answerWith (const juce::MemoryBlock& bytes)
{
    LoopbackHttpServer::Reply reply;
    reply.bytes = bytes;
    return reply;
}

void NewsTest::TearDown()
{
    // Dialogs are closed before the base fixture's teardown runs.
    closeDialogs();
    EditorTest::TearDown();
}

void NewsTest::serve (std::map<juce::String, Reply> replies)
{
    // The map is copied into the handler, so it outlives the call. Targets must match exactly, and
    // any other target gets a 404 page.
    setAnswer (
        [replies] (const LoopbackHttpServer::Request& request)
        {
            const auto found = replies.find (request.target);
            return found != replies.end() ? found->second : answerWith (404, "<html><body>Not here</body></html>");
        });
}

void NewsTest::fetchNews()
{
    showEditor();
    // Setting the due time to now makes the very next tick start the fetch.
    inside().newsFetchDueMs() = juce::Time::getMillisecondCounter();
    editor->timerCallback();
    ASSERT_TRUE (inside().newsFetchStarted());
    ASSERT_TRUE (newsJobsEnd());
}

bool NewsTest::newsJobsEnd()
{
    // Once the jobs have ended, it pumps 20 ms more so that messages they posted are delivered
    // before it returns true.
    for (const auto deadline = juce::Time::getMillisecondCounter() + 120000; juce::Time::getMillisecondCounter() < deadline;)
    {
        if (inside().newsJobsEnded())
        {
            pumpMessages (20);
            return true;
        }
        pumpMessages (5);
    }
    return false;
}

juce::Array<juce::DialogWindow*> dialogsOnScreen()
{
    juce::Array<juce::DialogWindow*> dialogs;
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* dialog = dynamic_cast<juce::DialogWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            dialogs.add (dialog);
    return dialogs;
}

void closeDialogs()
{
    // exitModalState only asks each dialog to close; their deletion arrives through messages,
    // hence the pumping loop below with a 15-second limit.
    for (auto* dialog : dialogsOnScreen())
        dialog->exitModalState (0);

    // Each waits for its browser's child process to quit.
    for (const auto deadline = juce::Time::getMillisecondCounter() + 15000;
         ! dialogsOnScreen().isEmpty() && juce::Time::getMillisecondCounter() < deadline;)
        pumpMessages (20);
}
