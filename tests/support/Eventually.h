#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Waits until the condition holds, for at most the given time; answers whether it came to hold.
// For effects of other threads and processes, which come when they come.
inline bool eventually (const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    return true;
}
