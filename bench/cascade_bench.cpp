// One whole move, played headless on the virtual clock the way a player makes it (press, drag,
// release) and resolved through the cascade, refill included, to a quiet board; the cost of a
// resolved move in the simulator beside the cost of the rules alone; and the search for a
// possible move on a board that has only one, late in the search's order.
#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "sim/SimRunner.h"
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

// The rules alone, measured the way a profile is read: the simulator plays level 30 (30 moves,
// the greedy bot, as `velvet-sim run 30` does) while a timer of the process's CPU time samples
// the call stack about 2,000 times a second. A sample counts for the rules when the innermost
// function of the game in it belongs to the rules: the board, its squares and items, the line
// search and combines, gravity and refill, destruction, the level controller and the move search
// (engine helpers they call, such as Find or GetComponent, count for the engine; the C library
// counts for whoever called it). The ratio is all samples over the rules' samples: what a
// resolved move costs beside the rules alone. The bot's own search and the simulator's board
// checks are shown apart; they are the player, not the game.
namespace sampler {

constexpr int kDepth = 64;
struct Stack {
    void* pc[kDepth];
    int depth = 0;
};
std::vector<Stack> g_stacks;
std::atomic<size_t> g_taken{0};

void OnTick(int) {
    const size_t i = g_taken.fetch_add(1, std::memory_order_relaxed);
    if (i < g_stacks.size()) g_stacks[i].depth = backtrace(g_stacks[i].pc, kDepth);
}

enum class Part { Rules, Player, Engine };

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// By the innermost function of the game's own namespace.
std::optional<Part> PartOf(const std::string& name) {
    if (!StartsWith(name, "vo::")) return std::nullopt;
    for (std::string_view rule :
         {"vo::Square::", "vo::Item::", "vo::LevelManager::", "vo::CombineManager::",
          "vo::Combine::", "vo::AI::", "vo::Rng::", "vo::Random::"})
        if (StartsWith(name, rule)) {
            // The fruit's breathing is a look, not a rule.
            if (name.find("AnimIdleStart") != std::string::npos) return Part::Engine;
            return Part::Rules;
        }
    if (StartsWith(name, "vo::sim::LegalMoves") || name.find("Bot") != std::string::npos ||
        StartsWith(name, "vo::FindBoardViolations") || StartsWith(name, "vo::CheckQuietBoard") ||
        StartsWith(name, "vo::sim::(anonymous namespace)::Ranked"))
        return Part::Player;
    return Part::Engine;
}

struct Shares {
    size_t samples = 0, rules = 0, player = 0;
};

Shares Classify() {
    Shares out;
    std::unordered_map<void*, std::optional<Part>> known;
    const size_t n = std::min(g_taken.load(), g_stacks.size());
    for (size_t i = 0; i < n; ++i) {
        const Stack& st = g_stacks[i];
        std::optional<Part> part;
        // Frame 0 is this handler and frame 1 the signal trampoline.
        for (int f = 2; f < st.depth && !part; ++f) {
            void* pc = st.pc[f];
            auto it = known.find(pc);
            if (it == known.end()) {
                Dl_info info{};
                std::optional<Part> p;
                if (dladdr(pc, &info) && info.dli_sname) {
                    int status = 0;
                    char* plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
                    p = PartOf(status == 0 && plain ? plain : info.dli_sname);
                    std::free(plain);
                }
                it = known.emplace(pc, p).first;
            }
            part = it->second;
        }
        if (!part) continue;  // no game frame at all: start-up of the process
        ++out.samples;
        if (*part == Part::Rules) ++out.rules;
        if (*part == Part::Player) ++out.player;
    }
    return out;
}

}  // namespace sampler

vo::sim::LevelSource Level30() {
    return {30, vo::ReadWholeFile(VO_SOURCE_DIR "/data/Levels/30.txt").value_or(""), "30"};
}

void BM_SimulatorMoveBesideTheRules(benchmark::State& state) {
    const vo::sim::LevelSource level = Level30();
    const vo::sim::PlayOptions play = vo::sim::RunSettings::DefaultPlayOptions();
    {
        void* warm[4];
        backtrace(warm, 4);  // loads the unwinder before a signal needs it
    }
    sampler::g_stacks.assign(400000, {});
    sampler::g_taken = 0;
    struct sigaction sa {};
    sa.sa_handler = sampler::OnTick;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
    const itimerval tick{{0, 500}, {0, 500}};
    setitimer(ITIMER_PROF, &tick, nullptr);
    uint64_t seed = 0, moves = 0;
    for (auto _ : state) {
        const vo::sim::RunOutcome o =
            vo::sim::PlayOne(level, vo::sim::RunSeed(2026, level, static_cast<int>(seed++)),
                             vo::sim::BotKind::Greedy, play);
        moves += static_cast<uint64_t>(o.moves);
    }
    const itimerval off{};
    setitimer(ITIMER_PROF, &off, nullptr);
    signal(SIGPROF, SIG_IGN);
    const sampler::Shares sh = sampler::Classify();
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["us_per_move"] = benchmark::Counter(
        static_cast<double>(moves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rules_share"] =
        sh.samples ? static_cast<double>(sh.rules) / static_cast<double>(sh.samples) : 0;
    state.counters["player_share"] =
        sh.samples ? static_cast<double>(sh.player) / static_cast<double>(sh.samples) : 0;
    // A move's cost beside the rules alone; without the bot and the checks, the game's own.
    state.counters["move_per_rules"] =
        sh.rules ? static_cast<double>(sh.samples) / static_cast<double>(sh.rules) : 0;
    state.counters["game_per_rules"] =
        sh.rules ? static_cast<double>(sh.samples - sh.player) / static_cast<double>(sh.rules) : 0;
    state.counters["samples"] = static_cast<double>(sh.samples);
    sampler::g_stacks.clear();
    sampler::g_stacks.shrink_to_fit();
}
// Ten seconds: the timer ticks at the kernel's rate (250 a second here), a few thousand samples.
BENCHMARK(BM_SimulatorMoveBesideTheRules)->Unit(benchmark::kMillisecond)->MinTime(10);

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
