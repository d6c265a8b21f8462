// Lives that refill while the game is closed, in the game binary itself: a saved game left some
// time ago is started on the map, and what the map's countdown credited is in the save it leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "common/RunProgram.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

// The local time `secondsAgo` seconds back, in the form the game saves it.
std::string LocalTimeAgo(long secondsAgo) {
    const std::time_t t = std::time(nullptr) - secondsAgo;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

struct Away {
    const char* name;
    int lives;
    float timer;  // seconds to the next life when the game was left
    long awaySeconds;
    int livesAfter;
    float timerAfterAtLeast, timerAfterAtMost;
};

class LifeRefill : public ::testing::TestWithParam<Away> {};

TEST_P(LifeRefill, TheMapCreditsTheTimeAwayAndSavesIt) {
    const Away& a = GetParam();
    const std::string program = std::string(VO_BINARY_DIR) + "/velvet-orchard";
    if (!fs::exists(program)) GTEST_SKIP() << "the game is not built";
    std::string folder = (fs::temp_directory_path() / "vo-lives-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    {
        std::ofstream prefs(fs::path(folder) / "prefs.json");
        prefs
            << R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1, "Lifes": )"
            << a.lives << R"(, "Coins": 5}, "float": {"RestLifeTimer": )" << a.timer
            << R"(}, "string": {"DateOfExit": ")" << LocalTimeAgo(a.awaySeconds) << R"("}})";
    }
    const ProgramRun run =
        RunProgram(program, {"--prefs", folder, "--screen", "game", "--frames", "20",
                             "--screenshot", (fs::path(folder) / "map.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string text = vo::ReadWholeFile(fs::path(folder) / "prefs.json").value_or("");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"("Lifes": (-?\d+))"))) << text;
    EXPECT_EQ(std::stoi(m[1]), a.livesAfter) << a.name;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"("RestLifeTimer": ([-0-9.e+]+))"))) << text;
    const float timer = std::stof(m[1]);
    EXPECT_GE(timer, a.timerAfterAtLeast) << a.name;
    EXPECT_LE(timer, a.timerAfterAtMost) << a.name;
    fs::remove_all(folder);
}

// One life every 960 s up to five. The period's catch-up adds all the lives that are missing when
// the whole wait has passed, else one at most, and then starts a fresh period.
INSTANTIATE_TEST_SUITE_P(Binary, LifeRefill,
                         ::testing::Values(Away{"3 lives, 2000 s away", 3, 0, 2000, 5, 0, 0},
                                           Away{"0 lives, 4 h away", 0, 300, 4 * 3600, 5, 0, 300},
                                           Away{"3 lives, 500 s to go, 1200 s away", 3, 500, 1200,
                                                4, 955, 960}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

}  // namespace vo::test
