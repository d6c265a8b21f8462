// velvet-levels generate: a hundred generated levels pass the checker with nothing to say, are
// mirrored left to right, keep every open square on a line of three, and come out the same for
// the same seed; the obstacle list and the settings refuse what cannot be made; a tuned level
// still passes the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "common/RunProgram.h"
#include "common/TempFolder.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/LevelTool.h"

namespace vo::test {

using namespace vo::tools;

namespace {

int RunTool(std::vector<std::string> args, std::string* output = nullptr) {
    args.insert(args.begin(), "velvet-levels");
    const ProgramRun run = RunInProcess(args, tools::RunLevelTool);
    if (output) *output = run.out + run.err;
    return run.exitCode;
}

ObstacleMix Mix(const std::string& list) {
    std::string error;
    const std::optional<ObstacleMix> m = ParseObstacles(list, error);
    EXPECT_TRUE(m) << list << ": " << error;
    return m.value_or(ObstacleMix{});
}

// The squares an item can stand on, from the loaded cell codes.
struct Grid {
    LevelData d;
    bool Open(int c, int r) const {
        if (c < 0 || r < 0 || c >= d.maxCols || r >= d.maxRows) return false;
        const SquareBlocks& b = d.levelSquaresFile[static_cast<size_t>(r * d.maxCols + c)];
        return b.block != SquareTypes::NONE && b.obstacle != SquareTypes::SOLIDBLOCK &&
               b.obstacle != SquareTypes::UNDESTROYABLE && b.obstacle != SquareTypes::THRIVING;
    }
    int Run(int c, int r, int dc, int dr) const {
        int n = 1;
        for (int k = 1; Open(c + k * dc, r + k * dr); ++k)
            ++n;
        for (int k = 1; Open(c - k * dc, r - k * dr); ++k)
            ++n;
        return n;
    }
};

TEST(LevelGenerator, AHundredSeedsPassTheCheckerAndKeepTheirPromises) {
    const std::vector<std::pair<Target, std::string>> kinds = {
        {Target::SCORE, "solid:0.1,layer:0.2"},
        {Target::COLLECT, "cage:0.15,thriving:0.05"},
        {Target::INGREDIENT, "solid:0.1,cage:0.1"},
        {Target::BLOCKS, "layer2:0.3,layer:0.2,undestroyable:0.05,solid:0.05,cage:0.1"},
        {Target::BLOCKS, ""},
    };
    const std::vector<std::pair<int, int>> sizes = {{9, 9}, {7, 9}, {8, 8}, {5, 5}, {9, 11}};
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        GeneratorSettings s;
        s.goal = kinds[seed % kinds.size()].first;
        s.obstacles = Mix(kinds[seed % kinds.size()].second);
        std::tie(s.cols, s.rows) = sizes[(seed / kinds.size()) % sizes.size()];
        s.colours = 4 + static_cast<int>(seed % 3);
        const std::optional<GeneratedLevel> level = GenerateLevel(s, seed);
        ASSERT_TRUE(level) << "seed " << seed;
        const CheckResult check = CheckLevelText(level->text);
        EXPECT_TRUE(check.loaded) << level->text;
        for (const Finding& f : check.findings)
            ADD_FAILURE() << "seed " << seed << ": " << FormatFinding("generated", f) << "\n"
                          << level->text;

        Grid g;
        ASSERT_TRUE(ReadLevelData(level->text, g.d));
        EXPECT_EQ(g.d.target, s.goal);
        EXPECT_EQ(g.d.maxCols, s.cols);
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c) {
                const size_t at = static_cast<size_t>(r * s.cols + c);
                const size_t mirror = static_cast<size_t>(r * s.cols + s.cols - 1 - c);
                EXPECT_EQ(g.d.levelSquaresFile[at].block == SquareTypes::NONE,
                          g.d.levelSquaresFile[mirror].block == SquareTypes::NONE)
                    << "seed " << seed << " row " << r << " column " << c;
                if (g.Open(c, r)) {
                    EXPECT_TRUE(g.Run(c, r, 1, 0) >= 3 || g.Run(c, r, 0, 1) >= 3)
                        << "seed " << seed << " row " << r << " column " << c << "\n"
                        << level->text;
                }
            }
        if (s.goal == Target::INGREDIENT) {
            for (int c = 0; c < s.cols; ++c)
                EXPECT_TRUE(g.Open(c, s.rows - 1)) << "seed " << seed << "\n" << level->text;
        }
        EXPECT_EQ(GenerateLevel(s, seed).value_or(GeneratedLevel{}).text, level->text);
        EXPECT_NE(GenerateLevel(s, seed + 1000).value_or(GeneratedLevel{}).text, level->text);
    }
}

TEST(LevelGenerator, ObstacleListsAndSettingsItCannotMake) {
    const ObstacleMix m = Mix("cage:0.1,layer:0.3,layer2:0,thriving:0.05");
    EXPECT_DOUBLE_EQ(m.cage, 0.1);
    EXPECT_DOUBLE_EQ(m.layer, 0.3);
    EXPECT_DOUBLE_EQ(m.thriving, 0.05);
    for (const char* bad :
         {"cage", "cage:", "cage:x", "cage:1.5", "cage:-0.1", "moss:0.1", "cage:0.1,cage:0.2",
          "solid:0.2,undestroyable:0.2", "layer:0.6,layer2:0.6", "cage:0.1,"}) {
        std::string error;
        EXPECT_FALSE(ParseObstacles(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    GeneratorSettings s;
    s.goal = Target::COLLECT;
    s.obstacles = Mix("layer:0.2");
    EXPECT_NE(SettingsProblem(s).find("leave layer and layer2 out"), std::string::npos);
    s.goal = Target::INGREDIENT;
    s.obstacles = Mix("undestroyable:0.1");
    EXPECT_NE(SettingsProblem(s).find("undestroyable"), std::string::npos);
    s = {};
    s.cols = 10;
    EXPECT_NE(SettingsProblem(s), "");
    s = {};
    s.colours = 3;
    EXPECT_NE(SettingsProblem(s), "");
}

TEST(GenerateCommand, SameSeedSameFilesAndBadInputExitTwo) {
    TempFolder dir;
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    for (const std::string& out : {a, b})
        ASSERT_EQ(RunTool({"generate", "--goal", "collect", "--obstacles", "cage:0.1", "--seed",
                           "7", "--count", "3", "--no-tune", "--out", out}),
                  0);
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "/collect-7-" + std::to_string(k) + ".txt";
        const std::optional<std::string> first = ReadWholeFile(a + name);
        ASSERT_TRUE(first) << name;
        EXPECT_EQ(first, ReadWholeFile(b + name)) << name;
    }
    EXPECT_NE(ReadWholeFile(a + "/collect-7-1.txt"), ReadWholeFile(a + "/collect-7-2.txt"));
    std::string out;
    EXPECT_EQ(RunTool({"check", a}, &out), 0);
    EXPECT_NE(out.find("checked 3 files: 0 errors, 0 warnings"), std::string::npos) << out;

    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"generate", "--out", a},
             {"generate", "--goal", "bonus", "--out", a},
             {"generate", "--goal", "score"},
             {"generate", "--goal", "score", "--size", "9by9", "--out", a},
             {"generate", "--goal", "score", "--size", "12x9", "--out", a},
             {"generate", "--goal", "score", "--colours", "7", "--out", a},
             {"generate", "--goal", "collect", "--obstacles", "layer:0.2", "--out", a},
             {"generate", "--goal", "score", "--obstacles", "moss:0.2", "--out", a},
             {"generate", "--goal", "score", "--seed", "-1", "--out", a},
             {"generate", "--goal", "score", "--count", "0", "--out", a},
             {"generate", "--goal", "score", "--target", "2", "--out", a},
         })
        EXPECT_EQ(RunTool(bad, &out), 2) << bad[1] << " " << bad.back() << "\n" << out;
}

TEST(GenerateCommand, ATunedLevelStillPassesTheChecker) {
    TempFolder dir;
    std::string out;
    ASSERT_EQ(
        RunTool({"generate", "--goal", "collect", "--size", "5x6", "--colours", "4", "--seed", "3",
                 "--runs", "8", "--threads", "2", "--target", "0.5", "--out", dir.path().string()},
                &out),
        0)
        << out;
    EXPECT_NE(out.find("runs spent: "), std::string::npos) << out;
    EXPECT_EQ(RunTool({"check", dir.path().string()}, &out), 0);
    EXPECT_NE(out.find("checked 1 file: 0 errors, 0 warnings"), std::string::npos) << out;
}

}  // namespace

}  // namespace vo::test
