#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A small real HTTP/1.1 server on 127.0.0.1 for tests: it answers each request with what the test's
// responder says, keeps connections alive as HTTP/1.1 clients expect, and records what it saw.
// A connection the client closes marks the end of that client's exchange.
class LoopbackHttpServer
{
public:
    struct Request
    {
        juce::String method, target, head;
        int bodyBytes = 0;
    };

    struct Reply
    {
        int status = 200;
        juce::String location; // sent as Location when not empty
        juce::String body;
        int delayMs = 0;                 // wait this long before answering
        bool neverAnswer = false;        // keep the connection open and silent
        juce::MemoryBlock bytes;         // a binary body, sent instead of body when not empty
        int stallAfterBytes = -1;        // when not negative: send the head and this many bytes of the body, then fall silent
        bool closeWithoutAnswer = false; // close the connection once the request is read
        int trickleMs = 0;               // when positive: send the answer a byte at a time, this many ms apart
    };

    using Responder = std::function<Reply (const Request&, int requestIndex)>;

    LoopbackHttpServer (int port, Responder responder);
    ~LoopbackHttpServer();

    bool isListening() const;
    std::vector<Request> requests() const;
    int repliesSent() const; // answers begun
    int connectionsClosedByClients() const;

private:
    void acceptConnections();
    void serve (std::shared_ptr<juce::StreamingSocket> connection);
    bool readRequest (juce::StreamingSocket& connection, Request& request);
    void writeAll (juce::StreamingSocket& connection, const juce::MemoryBlock& bytes, int trickleMs) const;
    void waitWhileSilent (juce::StreamingSocket& connection) const;
    void joinFinishedConnections();

    struct ConnectionThread
    {
        std::thread thread;
        std::atomic<bool> finished { false };
    };

    Responder responder;
    juce::StreamingSocket listener;
    std::atomic<bool> stopping { false };
    std::atomic<int> replies { 0 }, clientCloses { 0 };
    mutable std::mutex lock;
    std::vector<Request> seen;
    // Guarded by lock. A thread is joined once its connection is done, so that a server that sees
    // many connections holds only the threads of those still open.
    std::list<ConnectionThread> connectionThreads;
    std::thread acceptThread;
};
