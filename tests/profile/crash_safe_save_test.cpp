// The saved progress survives the game being killed at any moment of a save, and a save that
// cannot be written (full disk, read-only folder) is reported once while play goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/FilePrefsBackend.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/InitScript.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

class TempDir {
  public:
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "vo-crash-XXXXXX").string();
        if (mkdtemp(templ.data()) != nullptr) path = templ;
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A run of the game whose preference store is the real file in `folder`.
struct FileDevice {
    explicit FileDevice(const fs::path& folder)
        : backend(std::make_shared<FilePrefsBackend>(folder)) {
        claimed = backend->Claim();  // as the game does: the folder is this run's to write
        hp.world.prefs.Attach(backend);
        profile = hp.world.CreateObject("InitScript")->AddComponent<InitScript>();
    }
    HeadlessPlatform hp;
    std::shared_ptr<FilePrefsBackend> backend;
    bool claimed = false;
    InitScript* profile = nullptr;
};

// What the child tells the parent through memory they share: the coins of the save in flight.
struct SaveProgress {
    std::atomic<int> started{0};   // number of the save under way
    std::atomic<int> finished{0};  // number of the last save that returned
    std::atomic<int> coinsBefore{0}, coinsAfter{0};
};

PrefMap LoadFile(const fs::path& folder, std::string& problem) {
    FilePrefsBackend reader(folder);
    return reader.Load(problem);
}

int IntOf(const PrefMap& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int>(it->second)) return -1;
    return std::get<int>(it->second);
}

}  // namespace

TEST(CrashSafeSaveTest, AKillAtAnyMomentLeavesTheStateBeforeOrAfterTheLastSave) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    auto* shared = static_cast<SaveProgress*>(mmap(
        nullptr, sizeof(SaveProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);

    std::mt19937 rng(20261223);
    constexpr int kKills = 150;
    PrefMap reference;  // everything but the coins stays as the first launch wrote it
    int lastCoins = -1, savesSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        new (shared) SaveProgress{};
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child: the game earning coins as fast as it can; every change saves at once.
            FileDevice game(dir.path);
            for (int n = 1;; ++n) {
                const int add = n % 7 + 1;
                shared->coinsBefore = InitScript::Coins;
                shared->coinsAfter = InitScript::Coins + add;
                shared->started = n;
                game.profile->AddCoins(add);
                shared->finished = n;
            }
        }
        // Let a few saves through, then kill at a random moment within the next ones.
        const int warmup = 1 + static_cast<int>(rng() % 4);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (shared->finished < warmup && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have been killed, status " << status;
        ASSERT_GE(shared->finished.load(), warmup) << "the child never got going";

        const int started = shared->started, finished = shared->finished;
        std::string problem;
        const PrefMap values = LoadFile(dir.path, problem);
        ASSERT_EQ(problem, "") << "after kill " << kill << " the file could not be used";
        const int coins = IntOf(values, "Coins");
        if (started == finished) {
            EXPECT_EQ(coins, shared->coinsAfter.load())
                << "kill " << kill << ": the last save is lost";
        } else {
            EXPECT_TRUE(coins == shared->coinsBefore || coins == shared->coinsAfter)
                << "kill " << kill << ": " << coins << " is neither " << shared->coinsBefore
                << " nor " << shared->coinsAfter;
        }
        EXPECT_GE(coins, lastCoins) << "coins once saved never go back";
        lastCoins = coins;
        savesSeen += finished;

        PrefMap rest = values;
        rest.erase("Coins");
        if (kill == 0) reference = rest;
        EXPECT_EQ(rest, reference) << "kill " << kill << ": keys other than the coins changed";
        if (HasFailure()) break;
    }
    munmap(shared, sizeof(SaveProgress));
    EXPECT_GT(savesSeen, kKills) << "the kills should land among many saves";
    // Each start tidies away what the kill before it left half written.
    int temporaries = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        const std::string name = e.path().filename().string();
        const bool temporary = name.rfind(".prefs.json.tmp-", 0) == 0;
        temporaries += temporary ? 1 : 0;
        EXPECT_TRUE(name == "prefs.json" || temporary) << "nothing but the file: " << name;
    }
    EXPECT_LE(temporaries, 1) << "at most the half-written temporary of the last kill";
}

// Ways a save can fail on a player's device, each made real on the file back end.
struct Obstacle {
    const char* name;
    std::function<bool(const fs::path&)> block;  // false: this machine cannot make it
    std::function<void(const fs::path&)> clear;
    const char* reason;  // part of the message
};

class SaveObstacleTest : public ::testing::TestWithParam<Obstacle> {};

TEST_P(SaveObstacleTest, IsReportedOnceAndPlayGoesOnWithTheProgressInMemory) {
    const Obstacle& obstacle = GetParam();
    TempDir dir;
    FileDevice game(dir.path);
    game.profile->AddCoins(10);
    std::string problem;
    const int savedCoins = IntOf(LoadFile(dir.path, problem), "Coins");
    ASSERT_EQ(savedCoins, InitScript::Coins);

    if (!obstacle.block(dir.path)) GTEST_SKIP() << "this machine cannot make a " << obstacle.name;
    game.hp.world.log.Clear();
    game.profile->AddCoins(5);
    obstacle.block(dir.path);  // some obstacles are cleared by the failed save's tidying up
    game.profile->SpendLife(1);
    obstacle.block(dir.path);
    game.profile->SaveLevelStarsCount(2, 3);
    game.hp.Advance(1.0);  // the game goes on running frames

    const auto& lines = game.hp.world.log.Lines();
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("could not be saved") != std::string::npos;
    });
    EXPECT_EQ(said, 1) << "one message for one cause, not one per change";
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("could not be saved") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->find(obstacle.reason), std::string::npos) << *line;
    EXPECT_NE(line->find("kept in memory"), std::string::npos) << *line;
    EXPECT_EQ(InitScript::Coins, savedCoins + 5) << "the progress lives on in memory";
    EXPECT_EQ(game.hp.world.prefs.GetInt("Level.002.StarsCount"), 3);
    EXPECT_EQ(IntOf(LoadFile(dir.path, problem), "Coins"), savedCoins) << "the old save is whole";

    // Once the disk has room again, the next change writes everything kept in memory.
    obstacle.clear(dir.path);
    game.profile->AddCoins(1);
    const PrefMap after = LoadFile(dir.path, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(IntOf(after, "Coins"), savedCoins + 6);
    EXPECT_EQ(IntOf(after, "Level.002.StarsCount"), 3);
    EXPECT_EQ(IntOf(after, "Lifes"), InitScript::lifes());
}

// No save can grow a file past a few bytes; false where that cannot be made.
bool FillTheDisk(const fs::path&) {
#ifdef __EMSCRIPTEN__
    return false;  // the browser build's file system in memory takes no size limit
#else
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails, as on a full disk
    const rlimit tiny{16, RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveObstacleTest,
    ::testing::Values(
        // The disk fills up: no save can grow a file past a few bytes.
        Obstacle{"full disk", FillTheDisk,
                 [](const fs::path&) {
                     const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                     ::setrlimit(RLIMIT_FSIZE, &none);
                 },
                 "File too large"},
        Obstacle{"read-only folder",
                 [](const fs::path& d) {
                     fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
                     return ::access(d.c_str(), W_OK) != 0;  // root writes anyway
                 },
                 [](const fs::path& d) { fs::permissions(d, fs::perms::owner_all); },
                 "Permission denied"}),
    [](const ::testing::TestParamInfo<Obstacle>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace vo::test
