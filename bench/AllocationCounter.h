#pragma once

#include <cstddef>

// Counts the heap allocations made on the calling thread while it exists. The benchmark binary
// replaces the global operator new and interposes malloc, calloc and realloc to do the counting:
// JUCE's own containers (audio and MIDI buffers among them) allocate through malloc, not new.
// Other threads, such as a processor's background work, don't disturb the count.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;

    std::size_t count() const noexcept;

private:
    std::size_t start;
};
