// The preference file: values survive a restart, a damaged file is set aside rather than lost, and
// a folder that cannot be written is reported instead of crashing or pretending to have saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FilePrefsBackend.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

class FilePrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "vo-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir = templ;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }
    static std::string Read(const fs::path& p) { return ReadWholeFile(p).value_or(""); }
    fs::path dir;
};

PrefMap Sample() {
    return {{"Lifes", 4},
            {"Gems", 120},
            {"Volume", 0.5f},
            {"DateOfExit", std::string("2026-06-01 12:00:00")}};
}

}  // namespace

TEST_F(FilePrefsTest, ValuesSurviveReopeningAndNoTemporaryFileIsLeft) {
    std::string problem;
    {
        FilePrefsBackend first(dir);
        EXPECT_TRUE(first.Load(problem).empty());
        EXPECT_EQ(problem, "") << "a first run has nothing to complain about";
        ASSERT_TRUE(first.Store(Sample(), problem)) << problem;
        PrefMap changed = Sample();
        changed["Gems"] = 95;
        ASSERT_TRUE(first.Store(changed, problem)) << problem;
    }
    FilePrefsBackend second(dir);
    PrefMap back = second.Load(problem);
    EXPECT_EQ(problem, "");
    PrefMap expected = Sample();
    expected["Gems"] = 95;
    EXPECT_EQ(back, expected);
    EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilePrefsTest, StoreCreatesAMissingFolder) {
    FilePrefsBackend prefs(dir / "nested" / "deeper");
    std::string problem;
    ASSERT_TRUE(prefs.Store(Sample(), problem)) << problem;
    EXPECT_EQ(FilePrefsBackend(dir / "nested" / "deeper").Load(problem), Sample());
}

// Damaged files of every kind: each is kept aside under a new name, reported, and defaults are
// used.
class DamagedFileTest : public FilePrefsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedFileTest, IsKeptAsideAndDefaultsAreUsed) {
    const std::string bytes = GetParam();
    WriteFile(bytes);
    FilePrefsBackend prefs(dir);
    std::string problem;
    EXPECT_TRUE(prefs.Load(problem).empty());
    EXPECT_NE(problem.find("could not be used"), std::string::npos) << problem;
    EXPECT_NE(problem.find("defaults"), std::string::npos) << problem;

    ASSERT_FALSE(prefs.setAside().empty());
    EXPECT_EQ(prefs.setAside().parent_path(), dir);
    EXPECT_EQ(prefs.setAside().filename().string().rfind("prefs.json.unreadable-", 0), 0u);
    EXPECT_NE(problem.find(prefs.setAside().filename().string()), std::string::npos) << problem;
    EXPECT_EQ(Read(prefs.setAside()), bytes) << "the bad file is kept byte for byte";
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));

    // The game can save again, and a second damaged file does not replace the first one kept.
    ASSERT_TRUE(prefs.Store(Sample(), problem)) << problem;
    const fs::path firstAside = prefs.setAside();
    WriteFile(bytes);
    problem.clear();
    EXPECT_TRUE(prefs.Load(problem).empty());
    EXPECT_NE(prefs.setAside(), firstAside);
    EXPECT_TRUE(fs::exists(firstAside));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        std::string(
            R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Gem)"),  // cut short
        std::string(""),                                                          // empty
        std::string("this is not a save at all"),                                 // garbage
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),                 // binary
        std::string(R"({"some": "other program's settings"})"),                   // foreign
        std::string(R"({"format": {"a": 1}, "int": {"Gems": 5}})")));  // found by fuzzing: threw

// Files that are ours but not as the game writes them: what can be read is used, and the file is
// kept aside before a save could replace it and lose the rest.
struct NotQuiteASave {
    const char* name;
    std::string bytes;
    PrefMap readable;
    const char* reason;
};

class NotQuiteASaveTest : public FilePrefsTest,
                          public ::testing::WithParamInterface<NotQuiteASave> {};

TEST_P(NotQuiteASaveTest, IsKeptAsideAndWhatCanBeReadIsUsed) {
    const NotQuiteASave& c = GetParam();
    WriteFile(c.bytes);
    FilePrefsBackend prefs(dir);
    std::string problem;
    EXPECT_EQ(prefs.Load(problem), c.readable);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    EXPECT_NE(problem.find("what could be read"), std::string::npos) << problem;
    ASSERT_FALSE(prefs.setAside().empty()) << problem;
    EXPECT_EQ(Read(prefs.setAside()), c.bytes);
    ASSERT_TRUE(prefs.Store(c.readable, problem)) << problem;
    EXPECT_EQ(Read(prefs.setAside()), c.bytes) << "the save did not touch the copy";
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotQuiteASaveTest,
    ::testing::Values(
        NotQuiteASave{"IntSectionIsAList",
                      R"({"format": "velvet-orchard-prefs", "version": 1, "int": [205],
                          "string": {"DateOfExit": "x"}})",
                      {{"DateOfExit", std::string("x")}},
                      "its \"int\" section is array, not an object"},
        NotQuiteASave{"ValueOfTheWrongType",
                      R"({"format": "velvet-orchard-prefs", "version": 1,
                          "int": {"Coins": 205, "Lifes": "3"}})",
                      {{"Coins", 205}},
                      "the value of \"Lifes\" in the \"int\" section is not a whole number"},
        NotQuiteASave{"UnknownVersion",
                      R"({"format": "velvet-orchard-prefs", "version": 2, "int": {"Coins": 205}})",
                      {{"Coins", 205}},
                      "its format version is 2, not 1"},
        NotQuiteASave{"UnknownSection",
                      R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Coins": 205},
                          "bool": {"Rated": true}})",
                      {{"Coins", 205}},
                      "unknown section \"bool\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a regular file of a save's size is read: a pipe with no writer, a device or a huge file is
// kept aside at once, and the game starts from the defaults.
TEST_F(FilePrefsTest, SpecialAndHugeFilesAreNotRead) {
    struct Case {
        const char* name;
        // False when this system cannot make such a file: WebAssembly under node makes a
        // plain empty file for a named pipe, which is no case of its own.
        bool (*make)(const fs::path& file);
        const char* reason;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0600) == 0 && fs::is_fifo(f); },
         "a named pipe"},
        {"zero",
         [](const fs::path& f) {
             fs::create_symlink("/dev/zero", f);
             return true;
         },
         "a device"},
        {"huge",
         [](const fs::path& f) {
             std::ofstream(f) << std::string(FilePrefsBackend::kMaxFileBytes + 1, ' ');
             return true;
         },
         "more than a save can be"},
    };
    for (const Case& c : cases) {
        const fs::path sub = dir / c.name;
        fs::create_directories(sub);
        if (!c.make(sub / "prefs.json")) {
            std::printf("(no %s can be made here: that case is not checked)\n", c.reason);
            continue;
        }
        FilePrefsBackend prefs(sub);
        std::string problem;
        EXPECT_TRUE(prefs.Load(problem).empty()) << c.name;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        EXPECT_FALSE(prefs.setAside().empty()) << problem;
        ASSERT_TRUE(prefs.Store(Sample(), problem)) << problem;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sub / "prefs.json"))) << c.name;
        EXPECT_EQ(FilePrefsBackend(sub).Load(problem), Sample()) << c.name;
    }
}

TEST_F(FilePrefsTest, UnwritableFolderReportsTheFailure) {
    // A folder path that is really a file: no save can happen, whoever runs the test.
    std::ofstream(dir / "blocker") << "x";
    FilePrefsBackend blocked(dir / "blocker");
    std::string problem;
    EXPECT_FALSE(blocked.Store(Sample(), problem));
    EXPECT_NE(problem.find((dir / "blocker").string()), std::string::npos) << problem;

    // A read-only folder keeps the previous save intact.
    FilePrefsBackend prefs(dir);
    ASSERT_TRUE(prefs.Store(Sample(), problem)) << problem;
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool chmodBites = ::access(dir.c_str(), W_OK) != 0;  // root writes anyway
    if (!chmodBites) GTEST_SKIP() << "running with rights that ignore a read-only folder";
    PrefMap changed = Sample();
    changed["Gems"] = 1;
    problem.clear();
    EXPECT_FALSE(prefs.Store(changed, problem));
    EXPECT_NE(problem.find("Permission denied"), std::string::npos) << problem;
    EXPECT_EQ(FilePrefsBackend(dir).Load(problem), Sample());
}

// Whatever someone put where a save's temporary file goes (the fixed name of older builds, or
// the fresh names a save would pick) is passed over: a save never writes through a link, never
// hangs on a pipe, never fails for it, and prefs.json stays a file of its own.
TEST_F(FilePrefsTest, ThingsPlantedAtTemporaryNamesAreNeverWrittenThrough) {
    struct Plant {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& victim);
    };
    const Plant plants[] = {
        {"link to a file",
         [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); }},
        {"link to a full disk",
         [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/full", at); }},
        {"dangling link",
         [](const fs::path& at, const fs::path& v) { fs::create_symlink(v.string() + "-no", at); }},
        {"named pipe", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
        {"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    };
    const fs::path victim = dir / "victim.txt";
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.name);
        const fs::path sub = dir / plant.name;
        fs::create_directories(sub);
        std::ofstream(victim) << "not yours";
        std::vector<fs::path> planted{sub / "prefs.json.tmp"};
        // The names the next saves of this program would pick, and the ones they fall back on.
        for (int n = 0; n < 512; ++n)
            for (const std::string tail : {"", "-1", "-2"})
                planted.push_back(sub / (".prefs.json.tmp-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(n) + tail));
        for (const fs::path& at : planted)
            plant.make(at, victim);
        FilePrefsBackend prefs(sub);
        std::string problem;
        for (int save = 0; save < 3; ++save)
            ASSERT_TRUE(prefs.Store(Sample(), problem)) << problem;
        EXPECT_EQ(Read(victim), "not yours");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sub / "prefs.json")));
        EXPECT_EQ(FilePrefsBackend(sub).Load(problem), Sample());
    }
}

// One writer a profile: a second program on a folder in use reads the progress and never writes
// it, so it cannot wipe what the first one saves after it started.
TEST_F(FilePrefsTest, ASecondProgramOnAProfileInUseNeverWritesIt) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's file system has no locks; its profile lives in IndexedDB";
#endif
    std::string problem;
    auto first = std::make_unique<FilePrefsBackend>(dir);
    ASSERT_TRUE(first->Claim());
    ASSERT_TRUE(first->Store(Sample(), problem)) << problem;

    FilePrefsBackend second(dir);
    EXPECT_FALSE(second.Claim()) << "the folder is in use";
    EXPECT_EQ(second.access(), FilePrefsBackend::Access::ReadOnly);
    EXPECT_EQ(second.Load(problem), Sample());
    PrefMap won = Sample();
    won["Level.001.StarsCount"] = 3;
    ASSERT_TRUE(first->Store(won, problem));  // the first game wins a level
    PrefMap stale = Sample();
    stale["Lifes"] = 1;
    EXPECT_TRUE(second.Store(stale, problem)) << "kept in memory, as it said at the start";
    EXPECT_EQ(FilePrefsBackend(dir).Load(problem), won) << "the win is still there";

    // A damaged file is the writer's to move aside, not a reader's.
    WriteFile("damaged");
    FilePrefsBackend third(dir, FilePrefsBackend::Access::ReadOnly);
    EXPECT_TRUE(third.Load(problem).empty());
    EXPECT_NE(problem.find("could not be used"), std::string::npos) << problem;
    EXPECT_EQ(Read(dir / "prefs.json"), "damaged");
    EXPECT_TRUE(third.setAside().empty());

    // Once the first program has gone, the next one writes again.
    FilePrefsBackend waiting(dir);
    EXPECT_FALSE(waiting.Claim());
    first.reset();
    FilePrefsBackend next(dir);
    EXPECT_TRUE(next.Claim());
    EXPECT_TRUE(next.Store(won, problem)) << problem;
    EXPECT_EQ(Read(dir / "prefs.json").find("damaged"), std::string::npos);
}

// A claimed writer tidies away the temporaries of saves that were killed half way; it removes
// links there, never what they point to.
TEST_F(FilePrefsTest, AWriterRemovesTheLeftoversOfKilledSaves) {
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "not yours";
    std::ofstream(dir / ".prefs.json.tmp-123-4") << "half a save";
    std::ofstream(dir / "prefs.json.tmp") << "half a save of an older build";
    fs::create_symlink(victim, dir / ".prefs.json.tmp-123-5");
    std::ofstream(dir / "notes.txt") << "the player's";
    std::string problem;
    {
        FilePrefsBackend reader(dir);  // not claimed: someone else may be saving right now
        reader.Load(problem);
        EXPECT_EQ(Entries().size(), 5u);
    }
    FilePrefsBackend writer(dir);
    ASSERT_TRUE(writer.Claim());
    writer.Load(problem);
    std::vector<std::string> names = Entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "victim.txt"}));
    EXPECT_EQ(Read(victim), "not yours");
}

// Numbers that do not fit their section's type are dropped, never wrapped or converted wrongly.
TEST(PrefsTextTest, NumbersOutsideTheirTypeAreDropped) {
    std::string problem;
    const auto values = DecodePrefs(R"({"format": "velvet-orchard-prefs",
        "int": {"Huge": 18446744073709551615, "Big": 4294967296, "Max": 2147483647, "Min": -2147483648},
        "float": {"Far": 1e300, "Near": -3.5, "Whole": 2}})",
                                    problem);
    ASSERT_TRUE(values) << problem;
    const PrefMap expected{
        {"Max", 2147483647}, {"Min", INT32_MIN}, {"Near", -3.5f}, {"Whole", 2.f}};
    EXPECT_EQ(*values, expected);
}

}  // namespace vo::test
