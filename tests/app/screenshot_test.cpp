// The game binary from the outside: a picture run saves a real picture of each screen (720 x 1280,
// or the size of the window asked for),
// and wrong use ends with a clear line and the documented exit code, never a crash.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Text.h"

// Starts the built game as a child process and judges it only by its exit code, its stderr and the
// picture file it writes. BinaryTest gives each test a temporary folder and the Run helper, and
// PictureTest repeats one picture check over several argument lists. The declaration stands
// outside the namespaces because inside one it would name a different variable; Run passes it on
// so that the child inherits this process's environment.
extern char** environ;

namespace vo::test {

namespace fs = std::filesystem;

namespace {

const std::string kBinary = VO_BINARY_DIR "/velvet-orchard";
const std::string kData = VO_SOURCE_DIR "/data";

// The -1 stays when the process could not be started, and no real exit status equals it.
struct Outcome {
    int exitCode = -1;
    std::string err;  // what it printed on stderr
};

class BinaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's, so it needs a writable string.
        std::string templ = (fs::temp_directory_path() / "vo-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir = templ;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs the game with these arguments (no shell involved) and waits for it.
    Outcome Run(std::vector<std::string> args) const {
        // The list is taken by value because it gains the program's own path as argument zero and
        // lends its buffers to argv. It must not change once those pointers are collected.
        args.insert(args.begin(), kBinary);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string errFile = (dir / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncating matters when one test calls Run several times: each outcome then holds only
        // its own messages. Writing to a file also means no pipe has to be drained while waiting.
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        Outcome out;
        if (posix_spawn(&pid, kBinary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A child ended by a signal is reported as 128 plus the signal number, so a
            // segmentation fault (11) gives 139 and cannot pass for an expected 0, 1 or 2.
            out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        out.err = vo::ReadWholeFile(errFile).value_or("");
        return out;
    }
    fs::path dir;
};

class PictureTest : public BinaryTest,
                    public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(PictureTest, IsAFullPortraitPictureWithSomethingOnIt) {
    const std::string png = (dir / "shot.png").string();
    std::vector<std::string> args = {"--screenshot", png,   "--frames", "60",
                                     "--data",       kData, "--prefs",  (dir / "prefs").string()};
    for (const auto& a : GetParam())
        args.push_back(a);
    const Outcome out = Run(args);
    ASSERT_EQ(out.exitCode, 0) << out.err;

    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout; converting it gives four bytes a pixel, which the
    // 32-bit reads below rely on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
    const auto* pixels = static_cast<const uint32_t*>(picture->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 and not by
    // the width.
    const size_t stride = static_cast<size_t>(picture->pitch) / 4;
    // Counts pixels unlike the top left one. Of 720 * 1280 = 921600, more than 1000 must differ,
    // about one in a thousand.
    size_t different = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            different += pixels[size_t(y) * stride + size_t(x)] != pixels[0];
    EXPECT_GT(different, 1000u) << "the picture is (almost) a single colour";
    SDL_FreeSurface(picture);
    IMG_Quit();
}

// The empty list is the run with the common arguments alone.
INSTANTIATE_TEST_SUITE_P(
    Screens, PictureTest,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--level", "1"},
                      std::vector<std::string>{"--screen", "game"},
                      std::vector<std::string>{"--dev-panel", "--screen", "game"},
                      std::vector<std::string>{"--open", "MenuPlay"}));

TEST_F(BinaryTest, ThePictureHasTheWindowSizeAskedFor) {
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    // The first element spells out std::tuple so that the type of the list can be deduced; the
    // second is then converted to it. Both rounds write the same file, and since the sizes differ,
    // a picture left from the first would fail the second.
    for (const auto& [size, w, h] : {std::tuple{"360x640", 360, 640}, {"1280x720", 1280, 720}}) {
        const std::string png = (dir / "shot.png").string();
        const Outcome out = Run({"--screenshot", png, "--frames", "2", "--window", size, "--data",
                                 kData, "--prefs", (dir / "prefs").string()});
        ASSERT_EQ(out.exitCode, 0) << out.err;
        SDL_Surface* picture = IMG_Load(png.c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, w) << size;
        EXPECT_EQ(picture->h, h) << size;
        SDL_FreeSurface(picture);
    }
    IMG_Quit();
}

TEST_F(BinaryTest, WrongUseExitsWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // Code 2 is for arguments refused as written, code 1 for a well-formed path with no data
    // behind it. A negative frame count gets the same message as a word.
    const Case cases[] = {
        {{"--no-such-flag"}, 2, "--no-such-flag"},
        {{"--frames", "ten"}, 2, "--frames expects a number"},
        {{"--frames", "-3"}, 2, "--frames expects a number"},
        {{"--seed", "1.5"}, 2, "--seed expects a whole number"},
        {{"--window", "800by600"}, 2, "--window expects WIDTHxHEIGHT"},
        {{"--level", "0"}, 2, "--level expects a level number"},
        {{"--screen", "board"}, 2, "--screen expects main or game"},
        {{"--open", "../MenuPlay"}, 2, "there is no window"},
        {{"--data", (dir / "missing").string()}, 1, "pass --data"},
    };
    for (const Case& c : cases) {
        const Outcome out = Run(c.args);
        EXPECT_EQ(out.exitCode, c.exitCode) << c.args[0] << ": " << out.err;
        EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
        // A build with sanitizers prints this word in its reports, so a memory error fails the
        // case even if the exit code and message fit.
        EXPECT_EQ(out.err.find("Sanitizer"), std::string::npos) << out.err;
        if (c.exitCode == 2 &&
            c.args[0] != "--no-such-flag") {  // an unknown flag also prints the usage
            EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
        }
    }
}

}  // namespace

// "OpenLevelTest" is only the shortcut of a run started with --level. One left in the save by
// such a run killed before its level began must not send the next start into that level: the
// start looks exactly as one from the same save without it.
TEST_F(BinaryTest, AStaleLevelShortcutInTheSaveIsIgnored) {
    // Each name gets its own preferences folder and picture, so the two runs share no save.
    auto start = [&](const std::string& name, int shortcut) {
        const fs::path prefs = dir / name;
        fs::create_directories(prefs);
        // The stream is a temporary, closed at the end of this statement, so the save is fully on
        // disk before the game starts.
        std::ofstream(prefs / "prefs.json")
            << R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1,
                   "Coins": 50, "Lifes": 5, "OpenLevel": 3, "LastUnlock": 3,
                   "Level.001.StarsCount": 2, "Level.002.StarsCount": 1, "OpenLevelTest": )"
            << shortcut << R"(}, "float": {}, "string": {}})";
        const fs::path png = dir / (name + ".png");
        const Outcome out = Run({"--prefs", prefs.string(), "--screen", "game", "--screenshot",
                                 png.string(), "--frames", "30", "--data", kData});
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // string.
        EXPECT_EQ(out.exitCode, 0) << out.err;
        return vo::ReadWholeFile(png).value_or("");
    };
    const std::string map = start("plain", 0);
    // Two unreadable pictures would both be empty strings and compare equal; this rules that out.
    ASSERT_FALSE(map.empty());
    // The files are compared byte for byte, which needs both runs to draw the same thirtieth
    // frame. Comparing inside EXPECT_TRUE keeps the binary data out of the failure message.
    EXPECT_TRUE(start("stale", 3) == map) << "the start with a stale shortcut went elsewhere";
}

}  // namespace vo::test
