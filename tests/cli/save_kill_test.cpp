// The real game, killed with SIGKILL while it plays on its own and saves, again and again on the
// same saved progress: every start after a kill must find the last save whole, with every star,
// score and coin it held. A third of the kills land right after a save has begun (the temporary
// file appears in the folder); the others at a random moment of the first second and a half,
// which covers the start-up saves and the frames around them.
//
// The second test kills the game on the won window, at the save of the win and a moment after:
// the win's stars, best score and coins are all in the save, whatever the signal.
//
// VO_KILLS sets the number of kills (50 by default, as CI runs it); VO_KILL_GAME another game
// binary (the release build for long runs); scripts/kill-test.sh runs a thousand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// What a kill must never take away: coins, and the stars and best score of every level.
using Progress = std::map<std::string, int>;

std::string Slurp(const fs::path& path) {
    return vo::ReadWholeFile(path).value_or("");
}

// The progress in a save, or none when the text is not a whole save.
std::optional<Progress> ProgressOf(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || doc.value("format", "") != "velvet-orchard-prefs")
        return std::nullopt;
    const auto ints = doc.find("int");
    if (ints == doc.end() || !ints->is_object()) return std::nullopt;
    Progress p;
    for (const auto& [key, value] : ints->items())
        if ((key == "Coins" || key.rfind("Level.", 0) == 0 || key.rfind("Score", 0) == 0) &&
            value.is_number_integer())
            p[key] = value.get<int>();
    return p;
}

std::string Describe(const Progress& p) {
    std::string s;
    for (const auto& [k, v] : p)
        s += k + "=" + std::to_string(v) + " ";
    return s;
}

// A profile well into the game: 205 coins, stars and scores on the first twenty levels.
std::string RichSave() {
    nlohmann::json ints = {{"Lauched", 1}, {"Coins", 205},     {"Lifes", 5},     {"Music", 0},
                           {"Sound", 0},   {"LastUnlock", 21}, {"OpenLevel", 21}};
    for (int level = 1; level <= 20; ++level) {
        char key[32];
        std::snprintf(key, sizeof key, "Level.%03d.StarsCount", level);
        ints[key] = 1 + level % 3;
        ints["Score" + std::to_string(level)] = 1000 + 137 * level;
    }
    nlohmann::json doc = {{"format", "velvet-orchard-prefs"},
                          {"version", 1},
                          {"int", ints},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    return doc.dump(1) + "\n";
}

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return *end == '\0' && n > 0 && n < 1'000'000'000 ? static_cast<int>(n) : fallback;
}

// A save's temporary file: a fresh name for each save, beside prefs.json.
bool IsTemporary(const std::string& name) {
    return name.rfind(".prefs.json.tmp-", 0) == 0;
}

bool HasTemporary(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporary(it->path().filename().string())) return true;
    return false;
}

// Events of the save folder: the temporary file appearing (a save begins) and the rename over
// prefs.json (a save is complete).
struct FolderWatch {
    explicit FolderWatch(const fs::path& folder) {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0) inotify_add_watch(fd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~FolderWatch() {
        if (fd >= 0) ::close(fd);
    }
    // Waits up to `ms` for events; counts what happened.
    void Poll(int ms, int& begun, int& done) const {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) return;
            for (char* at = buf; at < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                const std::string name = e->len ? e->name : "";
                if ((e->mask & IN_CREATE) && IsTemporary(name)) ++begun;
                if ((e->mask & IN_MOVED_TO) && name == "prefs.json") ++done;
                at += sizeof(inotify_event) + e->len;
            }
        }
    }
    int fd = -1;
};

}  // namespace

TEST(KillTest, EveryStartAfterASigkillFindsTheLastSaveWhole) {
    const std::string game = std::getenv("VO_KILL_GAME") && *std::getenv("VO_KILL_GAME")
                                 ? std::getenv("VO_KILL_GAME")
                                 : std::string(VO_BINARY_DIR) + "/velvet-orchard";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";
    const int kills = EnvInt("VO_KILLS", 50);
    const int maxDelayMs = EnvInt("VO_KILL_MAX_MS", 1500);

    std::string templ = (fs::temp_directory_path() / "vo-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const fs::path root = templ, saves = root / "prefs";
    fs::create_directories(saves);
    const fs::path file = saves / "prefs.json";
    std::ofstream(file, std::ios::binary) << RichSave();
    std::string lastSave = Slurp(file);
    Progress kept = *ProgressOf(lastSave);

    std::mt19937 random(static_cast<unsigned>(EnvInt("VO_KILL_SEED", 2026)));
    int midSave = 0, afterSaveBegan = 0, savesSeen = 0, changed = 0;
    const auto started = Clock::now();
    for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) {
        FolderWatch watch(saves);
        ASSERT_GE(watch.fd, 0) << "inotify is not available";
        const fs::path log = root / "game.log";
        const int level = 1 + kill % 3;
        const pid_t child = fork();
        if (child == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int in = ::open("/dev/null", O_RDONLY);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            const std::string prefs = saves.string(), shot = (root / "shot.png").string(),
                              lvl = std::to_string(level);
            ::execl(game.c_str(), game.c_str(), "--prefs", prefs.c_str(), "--level", lvl.c_str(),
                    "--autoplay", "--offline", "--screenshot", shot.c_str(), "--frames",
                    "100000000", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
        // However the test leaves this round, the game does not outlive it.
        struct Reaper {
            pid_t pid;
            ~Reaper() {
                if (pid <= 0) return;
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        } reaper{child};

        // A third: right after the first or the second save of this run has begun (every start
        // makes at least two: the level shortcut and the life it spends).
        const bool onSave = kill % 3 == 0;
        const int saveToHit = 1 + static_cast<int>(random() % 2);
        const auto deadline =
            Clock::now() + std::chrono::milliseconds(onSave ? 8000 : random() % (maxDelayMs + 1));
        int begun = 0, done = 0;
        bool firstChecked = false;
        while (Clock::now() < deadline) {
            const int before = done;
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count());
            watch.Poll(std::max(0, std::min(left, 50)), begun, done);
            if (done != before) {
                // A save is complete: the start before it loaded the progress, and kept all of it.
                const std::string text = Slurp(file);
                const std::optional<Progress> now = ProgressOf(text);
                // A rename is atomic: what is read is one whole save, this one or a later one.
                ASSERT_TRUE(now.has_value()) << "kill " << kill << ": " << text;
                lastSave = text;
                if (!firstChecked) {
                    firstChecked = true;
                    for (const auto& [key, value] : kept) {
                        const auto it = now->find(key);
                        ASSERT_TRUE(it != now->end()) << "kill " << kill << ": " << key << " lost";
                        if (key == "Coins")
                            EXPECT_EQ(it->second, value) << "kill " << kill << ": coins changed";
                        else
                            EXPECT_GE(it->second, value)
                                << "kill " << kill << ": " << key << " fell";
                    }
                }
                if (*now != kept) ++changed;
                kept = *now;
            }
            if (onSave && begun >= saveToHit) break;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        reaper.pid = 0;
        if (onSave && begun >= saveToHit) ++afterSaveBegan;
        if (HasTemporary(saves)) ++midSave;  // its rename had not happened
        // Saves that completed between the last look and the kill.
        int more = 0;
        watch.Poll(0, begun, more);
        if (more > 0) {
            lastSave = Slurp(file);
            if (auto now = ProgressOf(lastSave)) kept = *now;
        }
        savesSeen += done + more;

        const std::string said = Slurp(log);
        EXPECT_EQ(said.find("could not be used"), std::string::npos)
            << "kill " << kill << ": the start found a damaged save:\n"
            << said;
        EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
        ASSERT_FALSE(WIFEXITED(status)) << "kill " << kill << ": the game ended by itself:\n"
                                        << said;
        // The save on disk is exactly the last one that completed.
        const std::string onDisk = Slurp(file);
        ASSERT_TRUE(ProgressOf(onDisk).has_value()) << "kill " << kill << ": " << onDisk;
        EXPECT_EQ(onDisk, lastSave) << "kill " << kill;
        EXPECT_EQ(*ProgressOf(onDisk), kept) << "kill " << kill << ": " << Describe(kept);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf(
        "%d kills in %.1f s: %d right after a save began, %d with a save under way (its "
        "temporary file left), %d saves completed, %d of them changed the progress\n",
        kills, seconds, afterSaveBegan, midSave, savesSeen, changed);
    std::error_code ec;
    fs::remove_all(root, ec);
}

struct WonWindowKill {
    const char* name;
    int signal;
    int afterWinMs;  // how long after the win's save the signal comes
};

class KillOnTheWonWindow : public ::testing::TestWithParam<WonWindowKill> {};

TEST_P(KillOnTheWonWindow, KeepsTheStarsTheScoreAndTheCoinsOfTheWin) {
    const WonWindowKill& k = GetParam();
    const std::string game = std::getenv("VO_KILL_GAME") && *std::getenv("VO_KILL_GAME")
                                 ? std::getenv("VO_KILL_GAME")
                                 : std::string(VO_BINARY_DIR) + "/velvet-orchard";
    if (!fs::exists(game)) GTEST_SKIP() << game << " is not built";
    std::string templ = (fs::temp_directory_path() / "vo-won-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const fs::path root = templ, saves = root / "prefs", file = saves / "prefs.json";
    fs::create_directories(saves);
    std::ofstream(file) << R"({"format": "velvet-orchard-prefs", "version": 1,
        "int": {"Lauched": 1, "Coins": 100, "Lifes": 5, "Music": 0, "Sound": 0},
        "float": {}, "string": {}})";
    const fs::path log = root / "game.log";
    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        const std::string prefs = saves.string(), shot = (root / "shot.png").string();
        ::execl(game.c_str(), game.c_str(), "--prefs", prefs.c_str(), "--level", "1", "--autoplay",
                "--offline", "--screenshot", shot.c_str(), "--frames", "100000000",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    auto won = [&] {
        const std::optional<Progress> p = ProgressOf(Slurp(file));
        return p && p->count("Level.001.StarsCount") && p->at("Level.001.StarsCount") > 0;
    };
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    while (!won() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool reached = won();
    if (reached) std::this_thread::sleep_for(std::chrono::milliseconds(k.afterWinMs));
    ::kill(child, reached ? k.signal : SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string said = Slurp(log);
    ASSERT_TRUE(reached) << "level 1 was not won within two minutes:\n" << said;

    const std::optional<Progress> after = ProgressOf(Slurp(file));
    ASSERT_TRUE(after.has_value()) << Slurp(file);
    EXPECT_GE(after->at("Level.001.StarsCount"), 1);
    EXPECT_GT(after->count("Score1") ? after->at("Score1") : 0, 0) << "the best score";
    EXPECT_EQ(after->at("Coins"), 110) << "the 10 coins of the win:\n" << said;
    if (k.signal == SIGKILL) {
        EXPECT_TRUE(WIFSIGNALED(status)) << said;
    } else {
        // Closing the terminal, or asking the game to stop, closes it as its window would.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << said;
    }
    EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
    std::error_code ec;
    fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Signals, KillOnTheWonWindow,
                         ::testing::Values(WonWindowKill{"KillAtTheWin", SIGKILL, 0},
                                           WonWindowKill{"KillOnTheWindow", SIGKILL, 1500},
                                           WonWindowKill{"HangUpAtTheWin", SIGHUP, 0},
                                           WonWindowKill{"HangUpOnTheWindow", SIGHUP, 1500},
                                           WonWindowKill{"TerminateOnTheWindow", SIGTERM, 1500},
                                           WonWindowKill{"InterruptOnTheWindow", SIGINT, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace vo::test
