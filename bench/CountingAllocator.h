// Counts the program's heap allocations, for a benchmark that shows how many a frame makes.
// Replaces the global operator new and delete: include it in the one source of a benchmark
// program, and nowhere else.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace bench {
inline std::atomic<long> g_allocs{0};

// Runs `step` once a benchmark iteration and reports the heap allocations made per frame;
// returns how many frames ran.
template <class Step>
long StepCountingAllocs(benchmark::State& state, Step step) {
    long frames = 0;
    const long before = g_allocs.load();
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames));
    return frames;
}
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
