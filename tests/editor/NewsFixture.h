#pragma once

#include "EditorFixture.h"

#include <map>

// The test build's maker's server, as the editor addresses it, and what it may serve for the news.
juce::String onServer (const juce::String& path);

// A news file whose root holds the given banner and dialog elements, and those elements' usual
// forms: a banner published from 2000 to 2999 whose picture is /banner.png on the server, and a
// dialog for /news/page.html.
juce::String newsFile (const juce::String& banner, const juce::String& dialog);
juce::String publishedBanner (const juce::String& imageURL = onServer ("/banner.png"));
juce::String newsDialog (const juce::String& pageURL = onServer ("/news/page.html"));

// A picture whose columns are coloured by their x, and its bytes in a format that the framework can
// write. GIF it can't write: gifOnePixel is a 1 x 1 picture of one red pixel, written by hand.
juce::Image codedPicture (int width, int height);
juce::MemoryBlock pngOf (const juce::Image& picture);
juce::MemoryBlock jpegOf (const juce::Image& picture);
juce::MemoryBlock gifOnePixel();

LoopbackHttpServer::Reply answerWith (int status, const juce::String& body);
LoopbackHttpServer::Reply answerWith (const juce::MemoryBlock& bytes);

// The editor with the news on the loopback server. Web dialogs that a test leaves open are closed
// after it: they belong to the framework, not to the editor.
class NewsTest : public EditorTest
{
protected:
    void TearDown() override;

    // Answers each path with its reply and any other with 404.
    void serve (std::map<juce::String, Reply> replies);

    // Shows the editor, makes its news fetch due and runs the tick that starts it, then waits for
    // the news jobs to end and delivers the messages they left.
    void fetchNews();

    // Pumps messages until no news job runs any longer, for 120 s at most (a download of 8 MiB takes
    // more than 10 s in the sanitizers' builds, and more than 30 s beside the fuzz targets on a busy
    // machine); answers whether that came to pass.
    bool newsJobsEnd();
};

// The dialog windows that are open, and closing them all (their deletion waits for the messages).
juce::Array<juce::DialogWindow*> dialogsOnScreen();
void closeDialogs();
