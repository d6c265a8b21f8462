// Random legal moves on every shipped level, several seeds each, with the board invariants
// checked after every move. A count of moves, not a time: the run is the same on every machine.
// Worlds are per thread, so the levels are shared out over a few threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "match/BoardInvariants.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"

namespace vo::test {

namespace {

constexpr int kMovesPerRun = 3;
constexpr uint64_t kSeeds[] = {1, 2};
constexpr int kThreads = 3;

struct LevelFile {
    std::string name;
    std::string text;
};

std::vector<LevelFile> ShippedLevels() {
    std::vector<std::filesystem::path> paths;
    const std::filesystem::path dir = std::filesystem::path(VO_SOURCE_DIR) / "data" / "Levels";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".txt") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::vector<LevelFile> out;
    for (const auto& p : paths) {
        out.push_back({p.filename().string(), ReadWholeFile(p).value_or("")});
    }
    return out;
}

// One level with one seed; every broken rule becomes a line of `failures`.
int Soak(const LevelFile& level, uint64_t seed, std::vector<std::string>& failures) {
    const std::string where = level.name + " seed " + std::to_string(seed);
    LabOptions options;
    options.seed = seed;
    options.frameStep = 1.f / 30;  // a coarser frame than the game's, so waits meet other rhythms
    BoardLab lab(options);
    ScenarioError err;
    if (!lab.LoadLevelText(level.text, err)) {
        failures.push_back(where + ": " + std::to_string(err.line) + ": " + err.message);
        return 0;
    }
    if (std::string broken = CheckQuietBoard(lab.level().cascade); !broken.empty())
        failures.push_back(where + ", first fill:\n" + broken);
    std::mt19937 pick(static_cast<uint32_t>(seed * 7919 + std::hash<std::string>{}(level.name)));
    int moves = 0;
    for (int m = 0; m < kMovesPerRun && lab.level().gameStatus() == GameState::Playing; ++m) {
        const std::vector<ScenarioSwap> legal = lab.LegalSwaps();
        if (legal.empty()) break;  // the move search reshuffles such a board; tested on its own
        const ScenarioSwap s = legal[pick() % legal.size()];
        const std::string move = where + ", move " + std::to_string(m) + " (" +
                                 std::to_string(s.col) + ", " + std::to_string(s.row) + ") " +
                                 SwapDirName(s.dir);
        const std::string before = DrawBoard(lab.level().board);
        if (!lab.PlaySwap(s)) failures.push_back(move + ": a legal swap was refused\n" + before);
        ++moves;
        const GameState state = lab.level().gameStatus();
        if (state != GameState::Playing && state != GameState::RegenLevel) break;  // won or lost
        if (std::string broken = CheckQuietBoard(lab.level().cascade); !broken.empty()) {
            failures.push_back(move + ", from\n" + before + broken);
            break;
        }
    }
    for (const char* line : {"Removed a stray item", "Cascade stopped", "recolouring rounds"})
        if (lab.platform().world.log.Contains(line))
            failures.push_back(where + ": logged \"" + line + "\"");
    return moves;
}

}  // namespace

TEST(Soak, RandomLegalMovesKeepTheBoardSound) {
    const std::vector<LevelFile> levels = ShippedLevels();
    if (levels.empty()) GTEST_SKIP() << "no levels in data/Levels yet";
    std::atomic<size_t> next{0};
    std::atomic<int> moves{0};
    std::mutex lock;
    std::vector<std::string> failures;
    auto worker = [&] {
        const size_t runs = levels.size() * std::size(kSeeds);
        for (size_t i = next++; i < runs; i = next++) {
            std::vector<std::string> mine;
            moves += Soak(levels[i / std::size(kSeeds)], kSeeds[i % std::size(kSeeds)], mine);
            std::lock_guard<std::mutex> g(lock);
            failures.insert(failures.end(), mine.begin(), mine.end());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
    EXPECT_GT(moves.load(), 0);
}

}  // namespace vo::test
