// Counts the program's heap allocations, for a benchmark that shows how many a frame makes.
// Replaces the global operator new and delete: include it in the one source of a benchmark
// program, and nowhere else.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_allocs{0};
}  // namespace bench

// The counting allocator pairs malloc with free itself; GCC cannot see that across the calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
