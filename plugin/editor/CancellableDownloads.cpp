#include "CancellableDownloads.h"

#include "SystemBrowser.h"

CancellableDownloads::CancellableDownloads (int timeout) : timeoutMs (timeout) {}

std::optional<juce::MemoryBlock> CancellableDownloads::fetch (const juce::String& address, size_t maxBytes)
{
    // juce::URL would read a file: address from the disk, and curl speaks many other schemes.
    if (! SystemBrowser::isWebAddress (address))
        return {};

    // 7.0.5 reads a time-out of 0 as none at all, so it is always given.
    juce::WebInputStream stream (juce::URL (address), false);
    stream.withConnectionTimeout (timeoutMs).withNumRedirectsToFollow (5);

    if (! add (stream))
        return {};

    std::optional<juce::MemoryBlock> body;

    if (stream.connect (nullptr) && ! stream.isError())
        body = readAtMost (stream, maxBytes);

    const bool cancelled = ! remove (stream);

    if (cancelled || stream.isError() || (body && body->getSize() > maxBytes))
        return {};

    return body;
}

juce::MemoryBlock CancellableDownloads::readAtMost (juce::InputStream& stream, size_t maxBytes)
{
    juce::MemoryBlock block;
    stream.readIntoMemoryBlock (block, (ssize_t) maxBytes + 1);
    return block;
}

bool CancellableDownloads::whileOpen (const std::function<void()>& function)
{
    const juce::ScopedLock sl (lock);

    if (closed)
        return false;

    function();
    return true;
}

void CancellableDownloads::cancelAllAndClose()
{
    const juce::ScopedLock sl (lock);
    closed = true;

    for (auto* stream : running)
        stream->cancel();
}

bool CancellableDownloads::add (juce::WebInputStream& stream)
{
    const juce::ScopedLock sl (lock);

    if (closed)
        return false;

    running.add (&stream);
    return true;
}

// Answers whether the download ran to its end uncancelled.
bool CancellableDownloads::remove (juce::WebInputStream& stream)
{
    const juce::ScopedLock sl (lock);
    running.removeFirstMatchingValue (&stream);
    return ! closed;
}
