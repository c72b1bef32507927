/*
 * Serves HTTP on 127.0.0.1. One thread accepts connections and starts a thread for each one. Each
 * connection thread reads requests, records them in seen under the lock, and asks the responder
 * for a Reply. It then writes the answer as the Reply directs: delayed, trickled, cut short,
 * withheld, or closed. The stopping flag is the one signal to end: each wait runs in 100 ms steps
 * and checks it, so the destructor can join the accept thread and then every connection thread.
 */
#include "LoopbackHttpServer.h"

#include <cerrno>
#include <sys/socket.h>

LoopbackHttpServer::LoopbackHttpServer (int port, Responder r) : responder (std::move (r))
{
    // When no listener can be made, no thread runs, and isListening() reports false because the
    // thread is not joinable.
    if (listener.createListener (port, "127.0.0.1"))
        acceptThread = std::thread ([this] { acceptConnections(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stopping = true;
    // Closing the listener is what lets a waiting waitForNextConnection return, so the accept loop
    // sees stopping.
    listener.close();

    if (acceptThread.joinable())
        acceptThread.join();

    // These joins take no lock: the accept thread has ended, so no entry is added or erased any
    // more.
    for (auto& connection : connectionThreads)
        connection.thread.join();
}

bool LoopbackHttpServer::isListening() const { return acceptThread.joinable(); }

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return seen;
}

int LoopbackHttpServer::repliesSent() const { return replies; }
int LoopbackHttpServer::connectionsClosedByClients() const { return clientCloses; }

void LoopbackHttpServer::acceptConnections()
{
    while (! stopping)
    {
        // The shared_ptr lets the connection thread own its socket after this loop moves on.
        std::shared_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());

        if (connection == nullptr)
            continue;

        // Entries are added and erased only on this thread, and an entry is erased only after its
        // own thread has finished and been joined.
        const std::lock_guard<std::mutex> guard (lock);
        // Finished threads are reaped at each new connection, so a long soak keeps only the
        // threads still serving.
        joinFinishedConnections();
        auto& added = connectionThreads.emplace_back();
        added.thread = std::thread (
            [this, connection, &added]
            {
                serve (connection);
                added.finished = true;
            });
    }
}

// A finished thread has nothing left to do but return, so joining it doesn't wait.
void LoopbackHttpServer::joinFinishedConnections()
{
    for (auto it = connectionThreads.begin(); it != connectionThreads.end();)
    {
        if (! it->finished)
        {
            ++it;
            continue;
        }

        it->thread.join();
        it = connectionThreads.erase (it);
    }
}

bool LoopbackHttpServer::readRequest (juce::StreamingSocket& connection, Request& request)
{
    juce::MemoryBlock received;
    char chunk[1024];

    for (;;)
    {
        // All bytes received are scanned again on each pass. Bytes after the blank line are
        // dropped along with received; only the Content-Length value is kept.
        const auto text = received.toString();
        const auto headEnd = text.indexOf ("\r\n\r\n");

        if (headEnd >= 0)
        {
            request.head = text.substring (0, headEnd);
            request.method = request.head.upToFirstOccurrenceOf (" ", false, false);
            // Example: "GET /info/x?y HTTP/1.1" gives method "GET" and target "/info/x?y".
            request.target = request.head.fromFirstOccurrenceOf (" ", false, false).upToFirstOccurrenceOf (" ", false, false);

            for (const auto& line : juce::StringArray::fromLines (request.head))
                if (line.startsWithIgnoreCase ("Content-Length:"))
                    request.bodyBytes = line.fromFirstOccurrenceOf (":", false, false).trim().getIntValue();

            return true;
        }

        const int ready = connection.waitUntilReady (true, 100);

        // An error from the wait ends the connection; waiting in 100 ms steps lets stopping be
        // seen.
        if (ready < 0 || stopping)
            return false;

        if (ready == 0)
            continue;

        const int got = connection.read (chunk, (int) sizeof (chunk), false);

        // Zero or fewer bytes after the socket reported ready counts as the client closing.
        if (got <= 0)
        {
            ++clientCloses;
            return false;
        }

        received.append (chunk, (size_t) got);
    }
}

void LoopbackHttpServer::serve (std::shared_ptr<juce::StreamingSocket> connection)
{
    for (;;)
    {
        Request request;

        if (! readRequest (*connection, request))
            return;

        int index = 0;
        {
            const std::lock_guard<std::mutex> guard (lock);
            // index is the request's position in seen across all connections, and it is handed to
            // the responder.
            index = (int) seen.size();
            seen.push_back (request);
        }

        // The responder is called outside the lock, so responders for different connections run at
        // the same time.
        const auto reply = responder (request, index);

        if (reply.closeWithoutAnswer)
        {
            connection->close();
            return;
        }

        if (reply.neverAnswer)
        {
            waitWhileSilent (*connection);
            return;
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (reply.delayMs));

        const auto body =
            reply.bytes.isEmpty() ? juce::MemoryBlock (reply.body.toRawUTF8(), reply.body.getNumBytesAsUTF8()) : reply.bytes;
        juce::String head;
        head << "HTTP/1.1 " << reply.status << " Status\r\n";
        if (reply.location.isNotEmpty())
            head << "Location: " << reply.location << "\r\n";
        if (reply.status != 204 && reply.status != 304)
            head << "Content-Length: " << (int) body.getSize() << "\r\n";
        head << "\r\n";

        juce::MemoryBlock answer (head.toRawUTF8(), head.getNumBytesAsUTF8());
        // Example: a 50-byte body with stallAfterBytes 20 sends the head and 20 bytes, then falls
        // silent. A negative value, or one of at least the body's size, sends everything.
        const bool stalls = reply.stallAfterBytes >= 0 && (size_t) reply.stallAfterBytes < body.getSize();
        answer.append (body.getData(), stalls ? (size_t) reply.stallAfterBytes : body.getSize());

        // Counted before the write: a client can have read the answer before write() returns here.
        ++replies;
        // After a full answer the loop waits on the same connection for another request.
        writeAll (*connection, answer, reply.trickleMs);

        if (stalls)
        {
            waitWhileSilent (*connection);
            return;
        }
    }
}

// Reading leaves the socket non-blocking, where one write sends only what the socket's buffer takes.
// A client that has read enough may close its end first: that ends the answer, not the test process.
// A trickled answer goes out a byte per write.
void LoopbackHttpServer::writeAll (juce::StreamingSocket& connection, const juce::MemoryBlock& bytes, int trickleMs) const
{
    // A partial write advances sent. MSG_NOSIGNAL turns a client's closed end into an error, which
    // returns, instead of SIGPIPE.
    for (size_t sent = 0; sent < bytes.getSize() && ! stopping;)
    {
        const auto left = bytes.getSize() - sent;
        const auto written = ::send (connection.getRawSocketHandle(), static_cast<const char*> (bytes.getData()) + sent,
                                     trickleMs > 0 ? 1 : left, MSG_NOSIGNAL);

        if (written > 0)
        {
            sent += (size_t) written;
            // With trickleMs 4, a 1000-byte answer takes about 4 s; with 0 the sleep is nothing.
            std::this_thread::sleep_for (std::chrono::milliseconds (trickleMs));
        }
        else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return;
        else
            connection.waitUntilReady (false, 100);
    }
}

// Holds the connection open without a word until the client closes it or the server stops.
void LoopbackHttpServer::waitWhileSilent (juce::StreamingSocket& connection) const
{
    // waitUntilReady returns 0 after 100 ms with nothing to read. Data, a close by the client, or
    // an error ends the wait.
    while (! stopping && connection.waitUntilReady (true, 100) == 0)
    {
    }
}
