#include "Eventually.h"
#include "LoopbackHttpServer.h"
#include "SorvaneAudioProcessor.h"

#include <gtest/gtest.h>

#include <chrono>

// These tests run in a network namespace of their own (see CMakeLists.txt), so the loopback
// port that this build's server setting names belongs to them alone.

namespace
{
using Clock = std::chrono::steady_clock;
using Reply = LoopbackHttpServer::Reply;

Reply answer (int status, const juce::String& body = {}, int delayMs = 0)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.delayMs = delayMs;
    return reply;
}

Reply redirectTo (const juce::String& location)
{
    Reply reply;
    reply.status = 302;
    reply.location = location;
    return reply;
}

int serverPort() { return juce::URL (SORVANE_SERVER).getPort(); }

class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! juce::String (SORVANE_SERVER).startsWith ("http://127.0.0.1:"))
            GTEST_SKIP() << "this build talks to " << SORVANE_SERVER << ", not to a loopback test server";
    }

    // The check has ended once its connection is closed: the flag is stored before the stream goes.
    static bool finalFlag (SorvaneAudioProcessor& processor, const LoopbackHttpServer& server, int exchanges = 1)
    {
        EXPECT_TRUE (eventually ([&] { return server.connectionsClosedByClients() >= exchanges; }));
        return processor.updateAvailable.load();
    }
};

TEST_F (UpdateCheck, OnlyStatus202AnnouncesAnUpdate)
{
    struct Case
    {
        int status;
        const char* body;
        bool expected;
    };
    const Case cases[] = {
        { 202, "", true },  { 202, "no", true },         { 200, "a newer version exists", false },
        { 204, "", false }, { 404, "not found", false }, { 500, "error", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.status);
        LoopbackHttpServer server (serverPort(), [&] (auto&, int) { return answer (c.status, c.body); });
        ASSERT_TRUE (server.isListening());

        SorvaneAudioProcessor processor;
        EXPECT_EQ (finalFlag (processor, server), c.expected);
    }
}

TEST_F (UpdateCheck, SendsOneBodilessGetForTheVersion)
{
    LoopbackHttpServer server (serverPort(), [] (auto&, int) { return answer (202); });
    {
        SorvaneAudioProcessor processor;
        finalFlag (processor, server);
    }

    const auto requests = server.requests();
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].method, "GET");
    EXPECT_EQ (requests[0].target, "/sorvane_update.php?v=1.2.1");
    EXPECT_EQ (requests[0].bodyBytes, 0);
}

TEST_F (UpdateCheck, FollowsAtMostFiveRedirects)
{
    for (int hops : { 1, 5, 6 })
    {
        SCOPED_TRACE (hops);
        LoopbackHttpServer server (serverPort(), [&] (auto&, int index)
                                   { return index < hops ? redirectTo ("/hop" + juce::String (index + 1)) : answer (202); });

        SorvaneAudioProcessor processor;
        EXPECT_EQ (finalFlag (processor, server), hops <= 5);
        EXPECT_EQ ((int) server.requests().size(), juce::jmin (hops, 5) + 1);
    }
}

TEST_F (UpdateCheck, NothingListeningLeavesTheFlagClear)
{
    const auto start = Clock::now();
    {
        SorvaneAudioProcessor processor;
        std::this_thread::sleep_for (std::chrono::milliseconds (500));
        EXPECT_FALSE (processor.updateAvailable.load());
    }
    // A refused connection ends the check at once; the destructor doesn't wait for a time-out.
    EXPECT_LT (Clock::now() - start, std::chrono::seconds (2));
}

TEST_F (UpdateCheck, SilentServerHoldsDestructionForTheTimeOutOnly)
{
    LoopbackHttpServer server (serverPort(),
                               [] (auto&, int)
                               {
                                   Reply silent;
                                   silent.neverAnswer = true;
                                   return silent;
                               });

    const auto start = Clock::now();
    {
        SorvaneAudioProcessor processor;
        ASSERT_TRUE (eventually ([&] { return server.requests().size() == 1; }));
    }
    const auto waited = Clock::now() - start;

    // The request gives up after its 3000 ms time-out; a host removing the plug-in waits that long
    // and no longer (the upper bound leaves room for a loaded CI machine).
    EXPECT_GE (waited, std::chrono::milliseconds (2500));
    EXPECT_LT (waited, std::chrono::seconds (8));
}

TEST_F (UpdateCheck, EachProcessorAsksOnceAndKeepsItsOwnAnswer)
{
    LoopbackHttpServer server (serverPort(), [] (auto&, int index) { return answer (index == 0 ? 202 : 404); });

    SorvaneAudioProcessor first;
    ASSERT_TRUE (finalFlag (first, server, 1));

    SorvaneAudioProcessor second;
    EXPECT_FALSE (finalFlag (second, server, 2));
    EXPECT_TRUE (first.updateAvailable.load());
    EXPECT_EQ (server.requests().size(), 2u);
}

TEST_F (UpdateCheck, DeletingAtOnceWaitsForTheRequest)
{
    LoopbackHttpServer server (serverPort(), [] (auto&, int) { return answer (202, {}, 300); });

    delete new SorvaneAudioProcessor();

    // The answer is held back 300 ms, so the destructor has waited for it when the server had
    // already started sending it by the time delete returned.
    EXPECT_EQ (server.repliesSent(), 1);
    EXPECT_TRUE (eventually ([&] { return server.connectionsClosedByClients() == 1; }));
}
} // namespace
