// Whole-board match finding on a 9 x 9 board: the line scan (GetMatches) and the grouping scan
// with its special-item marks (GetCombine), on a quiet board and on one full of lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "art/Art.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/CombineManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "play/LevelTemplates.h"

using namespace vo;

namespace {

// A 9 x 9 board whose colours come from `colour(col, row)`.
struct Board {
    template <class F>
    explicit Board(F colour) : hp(7) {
        World& w = hp.world;
        art::RegisterArt(w);
        RegisterLevelTemplates(w);
        GameObject* field = w.CreateObject("GameField");
        lm = w.CreateObject("LevelManager")->AddComponent<LevelManager>();
        lm->GameField = field;
        std::string level = "MODE 0\nSIZE 9/9\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\n";
        for (int r = 0; r < 9; ++r)
            level += "10 10 10 10 10 10 10 10 10\n";
        lm->ProcessGameDataFromString(level);
        lm->GenerateLevel();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                lm->GetSquare(c, r)->GenItem(false);
        hp.Step();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                lm->GetSquare(c, r)->item->COLOR = colour(c, r);
    }
    HeadlessPlatform hp;
    LevelManager* lm = nullptr;
};

// No line anywhere: every square is a starting point of the scan.
int Quiet(int c, int r) {
    return (c + 2 * r) % 5;
}
// Blocks of 3 x 3 alike: every row and column of a block is a line, and they cross.
int Busy(int c, int r) {
    return ((c / 3) + (r / 3)) % 3;
}

template <int (*Colour)(int, int)>
void BM_GetMatches(benchmark::State& state) {
    Board b(Colour);
    size_t lines = 0;
    for (auto _ : state) {
        lines = b.lm->GetMatches(FindSeparating::NONE, 3).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

template <int (*Colour)(int, int)>
void BM_GetCombine(benchmark::State& state) {
    Board b(Colour);
    size_t groups = 0;
    for (auto _ : state) {
        groups = b.lm->combineManager->GetCombine().size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
}

}  // namespace

BENCHMARK(BM_GetMatches<Quiet>)->Name("GetMatches/quiet9x9");
BENCHMARK(BM_GetMatches<Busy>)->Name("GetMatches/busy9x9");
BENCHMARK(BM_GetCombine<Quiet>)->Name("GetCombine/quiet9x9");
BENCHMARK(BM_GetCombine<Busy>)->Name("GetCombine/busy9x9");

BENCHMARK_MAIN();
