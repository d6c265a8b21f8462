// The velvet-sim command: bad input gets one line and exit 2; a run writes its results and its
// curve; four shard processes joined by merge give what one unsharded process gives; check
// passes a level inside its band and fails one outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "SimFixture.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/SimCli.h"
#include "sim/SimReport.h"

namespace vo::test {

using namespace vo::sim;

namespace {

const std::string kData = std::string(VO_SOURCE_DIR) + "/data";

TEST(SimCommand, BadInputGetsOneLineAndExitTwo) {
    TempFolder dir;
    const std::string level = dir.Write("level.txt", SmallLevelText());
    const std::string broken = dir.Write("broken.txt", "MODE 9\n");
    const std::string notJson = dir.Write("shard.json", "{ not json");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"run"},
        {"run", "999", "--data", kData},
        {"run", "0", "--data", kData},
        {"run", "5-3", "--data", kData},
        {"run", "1-x", "--data", kData},
        {"run", "no/such/file.txt"},
        {"run", broken},
        {"run", level, "--runs", "0"},
        {"run", level, "--runs", "abc"},
        {"run", level, "--runs", "-5"},
        {"run", level, "--threads", "many"},
        {"run", level, "--seed", "x1"},
        {"run", level, "--bot", "smart"},
        {"run", level, "--shard", "5/4"},
        {"run", level, "--shard", "4/4"},
        {"run", level, "--shard", "1"},
        {"run", level, "--shard", "0/0"},
        {"run", level, "--step", "0.5"},
        {"run", level, "--step", "0"},
        {"run", level, "--skill", "0.5"},
        {"run", level, "--bot", "player", "--skill", "1.5"},
        {"run", level, "--bot", "player", "--skill", "-0.1"},
        {"merge", notJson},
        {"merge", dir.File("absent.json")},
        {"check", "--bands", notJson, "--data", kData},
    };
    for (const std::vector<std::string>& c : cases) {
        std::string shown;
        for (const std::string& a : c)
            shown += a + " ";
        const auto r = RunSim(c);
        EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << "\n" << r.err;
        EXPECT_EQ(r.err.rfind("velvet-sim: ", 0), 0u) << shown << "\n" << r.err;
    }
    EXPECT_EQ(RunSim({"--help"}).exitCode, 0);
}

TEST(SimCommand, ARunWritesItsResultsAndItsCurve) {
    TempFolder dir;
    const std::string level = dir.Write("level.txt", SmallLevelText());
    const auto r =
        RunSim({"run", level, "1", "--data", kData, "--runs", "2", "--threads", "2", "--json",
                dir.File("r.json"), "--svg", dir.File("r.svg"), "--record", dir.File("replays")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("win%"), std::string::npos) << r.out;
    const std::optional<std::string> json = ReadWholeFile(dir.File("r.json"));
    ASSERT_TRUE(json);
    BatchInfo info;
    std::vector<LevelStats> stats;
    std::string error;
    ASSERT_TRUE(ReadReport(*json, info, stats, error)) << error;
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].label, level);
    EXPECT_EQ(stats[1].label, "1");
    EXPECT_EQ(stats[1].Runs(), 2);
    const std::optional<std::string> svg = ReadWholeFile(dir.File("r.svg"));
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->rfind("<svg", 0), 0u);
    EXPECT_NE(svg->find("</svg>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("replays/level-1-run-1.replay")));
    // The player model's skill is part of the result; the other bots' results have none.
    EXPECT_LT(info.skill, 0);
#ifndef __EMSCRIPTEN__  // its planning starts threads from the batch's workers: see PlayerModel
    ASSERT_EQ(RunSim({"run", level, "--runs", "1", "--bot", "player", "--skill", "0.25", "--json",
                      dir.File("p.json")})
                  .exitCode,
              0);
    ASSERT_TRUE(ReadReport(ReadWholeFile(dir.File("p.json")).value_or(""), info, stats, error))
        << error;
    EXPECT_EQ(info.bot, "player");
    EXPECT_DOUBLE_EQ(info.skill, 0.25);
#endif
    // The file's replays carry its name and a mark of its path.
    int ofFile = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.File("replays")))
        ofFile += e.path().filename().string().rfind("level-level-", 0) == 0;
    EXPECT_EQ(ofFile, 2);
}

// How a started velvet-sim ended: its exit code, or -1 when it did not exit by itself. The
// limit is far beyond what a shard takes, even under an emulator.
int Finish(StartedProgram& p) {
    return FinishProgram(p, 600).exitCode;
}

TEST(SimCommand, FourShardProcessesMergeToTheUnshardedRun) {
    TempFolder dir;
    const std::string exe = std::string(VO_BINARY_DIR) + "/velvet-sim";
    const std::string moves = dir.Write("moves.txt", SmallLevelText());
    const std::string timed = dir.Write("timed.txt", SmallLevelText("LIMIT 1/6"));
    auto args = [&](const std::string& json, const std::string& shard) {
        return std::vector<std::string>{"run",       moves,    timed,    "--runs", "3",
                                        "--threads", "1",      "--seed", "9",      "--shard",
                                        shard,       "--json", json};
    };
    std::vector<StartedProgram> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(StartProgram(
            exe, args(dir.File("part" + std::to_string(i) + ".json"), std::to_string(i) + "/4")));
        ASSERT_GE(parts.back().pid, 0) << parts.back().run.err;
    }
    StartedProgram whole = StartProgram(exe, args(dir.File("whole.json"), "0/1"));
    ASSERT_GE(whole.pid, 0) << whole.run.err;
    for (StartedProgram& p : parts)
        EXPECT_EQ(Finish(p), 0);
    EXPECT_EQ(Finish(whole), 0);

    StartedProgram merge =
        StartProgram(exe, {"merge", dir.File("part0.json"), dir.File("part1.json"),
                           dir.File("part2.json"), dir.File("part3.json"), "--json",
                           dir.File("merged.json"), "--svg", dir.File("merged.svg")});
    ASSERT_EQ(Finish(merge), 0);

    auto comparable = [](const std::string& file) {
        BatchInfo info;
        std::vector<LevelStats> stats;
        std::string error;
        const std::optional<std::string> text = ReadWholeFile(file);
        EXPECT_TRUE(text && ReadReport(*text, info, stats, error)) << file << ": " << error;
        return ReportJson(info, stats, false);
    };
    const std::string one = comparable(dir.File("whole.json"));
    EXPECT_NE(one.find("\"records\""), std::string::npos);
    EXPECT_EQ(comparable(dir.File("merged.json")), one);
    EXPECT_TRUE(std::filesystem::exists(dir.File("merged.svg")));

    // A shard given twice is refused, not counted twice.
    StartedProgram twice =
        StartProgram(exe, {"merge", dir.File("part0.json"), dir.File("part0.json")});
    EXPECT_EQ(Finish(twice), 2);
}

TEST(SimCommand, CheckComparesFreshRunsWithTheBands) {
    TempFolder dir;
    // Level 1 is won by the greedy bot: a band at the top holds it, one at the bottom does not.
    const std::string good = dir.Write(
        "good.json", R"({"bot": "greedy", "levels": [{"level": 1, "winRate": [0.8, 1.0]}]})");
    const std::string bad = dir.Write(
        "bad.json", R"({"bot": "greedy", "levels": [{"level": 1, "winRate": [0.0, 0.05]}]})");
    auto r = RunSim({"check", "--bands", good, "--data", kData, "--runs", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("1 of 1 levels inside"), std::string::npos) << r.out;
    r = RunSim({"check", "--bands", bad, "--data", kData, "--runs", "2"});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("OUTSIDE"), std::string::npos) << r.out;
    // Two wins of two: the interval (34-100%) reaches into a band of 20-70%, the rate does not.
    const std::string touching = dir.Write(
        "touching.json", R"({"bot": "greedy", "levels": [{"level": 1, "winRate": [0.2, 0.7]}]})");
    r = RunSim({"check", "--bands", touching, "--data", kData, "--runs", "2"});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("OUTSIDE"), std::string::npos) << r.out;
}

// A report from a result and one that measures the levels itself say the same; the page needs
// nothing from elsewhere; the runs' goal progress goes through the JSON, and a result written
// before it was kept still reads.
TEST(SimCommand, ReportOnAResultOrOnFreshRuns) {
    TempFolder dir;
    // Ten moves on a score level of 6 x 6: mostly lost, many of them close.
    const std::string level = dir.Write("level.txt", SmallLevelText("LIMIT 0/10"));
    auto r = RunSim({"run", level, "--runs", "6", "--threads", "2", "--json", dir.File("r.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunSim({"report", "--from", dir.File("r.json"), "--html", dir.File("r.html"), "--text",
                dir.File("r.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto fresh = RunSim({"report", level, "--runs", "6", "--threads", "2"});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_EQ(fresh.out, r.out);
    EXPECT_EQ(ReadWholeFile(dir.File("r.txt")), r.out);
    EXPECT_NE(r.out.find("score       10 moves  200/400/600"), std::string::npos) << r.out;
    const std::string html = ReadWholeFile(dir.File("r.html")).value_or("");
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("Tries to pass"), std::string::npos);
    for (const char* outside : {"src=", "href=\"http", "<script", "<link", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;

    BatchInfo info;
    std::vector<LevelStats> stats;
    std::string error;
    const std::string json = ReadWholeFile(dir.File("r.json")).value_or("");
    ASSERT_TRUE(ReadReport(json, info, stats, error)) << error;
    for (const RunRecord& rec : stats[0].records) {
        EXPECT_GE(rec.goalProgress, 0);
        EXPECT_EQ(rec.goalProgress == 1000, rec.won || rec.score >= 200) << rec.score;
    }
    nlohmann::json old = nlohmann::json::parse(json);
    old["levels"][0].erase("goalProgress");
    ASSERT_TRUE(ReadReport(old.dump(), info, stats, error)) << error;
    EXPECT_EQ(stats[0].records[0].goalProgress, -1);
    old["levels"][0]["goalProgress"] = {5};
    EXPECT_FALSE(ReadReport(old.dump(), info, stats, error));

    r = RunSim({"report", level, "--from", dir.File("r.json")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("not both"), std::string::npos) << r.err;

#ifndef __EMSCRIPTEN__  // the player model's planning starts threads from the batch's workers
    // A timed level is played by the player model too, which the bot's own batch is not.
    const std::string timed = dir.Write("timed.txt", SmallLevelText("LIMIT 1/12"));
    r = RunSim({"report", timed, "--runs", "4", "--threads", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("played 40 times by the player model"), std::string::npos) << r.out;
    r = RunSim({"report", timed, "--runs", "2", "--threads", "2", "--bot", "player"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("by the player model too"), std::string::npos) << r.out;
#endif
}

}  // namespace

namespace {

// Every shipped level has a band, so `velvet-sim check` (which checks the levels with a band)
// leaves none out. The bands are the player model's, and no level tuned to it (those after the
// sixtieth) is aimed or measured under a tenth. The first sixty keep the limits they were given
// for the greedy bot, and their timed ones are won by a person's pace hardly ever: their bands
// say so rather than hide it.
TEST(SimBands, EveryShippedLevelHasABandAndEveryBandKeepsItWinnable) {
    std::ifstream in(std::string(VO_SOURCE_DIR) + "/data/difficulty.json");
    const nlohmann::json bands = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(bands.is_discarded());
    EXPECT_EQ(bands.value("bot", ""), "player");
    EXPECT_DOUBLE_EQ(bands.value("skill", 0.0), 0.5);
    std::set<int> banded;
    for (const nlohmann::json& b : bands.at("levels")) {
        const int n = b.at("level").get<int>();
        banded.insert(n);
        if (n <= 60) continue;
        EXPECT_GE(b.at("target").get<double>(), 0.1) << "level " << n;
        EXPECT_GE(b.at("measured").get<double>(), 0.1) << "level " << n;
    }
    int shipped = 0;
    while (std::filesystem::exists(std::string(VO_SOURCE_DIR) + "/data/Levels/" +
                                   std::to_string(shipped + 1) + ".txt"))
        ++shipped;
    ASSERT_GE(shipped, 200);
    for (int n = 1; n <= shipped; ++n)
        EXPECT_TRUE(banded.count(n)) << "level " << n << " has no band";
}

}  // namespace

}  // namespace vo::test
