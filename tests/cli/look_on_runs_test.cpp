// Runs that only look on (a replay, a picture) play on a copy of the saved progress: the player's
// save is byte for byte what it was, whatever the run played. --save-progress, and --autoplay,
// keep what they play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/RunProgram.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

// A player at level 3: two levels won, 50 coins, 3 lives.
const char* const kPlayerAtLevel3 =
    R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1, "Coins": 50,
        "Lifes": 3, "LastUnlock": 3, "OpenLevel": 3, "Level.001.StarsCount": 2,
        "Level.002.StarsCount": 1, "Music": 0, "Sound": 0},
        "float": {}, "string": {}})";

struct LookOn {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the round's folder
    bool saves;
};

class LookOnRun : public ::testing::TestWithParam<LookOn> {};

}  // namespace

TEST_P(LookOnRun, LeavesTheSaveAsItWasUnlessToldToKeepIt) {
    const LookOn& c = GetParam();
    const std::string game = std::string(VO_BINARY_DIR) + "/velvet-orchard";
    const std::string sim = std::string(VO_BINARY_DIR) + "/velvet-sim";
    if (!fs::exists(game) || !fs::exists(sim)) GTEST_SKIP() << "the programs are not built";
    std::string templ = (fs::temp_directory_path() / "vo-look-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const fs::path root = templ, prefs = root / "prefs";
    fs::create_directories(prefs);
    std::ofstream(prefs / "prefs.json") << kPlayerAtLevel3;
    const std::string before = ReadWholeFile(prefs / "prefs.json").value_or("");
    // A win of level 1 recorded by the simulator, as a designer would hand it over.
    const ProgramRun record = RunProgram(sim, {"run", "1", "--runs", "1", "--seed", "11",
                                               "--threads", "1", "--record", root.string()});
    ASSERT_EQ(record.exitCode, 0) << record.err;

    std::vector<std::string> args{"--prefs", prefs.string(), "--offline"};
    for (const std::string& a : c.args)
        args.push_back(a.empty() || a[0] != '@' ? a : root.string() + a.substr(1));
    const ProgramRun run = RunProgram(game, args, 120);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string after = ReadWholeFile(prefs / "prefs.json").value_or("");
    if (c.saves) {
        EXPECT_NE(after, before) << "what the run played was not kept";
    } else {
        EXPECT_EQ(after, before) << run.err;
        EXPECT_NE(run.err.find("plays on a copy of the saved progress"), std::string::npos)
            << run.err;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LookOnRun,
    ::testing::Values(
        LookOn{
            "Replay",
            {"--replay", "@/level-1-run-0.replay", "--screenshot", "@/r.png", "--frames", "6000"},
            false},
        LookOn{"Screenshot", {"--level", "1", "--screenshot", "@/s.png", "--frames", "120"}, false},
        LookOn{"OpenWindow",
               {"--open", "MenuComplete", "--screenshot", "@/o.png", "--frames", "6000"},
               false},
        LookOn{"ReplayKept",
               {"--replay", "@/level-1-run-0.replay", "--screenshot", "@/k.png", "--frames", "6000",
                "--save-progress"},
               true},
        LookOn{"AutoplaySaves",
               {"--level", "1", "--autoplay", "--screenshot", "@/a.png", "--frames", "120"},
               true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vo::test
