#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

// Downloads that their owner can cut short from another thread when it goes away. A download that
// has begun holds a thread until the server answers or gives up; JUCE 7.0.5's WebInputStream can be
// cancelled from another thread, so the owner cancels the running ones instead of waiting them out,
// and then refuses new ones. Its lock guards only the list of running streams and the closed flag.
class CancellableDownloads
{
public:
    explicit CancellableDownloads (int timeoutMs = 30000);

    // The body of a GET of the address, whatever the status, following at most 5 redirects: nothing
    // when the address isn't http or https, no answer came, the download broke off or was
    // cancelled, or the body is longer than maxBytes.
    std::optional<juce::MemoryBlock> fetch (const juce::String& address, size_t maxBytes);

    // Calls the function under the lock unless cancelAllAndClose has been called; answers whether
    // it did. For work that must not start once the owner is closing, such as queueing another job.
    bool whileOpen (const std::function<void()>& function);

    // Cancels every running download and refuses new ones. Returns at once; the cancelled fetches
    // return soon after, with nothing.
    void cancelAllAndClose();

    // At most maxBytes + 1 bytes of the stream, so that a longer one shows without being read whole.
    static juce::MemoryBlock readAtMost (juce::InputStream& stream, size_t maxBytes);

private:
    bool add (juce::WebInputStream& stream);
    bool remove (juce::WebInputStream& stream);

    const int timeoutMs;
    juce::CriticalSection lock;
    juce::Array<juce::WebInputStream*> running;
    bool closed = false;

    JUCE_DECLARE_NON_COPYABLE (CancellableDownloads)
};
