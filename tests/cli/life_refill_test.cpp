// Lives that refill while the game is closed, in the game binary itself: a saved game left some
// time ago is started on the map, and what the map's countdown credited is in the save it leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "common/RunProgram.h"
#include "common/ZoneScope.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

// The moment `secondsAgo` seconds back, in the form the game saves it (UTC, zone written), or in
// the older local form without a zone that earlier builds saved.
std::string TimeAgo(long secondsAgo, bool localForm) {
    const std::time_t t = std::time(nullptr) - secondsAgo;
    std::tm tm{};
    localForm ? localtime_r(&t, &tm) : gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, localForm ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

struct Away {
    const char* name;
    int lives;
    float timer;  // seconds to the next life when the game was left
    long awaySeconds;
    int livesAfter;
    float timerAfterAtLeast, timerAfterAtMost;
    bool localForm = true;
    const char* zone = nullptr;  // the time zone of the machine, or the test's own
};

class LifeRefill : public ::testing::TestWithParam<Away> {};

TEST_P(LifeRefill, TheMapCreditsTheTimeAwayAndSavesIt) {
    const Away& a = GetParam();
    const std::string program = std::string(VO_BINARY_DIR) + "/velvet-orchard";
    if (!fs::exists(program)) GTEST_SKIP() << "the game is not built";
    std::string folder = (fs::temp_directory_path() / "vo-lives-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    ZoneScope zone(a.zone);
    {
        std::ofstream prefs(fs::path(folder) / "prefs.json");
        prefs
            << R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1, "Lifes": )"
            << a.lives << R"(, "Coins": 5}, "float": {"RestLifeTimer": )" << a.timer
            << R"(}, "string": {"DateOfExit": ")" << TimeAgo(a.awaySeconds, a.localForm)
            << R"("}})";
    }
    const ProgramRun run = RunProgram(
        program, {"--prefs", folder, "--screen", "game", "--frames", "20", "--screenshot",
                  (fs::path(folder) / "map.png").string(), "--save-progress"});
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

// One life every 960 s up to five: every whole period away is a life, the rest carries into the
// countdown. Moments are saved in UTC; the older local form still reads, in the zone it was
// written in.
INSTANTIATE_TEST_SUITE_P(Binary, LifeRefill,
                         ::testing::Values(Away{"3 lives, 2000 s away", 3, 0, 2000, 5, 0, 0},
                                           Away{"0 lives, 4 h away", 0, 300, 4 * 3600, 5, 0, 300},
                                           Away{"3 lives, 500 s to go, 1200 s away", 3, 500, 1200,
                                                4, 250, 260},
                                           Away{"saved in UTC, started at UTC+14 at once", 3, 500,
                                                0, 3, 490, 500, false, "Pacific/Kiritimati"},
                                           Away{"older local form, in its own zone of UTC+14", 3,
                                                500, 0, 3, 490, 500, true, "Pacific/Kiritimati"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

}  // namespace vo::test
