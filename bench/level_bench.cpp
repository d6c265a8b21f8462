// A whole shipped level, played headless on the virtual clock by always taking the move search's
// hint, from the first fill to the won window's state or the continue offer: the cost of one
// simulated player's level. One world a thread, so the rate is levels per second per core.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"

using namespace vo;

namespace {

std::string LevelText(int number) {
    return ReadWholeFile(std::string(VO_SOURCE_DIR) + "/data/Levels/" + std::to_string(number) +
                         ".txt")
        .value_or("");
}

bool Decided(GameState s) {
    return s == GameState::Win || s == GameState::PreFailed;
}

// Plays the level to its end; the moves made, or -1 when it could not be played.
int PlayByHints(const std::string& text, uint64_t seed, bool& won) {
    BoardLab lab({.seed = seed});
    ScenarioError err;
    if (!lab.LoadLevelText(text, err)) return -1;
    LevelManager& lm = lab.level();
    int moves = 0;
    for (int guard = 0; guard < 500 && !Decided(lm.gameStatus()); ++guard) {
        if (lm.gameStatus() == GameState::Playing) {
            if (auto swap = lab.HintSwap()) {
                lab.PlaySwap(*swap);
                ++moves;
                continue;
            }
        }
        // A reshuffle, the clock of a timed level, a flight or the bonus: let the game go on.
        lab.platform().Advance(0.5);
    }
    lab.platform().RunUntil([&] { return Decided(lm.gameStatus()); }, 300);
    won = lm.gameStatus() == GameState::Win;
    return moves;
}

void BM_LevelByHints(benchmark::State& state) {
    const std::string text = LevelText(static_cast<int>(state.range(0)));
    uint64_t seed = 1;
    int64_t moves = 0, wins = 0;
    for (auto _ : state) {
        bool won = false;
        const int m = PlayByHints(text, seed++, won);
        if (m < 0) {
            state.SkipWithError("the level does not load");
            return;
        }
        moves += m;
        wins += won;
    }
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves/level"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    state.counters["won"] =
        benchmark::Counter(static_cast<double>(wins), benchmark::Counter::kAvgIterations);
}

}  // namespace

// Level 1: score, 20 moves; 3: collect; 4: layers; 6: score, 90 seconds; 10: two kinds of
// ingredient; 15: layers under solid blocks.
BENCHMARK(BM_LevelByHints)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(3)
    ->Arg(4)
    ->Arg(6)
    ->Arg(10)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

BENCHMARK_MAIN();
