// The simulator's results on the shipped levels stay what they were when the fixture was written,
// by the release build, with
//
//   velvet-sim run 1-60 --runs 20 --seed 2026 --json
//   tests/sim/fixtures/greedy-1-60-runs20-seed2026.json
//
// A change meant to make the game cheaper or tidier keeps every record and every figure; a change
// that alters outcomes on purpose (a rule mended) writes the file again with that command, in a
// commit of its own that says why. A run's seed depends only on its level and its index, so the
// levels are checked in parts that ctest runs side by side (tests/CMakeLists.txt). Replays recorded
// before such a change play back to the end they recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SimFixture.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/ReplayPlayback.h"
#include "sim/SimCli.h"

namespace vo::test {

using namespace vo::sim;

namespace {

using Json = nlohmann::json;

const std::string kFixtures = std::string(VO_SOURCE_DIR) + "/tests/sim/fixtures/";
const std::string kData = std::string(VO_SOURCE_DIR) + "/data";

// What a batch measured in seconds differs from one machine and one build to the next.
Json WithoutTiming(Json level) {
    level.erase("cpuSeconds");
    level.erase("runsPerSecond");
    return level;
}

std::string RecordText(const Json& r) {
    static const char* const kFields[] = {
        "run",   "won",       "stuck",      "stars", "score",
        "moves", "movesLeft", "reshuffles", "waves", "invariant failures"};
    std::string out;
    for (size_t i = 0; i < r.size() && i < std::size(kFields); ++i)
        out += std::string(i ? ", " : "") + kFields[i] + " " + r[i].dump();
    return out;
}

struct Part {
    int first, last;
};

class FixtureRecords : public ::testing::TestWithParam<Part> {};

TEST_P(FixtureRecords, AreTheFixturesRecords) {
    const Part part = GetParam();
    const std::optional<std::string> fixtureText =
        ReadWholeFile(kFixtures + "greedy-1-60-runs20-seed2026.json");
    ASSERT_TRUE(fixtureText);
    const Json fixture = Json::parse(*fixtureText);
    ASSERT_EQ(fixture.at("seed"), 2026);
    ASSERT_EQ(fixture.at("runsPerLevel"), 20);
    ASSERT_EQ(fixture.at("bot"), "greedy");

    TempFolder dir;
    const std::string levels = std::to_string(part.first) + "-" + std::to_string(part.last);
    const std::vector<std::string> args = {"run",    levels, "--runs",    "20",
                                           "--seed", "2026", "--threads", "1",
                                           "--data", kData,  "--json",    dir.File("now.json")};
    const ProgramRun run = RunSim(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<std::string> nowText = ReadWholeFile(dir.File("now.json"));
    ASSERT_TRUE(nowText);
    const Json now = Json::parse(*nowText);

    for (const Json& level : now.at("levels")) {
        const std::string label = level.at("level");
        const Json* was = nullptr;
        for (const Json& l : fixture.at("levels"))
            if (l.at("level") == label) was = &l;
        ASSERT_NE(was, nullptr) << "level " << label << " is not in the fixture";
        const Json& records = level.at("records");
        const Json& wasRecords = was->at("records");
        ASSERT_EQ(records.size(), wasRecords.size()) << "level " << label;
        int differ = 0;
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] != wasRecords[i] && ++differ <= 3) {
                ADD_FAILURE() << "level " << label << " now " << RecordText(records[i])
                              << "\n      was " << RecordText(wasRecords[i]);
            }
        EXPECT_EQ(differ, 0) << "records of level " << label << " differ from the fixture";
        if (differ == 0) {
            EXPECT_EQ(WithoutTiming(level), WithoutTiming(*was)) << "figures of level " << label;
        }
    }
}

// Six levels a part: about a tenth of the batch each.
std::vector<Part> Parts() {
    std::vector<Part> parts;
    for (int first = 1; first <= 60; first += 6)
        parts.push_back({first, first + 5});
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Levels, FixtureRecords, ::testing::ValuesIn(Parts()),
                         [](const ::testing::TestParamInfo<Part>& p) {
                             return "L" + std::to_string(p.param.first) + "to" +
                                    std::to_string(p.param.last);
                         });

// Recorded by velvet-sim --record before the engine was made cheaper: an ingredient level, a
// timed level, the 30-move score level, and a timed ingredient level clocked at 0.1 s a frame.
TEST(FixtureReplays, PlayBackToTheirRecordedEnd) {
    for (const char* name : {"level-10-run-0.replay", "level-13-run-0.replay",
                             "level-30-run-0.replay", "level-17-run-1-step0.1.replay"}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReplayFile(kFixtures + name, kData, out, err), 0) << name << "\n"
                                                                       << out.str() << err.str();
    }
}

// On these two the bot looks at a quiet board for frames without a move (a cascade's last pieces
// still landing) before it moves; a replay that lost those frames fed its moves early and ended
// elsewhere. Recorded through the simulator's own --record, played back as velvet-levels does.
TEST(RecordedReplays, PlayBackToTheEndTheyRecorded) {
    TempFolder dir;
    const std::vector<std::string> args = {
        "run",       "20", "25",     "--runs", "1",        "--seed",           "2026",
        "--threads", "2",  "--data", kData,    "--record", dir.File("replays")};
    const ProgramRun run = RunSim(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"level-20-run-0.replay", "level-25-run-0.replay"}) {
        const std::string file = dir.File("replays/" + std::string(name));
        std::string error;
        const std::optional<std::string> text = ReadWholeFile(file);
        ASSERT_TRUE(text) << name;
        const std::optional<Replay> replay = ReadReplay(*text, error);
        ASSERT_TRUE(replay) << error;
        EXPECT_TRUE(
            std::any_of(replay->waits.begin(), replay->waits.end(), [](int w) { return w > 0; }))
            << name << " no longer waits before a move, so it shows nothing here";
        std::ostringstream playOut, playErr;
        EXPECT_EQ(RunReplayFile(file, kData, playOut, playErr), 0)
            << name << "\n"
            << playOut.str() << playErr.str();
    }
}

}  // namespace

}  // namespace vo::test
