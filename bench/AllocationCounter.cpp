/*
 * Replaces the binary's heap entry points so that each heap request made on a thread raises a
 * thread-local tally before it is passed to glibc's own functions. malloc, calloc and realloc are
 * defined with C linkage and count directly, while every operator new form goes through allocate.
 * AllocationCounter records the tally when it is constructed, and count returns how far the tally
 * has moved since then. Frees are never counted: every operator delete form forwards straight to
 * __libc_free.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// glibc's own entry points, which every interposed function below forwards to.
extern "C"
{
    void* __libc_malloc (std::size_t size);
    void* __libc_calloc (std::size_t count, std::size_t size);
    void* __libc_realloc (void* pointer, std::size_t size);
    void* __libc_memalign (std::size_t alignment, std::size_t size);
    void __libc_free (void* pointer);
}

namespace
{
// Per thread and trivially initialised, so that it is usable from the first allocation a thread
// makes; the counter replaced allocation functions must keep state somewhere, and nothing else does.
thread_local std::size_t allocationsOnThisThread = 0;

// An alignment of 0 means the default. For example, align_val_t 64 goes to __libc_memalign when
// max_align_t needs 16, while 8 or 16 goes to __libc_malloc.
void* allocate (std::size_t size, std::size_t alignment = 0)
{
    // The tally rises even when the allocation that follows fails.
    ++allocationsOnThisThread;

    // A request for zero bytes must still give a unique pointer.
    size = size == 0 ? 1 : size;
    // malloc already returns memory aligned for max_align_t, so only stricter alignments need
    // memalign.
    return alignment > alignof (std::max_align_t) ? __libc_memalign (alignment, size) : __libc_malloc (size);
}

// The throwing new forms need bad_alloc on failure; the nothrow forms call allocate directly and
// pass nullptr back instead.
void* allocateOrThrow (std::size_t size, std::size_t alignment = 0)
{
    if (void* pointer = allocate (size, alignment))
        return pointer;

    throw std::bad_alloc();
}
} // namespace

// Snapshot of the constructing thread's tally, which is the baseline that count subtracts.
AllocationCounter::AllocationCounter() noexcept : start (allocationsOnThisThread) {}

// Read on the constructing thread, this gives the allocations made since construction: with start
// 10 and a tally of 13, count is 3.
std::size_t AllocationCounter::count() const noexcept { return allocationsOnThisThread - start; }

extern "C"
{
    // Unlike allocate, a zero-byte request passes to glibc unchanged.
    void* malloc (std::size_t size)
    {
        ++allocationsOnThisThread;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        ++allocationsOnThisThread;
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, std::size_t size)
    {
        // Each call counts as one allocation, whether the block grows, shrinks or moves.
        ++allocationsOnThisThread;
        return __libc_realloc (pointer, size);
    }
}

void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateOrThrow (size, (std::size_t) alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateOrThrow (size, (std::size_t) alignment); }
void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate (size, (std::size_t) alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate (size, (std::size_t) alignment);
}

// The frees are not counted, so count measures requests and not the net number of live blocks.
void operator delete (void* pointer) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::size_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::size_t) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, const std::nothrow_t&) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, const std::nothrow_t&) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::size_t, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::size_t, std::align_val_t) noexcept { __libc_free (pointer); }
void operator delete (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free (pointer); }
void operator delete[] (void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { __libc_free (pointer); }
