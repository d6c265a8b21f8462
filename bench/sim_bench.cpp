// The simulator's throughput: full-fidelity playthroughs of a 30-move level (level 30 of the
// shipped set, a score level that always plays all 30 moves) by the greedy bot, each in a world
// of its own, on the virtual clock. `threads` workers share one batch; the counters give
// playthroughs per second overall and per core; the parallel efficiency at N workers is the
// per-core rate at N over the rate of one worker. The aim is 1,000 playthroughs in under 5 s on 2
// cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Text.h"
#include "sim/SimRunner.h"

using namespace vo::sim;

namespace {

constexpr int kLevel = 30;

LevelSource Level() {
    const std::string file =
        std::string(VO_SOURCE_DIR) + "/data/Levels/" + std::to_string(kLevel) + ".txt";
    return {kLevel, vo::ReadWholeFile(file).value_or(""), std::to_string(kLevel)};
}

void BM_GreedyPlaythroughs(benchmark::State& state) {
    const std::vector<LevelSource> levels{Level()};
    RunSettings s;
    s.bot = BotKind::Greedy;
    s.threads = static_cast<int>(state.range(0));
    // The window's frame of 1/60 s, or frames of 0.1 s (five fixed steps each, as the clock
    // allows): the same rules, fewer frames to draw the animations on.
    s.play.frameStep = state.range(1) == 0 ? 1.f / 60 : 0.1f;
    s.runs = 4 * s.threads;  // every worker busy to the end of the batch
    long runs = 0;
    int batch = 0;
    for (auto _ : state) {
        s.seed = static_cast<uint64_t>(++batch);
        std::vector<LevelStats> out;
        std::string error;
        if (!RunLevels(levels, s, out, error)) state.SkipWithError(error.c_str());
        runs += out.front().Runs();
        benchmark::DoNotOptimize(out);
    }
    state.counters["playthroughs/s"] =
        benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["per core/s"] =
        benchmark::Counter(static_cast<double>(runs) / s.threads, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(runs);
}

void Threads(benchmark::internal::Benchmark* b) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    for (int step : {0, 1}) {
        for (int t = 1; t <= cores; t *= 2)
            b->Args({t, step});
        if ((cores & (cores - 1)) != 0) b->Args({cores, step});
    }
}

BENCHMARK(BM_GreedyPlaythroughs)
    ->ArgNames({"threads", "longstep"})
    ->Apply(Threads)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
