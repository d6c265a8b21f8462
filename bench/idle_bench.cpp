// A frame in which nothing moves: level 30 open in the simulator's headless world (the level
// screen the window shows, nobody watching), its board settled and the player looking at it
// without moving. A player model with a person's think time plays many of these between moves,
// so they must cost next to nothing: the time per frame and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "CountingAllocator.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sim/Playthrough.h"

namespace {

vo::sim::LevelSource Level30() {
    return {30, vo::ReadWholeFile(VO_SOURCE_DIR "/data/Levels/30.txt").value_or(""), "30"};
}

void BM_IdleLevelFrame(benchmark::State& state) {
    vo::sim::PlayOptions play;
    play.thinkSeconds = std::numeric_limits<float>::max();  // looks at the board for ever
    vo::sim::Playthrough run(Level30(), 2026, play);
    if (!run.Start()) {
        state.SkipWithError("level 30 never became playable");
        return;
    }
    // The board slides in and settles, the hint has come and gone: from here on every frame is
    // a quiet one.
    for (int i = 0; i < 60 * 20; ++i)
        run.Step();
    bench::StepCountingAllocs(state, [&run] { run.Step(); });
    state.counters["objects"] = static_cast<double>(run.platform().world.objectCount());
}
BENCHMARK(BM_IdleLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
