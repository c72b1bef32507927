#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The progress and verdict of one soak. It counts the cycles done (from any thread), aborts the
// process when no cycle is done for a minute (a hang), reads the process's resident memory (and that
// of any other process named) once the first 100 cycles are done and again at the end, and prints
// the figures. The memory holds when the
// end's figure exceeds the first by at most 5 %: the framework's one-time caches are filled after
// 100 cycles, and 5 % of the 22 MiB that the processor soak holds is a leak of about 115 bytes a
// processor over 10,000; of the editor soak's 44 MiB, about 2.3 kB an opening over 1000.
class SoakRun
{
public:
    SoakRun (std::string name, int cycles);
    ~SoakRun();

    // Another process whose resident memory is judged as this one's, such as the X server that
    // the windows are opened on. Called before the first cycle.
    void alsoMeasure (std::string what, int processId);

    void cycleDone();

    // Stops the watchdog and prints cycles, wall time, memory after the first cycles and at the end
    // and its growth, and the verdict; answers whether every cycle was done, the memory held and
    // the soak's own checks, given, held too (the soak says which of those failed).
    bool finish (bool ownChecksHeld = true);

    // A process's resident memory (VmRSS) in KiB, or 0 when it can't be read; and what this one
    // holds from malloc, which leaves out the pages that the allocator keeps for later.
    static long residentKiB (const std::string& statusFile = "/proc/self/status");
    static long allocatedKiB();

private:
    struct Measured
    {
        std::string what, statusFile;
        long settledKiB = 0;
    };

    bool judge (const std::string& what, long firstKiB, long endKiB) const;
    void watch();
    void stopWatchdog();
    double secondsSoFar() const;

    const std::string name;
    const int cycles;
    // After a quick run of fewer than 200 cycles the first figure is taken halfway.
    const int settledAfter;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    std::atomic<int> done { 0 };
    std::atomic<long> settledKiB { 0 }, settledAllocatedKiB { 0 };
    // Written by the cycle that reaches settledAfter and read by finish(), after the cycles.
    std::vector<Measured> others;

    std::mutex lock;
    std::condition_variable wake;
    bool finished = false;
    std::thread watchdog;

    SoakRun (const SoakRun&) = delete;
    SoakRun& operator= (const SoakRun&) = delete;
};
