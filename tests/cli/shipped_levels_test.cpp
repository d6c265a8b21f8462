// Every shipped level through every program a designer runs on it, in whatever build the tests
// are built in (the sanitizer build in CI): velvet-levels show and check, and one run of
// velvet-sim recorded and played back through velvet-levels play. A fault that only a wide board,
// a time limit or an ingredient exit brings out shows up here rather than in a designer's hands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/RunProgram.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VO_SOURCE_DIR) / "data";

std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    for (int n = 1; fs::exists(kData / "Levels" / (std::to_string(n) + ".txt")); ++n)
        levels.push_back(n);
    return levels;
}

std::string Program(const char* name) {
    return std::string(VO_BINARY_DIR) + "/" + name;
}

::testing::AssertionResult Clean(const ProgramRun& run) {
    const std::string said = run.err + run.out;
    for (const char* crash : {"Sanitizer", "runtime error", "terminate called", "#0 0x"})
        if (said.find(crash) != std::string::npos)
            return ::testing::AssertionFailure() << "crashed:\n" << said;
    if (run.timedOut || run.signal != 0 || run.exitCode != 0)
        return ::testing::AssertionFailure()
               << "exit " << run.exitCode << ", signal " << run.signal << ":\n"
               << said;
    return ::testing::AssertionSuccess();
}

class EveryShippedLevel : public ::testing::TestWithParam<int> {
  protected:
    std::string File() const {
        return (kData / "Levels" / (std::to_string(GetParam()) + ".txt")).string();
    }
};

}  // namespace

TEST_P(EveryShippedLevel, show) {
    EXPECT_TRUE(Clean(RunProgram(Program("velvet-levels"), {"show", File()})));
}

TEST_P(EveryShippedLevel, check) {
    const ProgramRun run = RunProgram(Program("velvet-levels"), {"check", File()});
    EXPECT_TRUE(Clean(run));
    EXPECT_NE(run.out.find("checked 1 file: 0 errors"), std::string::npos) << run.out;
}

// One run of the simulator, recorded, then played back by the board lab, which checks that it
// ends as recorded.
TEST_P(EveryShippedLevel, play) {
    std::string templ = (fs::temp_directory_path() / "vo-level-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const fs::path dir = templ;
    const std::string level = std::to_string(GetParam());
    EXPECT_TRUE(Clean(
        RunProgram(Program("velvet-sim"), {"run", level, "--runs", "1", "--threads", "1",
                                           "--record", dir.string(), "--data", kData.string()})));
    std::vector<fs::path> replays;
    for (const auto& entry : fs::directory_iterator(dir))
        replays.push_back(entry.path());
    ASSERT_EQ(replays.size(), 1u);
    const ProgramRun run =
        RunProgram(Program("velvet-levels"),
                   {"play", "--replay", replays[0].string(), "--data", kData.string()});
    // Besides the sanitizer build's reports, the playback must end as the run was recorded.
    EXPECT_TRUE(Clean(run));
    EXPECT_NE(run.out.find("\"asRecorded\""), std::string::npos) << run.out;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, EveryShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace vo::test
