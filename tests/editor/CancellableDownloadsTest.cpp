#include "CancellableDownloads.h"
#include "Eventually.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// Downloads from the loopback server that stands for the maker's: what they give back, what they
// refuse, and how quickly they end when the server stalls.

namespace
{
using Reply = LoopbackHttpServer::Reply;

Reply reply (int status, const juce::String& body)
{
    Reply r;
    r.status = status;
    r.body = body;
    return r;
}

juce::String onServer (const juce::String& path) { return juce::String (SORVANE_SERVER) + path; }

// A fetch on a thread of its own, so that the test can watch it, cancel it, or give up on it.
class FetchInBackground
{
public:
    FetchInBackground (CancellableDownloads& d, const juce::String& address) : downloads (d)
    {
        thread = std::thread (
            [this, address]
            {
                gotBody = downloads.fetch (address, 1000).has_value();
                ended = true;
            });
    }

    ~FetchInBackground()
    {
        downloads.cancelAllAndClose(); // unsticks a fetch that failed the test by never ending
        thread.join();
    }

    bool endsWithin (int milliseconds) const
    {
        return eventually ([this] { return ended.load(); }, milliseconds);
    }

    std::atomic<bool> ended { false }, gotBody { false };

private:
    CancellableDownloads& downloads;
    std::thread thread;
};
} // namespace

TEST (CancellableDownloads, GivesTheBodyWhateverTheStatusUpToItsLimit)
{
    LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(),
                               [] (const LoopbackHttpServer::Request& request, int)
                               {
                                   if (request.target == "/missing")
                                       return reply (404, "gone");
                                   if (request.target == "/limit")
                                       return reply (200, juce::String::repeatedString ("x", 100));
                                   if (request.target == "/over")
                                       return reply (200, juce::String::repeatedString ("x", 101));
                                   return reply (200, "hello");
                               });
    ASSERT_TRUE (server.isListening());
    CancellableDownloads downloads;

    const struct
    {
        const char* path;
        std::optional<juce::String> body;
    } cases[] = {
        { "/hello", juce::String ("hello") },
        { "/missing", juce::String ("gone") },
        { "/limit", juce::String::repeatedString ("x", 100) },
        { "/over", std::nullopt },
    };

    for (const auto& c : cases)
    {
        const auto body = downloads.fetch (onServer (c.path), 100);
        ASSERT_EQ (body.has_value(), c.body.has_value()) << c.path;
        if (body)
        {
            EXPECT_EQ (body->toString(), *c.body) << c.path;
        }
    }
}

TEST (CancellableDownloads, FetchesOnlyHttpAndHttpsAddresses)
{
    LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(), [] (auto&, int) { return reply (200, "served"); });
    ASSERT_TRUE (server.isListening());
    const juce::TemporaryFile local;
    ASSERT_TRUE (local.getFile().replaceWithText ("a local file"));
    CancellableDownloads downloads;

    const juce::String refused[] = {
        juce::URL (local.getFile()).toString (false),
        "javascript:fetch('" + onServer ("/") + "')",
        "ftp://127.0.0.1:" + juce::String (juce::URL (SORVANE_SERVER).getPort()) + "/",
        "",
    };
    for (const auto& address : refused)
        EXPECT_FALSE (downloads.fetch (address, 1000).has_value()) << address;

    EXPECT_TRUE (server.requests().empty());
    EXPECT_TRUE (downloads.fetch (onServer ("/"), 1000).has_value());
}

TEST (CancellableDownloads, GivesUpOnAStalledServerWhenItsTimeOutRunsOut)
{
    Reply silence;
    silence.neverAnswer = true;
    LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(), [&] (auto&, int) { return silence; });
    ASSERT_TRUE (server.isListening());

    CancellableDownloads downloads (1000);
    FetchInBackground fetch (downloads, onServer ("/stalls"));

    // Without a time-out the framework would wait for ever; with one of a second, curl gives up
    // after a second or two without data.
    EXPECT_TRUE (fetch.endsWithin (10000));
    EXPECT_FALSE (fetch.gotBody);
}

TEST (CancellableDownloads, CancelsRunningDownloadsPromptlyAndRefusesNewOnes)
{
    Reply beforeAnswering, midAnswer = reply (200, juce::String::repeatedString ("x", 500));
    beforeAnswering.neverAnswer = true;
    midAnswer.stallAfterBytes = 100;

    for (const auto& stall : { beforeAnswering, midAnswer })
    {
        SCOPED_TRACE (stall.neverAnswer ? "before answering" : "mid-answer");
        LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(), [&] (auto&, int) { return stall; });
        ASSERT_TRUE (server.isListening());

        CancellableDownloads downloads;
        FetchInBackground fetch (downloads, onServer ("/stalls"));
        ASSERT_TRUE (eventually ([&] { return server.requests().size() == 1; }));
        EXPECT_FALSE (fetch.endsWithin (300));

        // The cancellation wakes the framework's wait on the connection (see the next test); three
        // seconds is the bound for "promptly" on a loaded machine.
        downloads.cancelAllAndClose();
        EXPECT_TRUE (fetch.endsWithin (3000));
        EXPECT_FALSE (fetch.gotBody);

        EXPECT_FALSE (downloads.fetch (onServer ("/later"), 1000).has_value());
        EXPECT_EQ (server.requests().size(), 1u);
    }
}

TEST (CancellableDownloads, CancellingWakesEveryWaitingDownloadAtOnce)
{
    Reply silence;
    silence.neverAnswer = true;
    LoopbackHttpServer server (juce::URL (SORVANE_SERVER).getPort(), [&] (auto&, int) { return silence; });
    ASSERT_TRUE (server.isListening());

    // The framework waits on a connection for up to a second at a time. Started 200 ms apart, the
    // downloads are at different points of that wait when they are cancelled: were they not woken,
    // at least one would wait on for 800 ms.
    CancellableDownloads downloads;
    std::vector<std::unique_ptr<FetchInBackground>> fetches;

    for (size_t i = 1; i <= 5; ++i)
    {
        fetches.push_back (std::make_unique<FetchInBackground> (downloads, onServer ("/stalls")));
        ASSERT_TRUE (eventually ([&] { return server.requests().size() == i; }));
        std::this_thread::sleep_for (std::chrono::milliseconds (200));
    }

    downloads.cancelAllAndClose();
    EXPECT_TRUE (
        eventually ([&] { return std::all_of (fetches.begin(), fetches.end(), [] (auto& f) { return f->ended.load(); }); }, 500));
}
