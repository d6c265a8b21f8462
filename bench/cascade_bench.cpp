// One whole move, played headless on the virtual clock the way a player makes it (press, drag,
// release) and resolved through the cascade, refill included, to a quiet board; and the search
// for a possible move on a board that has only one, late in the search's order.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"

using namespace vo;

namespace {

// A 9 x 9 score level of five colours with plenty of moves.
std::string OpenLevel() {
    std::string t = "MODE 0\nSIZE 9/9\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\n";
    for (int r = 0; r < 9; ++r)
        t += "10 10 10 10 10 10 10 10 10\n";
    return t;
}

std::unique_ptr<BoardLab> FreshBoard(uint64_t seed) {
    LabOptions o;
    o.seed = seed;
    auto lab = std::make_unique<BoardLab>(o);
    ScenarioError err;
    if (!lab->LoadLevelText(OpenLevel(), err)) return nullptr;
    lab->level().Limit = 1 << 30;  // never runs out, so the level never ends under the benchmark
    return lab;
}

void BM_FullMove(benchmark::State& state) {
    uint64_t seed = 1;
    std::unique_ptr<BoardLab> lab = FreshBoard(seed);
    std::mt19937 pick(7);
    uint64_t frames = 0, moves = 0;
    for (auto _ : state) {
        std::vector<ScenarioSwap> legal = lab->LegalSwaps();
        if (legal.empty() || lab->level().gameStatus() != GameState::Playing) {
            state.PauseTiming();
            lab = FreshBoard(++seed);
            legal = lab->LegalSwaps();
            state.ResumeTiming();
        }
        const uint64_t before = lab->platform().world.frameIndex();
        benchmark::DoNotOptimize(lab->PlaySwap(legal[pick() % legal.size()]));
        frames += lab->platform().world.frameIndex() - before;
        ++moves;
    }
    state.counters["moves_per_s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["frames_per_move"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullMove)->Unit(benchmark::kMillisecond);

// A board without a move (colour (col + 2 row) mod 5 never lines up by one swap), then one item
// recoloured near the bottom right so that exactly one move exists: nearly the whole search runs.
struct FewMoves {
    FewMoves() {
        std::string t = OpenLevel() + "ITEMS\n";
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                t += static_cast<char>('0' + (c + 2 * r) % 5);
                t += c < 8 ? ' ' : '\n';
            }
        ScenarioParse p = ReadScenario(t);
        ScenarioError err;
        if (!p.ok() || !lab.Load(*p.scenario, err)) return;
        // Try recolourings from the far corner until the board has a single move.
        for (int i = 80; i >= 0 && !ready; --i)
            for (int k = 0; k < 5 && !ready; ++k) {
                Item* it = lab.ItemAt(i % 9, i / 9);
                const int old = it->COLOR;
                it->COLOR = k;
                if (k != old && lab.LegalSwaps().size() == 1 && lab.hints().FindPossibleMove())
                    ready = true;
                else
                    it->COLOR = old;
            }
    }
    BoardLab lab;
    bool ready = false;
};

void BM_MoveSearchFewMoves(benchmark::State& state) {
    FewMoves board;
    if (!board.ready) {
        state.SkipWithError("no single-move board");
        return;
    }
    AI& ai = board.lab.hints();
    for (auto _ : state)
        benchmark::DoNotOptimize(ai.FindPossibleMove());
}
BENCHMARK(BM_MoveSearchFewMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
