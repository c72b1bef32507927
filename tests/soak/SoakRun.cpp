/*
 * Counts cycles from any number of worker threads while a watchdog thread aborts the process once
 * the count stops moving. Memory figures come from /proc status files and from mallinfo2. The
 * cycle whose count reaches settledAfter records the first figures. finish() stops the watchdog,
 * takes the end figures and prints a verdict. Both finish() and the destructor stop the watchdog.
 */
#include "SoakRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace
{
// The longest that a cycle may take before the soak counts as hung. A processor's update check
// gives up on a silent server after 3 s, and an editor's longest opening is under 3 s.
constexpr auto hangAfter = std::chrono::seconds (60);
constexpr double allowedGrowthPercent = 5.0;

double toMiB (long kib) { return (double) kib / 1024.0; }
} // namespace

// settledAfter is half the cycles, kept between 1 and 100: 10,000 cycles give 100, 60 give 30 and
// 1 gives 1. watchdog is the last member declared, so it starts only after everything its thread
// reads exists.
SoakRun::SoakRun (std::string soakName, int cycleCount)
    : name (std::move (soakName)), cycles (cycleCount), settledAfter (std::min (100, std::max (1, cycleCount / 2))),
      watchdog ([this] { watch(); })
{
}

SoakRun::~SoakRun() { stopWatchdog(); }

// finished is set under the lock so the watchdog cannot check it and then sleep past the
// notification. A second call, from the destructor after finish(), skips the join because the
// thread is no longer joinable.
void SoakRun::stopWatchdog()
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        finished = true;
    }

    wake.notify_all();

    if (watchdog.joinable())
        watchdog.join();
}

void SoakRun::alsoMeasure (std::string what, int processId)
{
    // This takes no lock; it must come before the cycles start, because the settling cycle reads
    // others on a worker thread.
    others.push_back ({ std::move (what), "/proc/" + std::to_string (processId) + "/status" });
}

void SoakRun::cycleDone()
{
    // Each increment returns a distinct count, so exactly one call sees settledAfter, however many
    // threads run.
    const auto count = ++done;

    if (count == settledAfter)
    {
        settledKiB = residentKiB();
        settledAllocatedKiB = allocatedKiB();

        for (auto& other : others)
            other.settledKiB = residentKiB (other.statusFile);
    }

    // This prints about ten progress lines: every 1000th cycle of 10,000, and every cycle when
    // there are fewer than 10.
    if (count % std::max (1, cycles / 10) == 0)
    {
        std::printf ("%s: %d of %d cycles, %.0f s, %.1f MiB resident, %.2f MiB allocated\n", name.c_str(), count, cycles,
                     secondsSoFar(), toMiB (residentKiB()), toMiB (allocatedKiB()));
        std::fflush (stdout);
    }
}

bool SoakRun::finish (bool ownChecksHeld)
{
    stopWatchdog();

    const auto endKiB = residentKiB();
    const bool allDone = done == cycles;
    std::printf ("%s: %d of %d cycles in %.1f s; allocated after %d cycles %.2f MiB, at the end %.2f MiB\n", name.c_str(),
                 done.load(), cycles, secondsSoFar(), settledAfter, toMiB (settledAllocatedKiB), toMiB (allocatedKiB()));

    bool memoryHeld = judge ("resident", settledKiB, endKiB);

    for (const auto& other : others)
        memoryHeld = judge (other.what + " resident", other.settledKiB, residentKiB (other.statusFile)) && memoryHeld;

    // Only the first failing reason in this order is named.
    if (! allDone)
        std::printf ("%s: FAILED, not every cycle was done\n", name.c_str());
    else if (! memoryHeld)
        std::printf ("%s: FAILED, the memory grew\n", name.c_str());
    else if (! ownChecksHeld)
        std::printf ("%s: FAILED\n", name.c_str());
    else
        std::printf ("%s: passed\n", name.c_str());

    std::fflush (stdout);
    return allDone && memoryHeld && ownChecksHeld;
}

// Prints the figures after the first cycles and at the end, and answers whether they were read and
// the growth is within the margin.
bool SoakRun::judge (const std::string& what, long firstKiB, long endKiB) const
{
    // Example: 22,000 KiB first and 23,000 KiB at the end give +4.55 %, which holds; 23,200 KiB
    // gives +5.45 %, which fails. An unread first figure of 0 prints 0 % and fails below.
    const auto growth = firstKiB > 0 ? 100.0 * (double) (endKiB - firstKiB) / (double) firstKiB : 0.0;
    std::printf ("%s: %s after %d cycles %.1f MiB, at the end %.1f MiB: %+.2f %% (at most %+.0f %% allowed)\n", name.c_str(),
                 what.c_str(), settledAfter, toMiB (firstKiB), toMiB (endKiB), growth, allowedGrowthPercent);
    return firstKiB > 0 && endKiB > 0 && growth <= allowedGrowthPercent;
}

long SoakRun::residentKiB (const std::string& statusFile)
{
    std::ifstream status (statusFile);

    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::atol (line.c_str() + 6);

    return 0;
}

long SoakRun::allocatedKiB()
{
    const auto heap = mallinfo2();
    // uordblks counts bytes in use from the heap and hblkhd counts bytes in mmapped blocks; free
    // pages that malloc keeps count in neither.
    return (long) ((heap.uordblks + heap.hblkhd) / 1024);
}

double SoakRun::secondsSoFar() const { return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count(); }

// Wakes every second to see whether a cycle was done since it last looked.
void SoakRun::watch()
{
    std::unique_lock<std::mutex> guard (lock);
    auto lastCount = done.load();
    auto lastProgress = std::chrono::steady_clock::now();

    // The predicate makes wait_for return true only once finished is set, which ends the loop;
    // otherwise the loop ticks each second. cycleDone never takes this lock.
    while (! wake.wait_for (guard, std::chrono::seconds (1), [this] { return finished; }))
    {
        const auto now = std::chrono::steady_clock::now();

        if (done != lastCount)
        {
            lastCount = done;
            lastProgress = now;
        }
        else if (now - lastProgress > hangAfter)
        {
            std::fprintf (stderr, "%s: FAILED, hung: no cycle done for %lld s, after %d of %d cycles (process %d)\n",
                          name.c_str(), (long long) hangAfter.count(), lastCount, cycles, (int) getpid());
            std::abort();
        }
    }
}
