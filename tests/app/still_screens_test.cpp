// Still screens stay still. Each screen a player can keep open (the start screen, the map, a
// level's board at rest and every window `--open` can show) is built as the game binary builds it
// (app::Game, which main() runs), rendered offscreen by the software renderer at three window
// sizes, and pictured at frame 90 and at frame 1200. Outside the areas that move on purpose, listed
// below with the reason, the two pictures must agree: a picture that changes after the first
// second (a sprite repainted cut or shifted, a label that jumps, a window that slides away) fails
// with the screen, the size and the place.
//
// Between the two pictures the frames run in full (every texture the renderer would make is
// made, which is where such faults live) but draw no pixel, which keeps the test cheap. The
// pictures of the last run are kept in <build>/still-screens/ for a look.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/WindowOpener.h"
#include "common/RgbPicture.h"
#include "platform/GameObject.h"
#include "play/LevelManager.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

constexpr long kEarly = 90, kLate = 1200;

// An area of the 720 x 1280 screen (y down, as in a picture) that moves on purpose.
struct Moving {
    const char* screen;  // the case it belongs to, or "level" for every case played on a level
    int x, y, w, h;
    const char* why;
};

// clang-format off
const Moving kMoving[] = {
    // Level 2's board, under its windows too: the pieces breathe and sway at rest, and after a
    // few quiet seconds the hint shows a possible move. Its frame and the HUD stay still.
    {"level", 44, 316, 632, 632, "the pieces of the board at rest"},
};
// clang-format on

struct Size {
    int w, h;
};

struct Case {
    std::string name;               // "main", "map", "board" or a window's name
    std::vector<std::string> args;  // what the command line adds to a picture run
};

// A picture as RGB bytes, read back from the PNG the game saved, softened by a 3 x 3 box: a
// sprite repainted at the size it is drawn at is sharper than the same sprite scaled, by a pixel
// at its edges, which is not what this test is after.
Rgb Load(const fs::path& png) {
    Rgb out = LoadRgb(png);
    std::vector<uint8_t> soft(out.px.size());
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0, n = 0;
                for (int j = std::max(0, y - 1); j <= std::min(out.h - 1, y + 1); ++j)
                    for (int i = std::max(0, x - 1); i <= std::min(out.w - 1, x + 1); ++i, ++n)
                        sum += out.px[(size_t(j) * size_t(out.w) + size_t(i)) * 3 + size_t(ch)];
                soft[(size_t(y) * size_t(out.w) + size_t(x)) * 3 + size_t(ch)] =
                    static_cast<uint8_t>(sum / n);
            }
    out.px = std::move(soft);
    return out;
}

fs::path OutputDir() {
    return fs::path(VO_BINARY_DIR) / "still-screens";
}

// Builds the game for one case through the binary's own start-up, runs it and saves the pictures
// of the frames asked for (counted from the moment the screen is there). False with the reason
// when it could not.
bool Pictures(const Case& c, Size size, const std::vector<std::pair<long, fs::path>>& shots,
              std::string& problem) {
    const long last = shots.empty() ? 0 : shots.back().first;
    const fs::path prefs = fs::temp_directory_path() / ("vo-still-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(prefs, ec);
    fs::create_directories(prefs, ec);
    app::CommandLine cl;
    cl.data = fs::path(VO_SOURCE_DIR) / "data";
    cl.prefs = prefs;
    cl.screenshot = shots.empty() ? "" : shots.back().second.string();
    cl.frames = last;
    cl.windowWidth = size.w;
    cl.windowHeight = size.h;
    cl.offline = true;  // no advert comes over a screen while it is watched
    std::vector<std::string> args = {"velvet-orchard"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    app::CommandLine parsed;
    if (app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed) >= 0) {
        problem = "the case's arguments do not parse";
        return false;
    }
    cl.screen = parsed.screen;
    cl.level = parsed.level;
    cl.open = parsed.open;
    app::Game game;
    if (game.Start(cl, VO_BINARY_DIR) >= 0) {
        problem = "the game did not start";
        return false;
    }
    SdlPlatform& platform = game.platform();
    World& world = platform.world;
    // Frames count from the moment the screen is there: a level's board once it is played, a
    // window once it has been opened the way the game reaches it.
    auto ready = [&] {
        if (!cl.open.empty()) {
            GameObject* o = world.Find("WindowOpener");
            auto* opener = o ? o->GetComponent<app::WindowOpener>() : nullptr;
            GameObject* root = world.Find("CanvasGlobal");
            GameObject* w = root ? root->transform.Find(cl.open) : nullptr;
            return opener && opener->shown() && w && w->activeInHierarchy();
        }
        if (cl.level > 0)
            return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing;
        return true;
    };
    platform.DrawFrames(false);
    bool ok = true;
    long waited = 0;
    while (ok && !ready() && waited++ < 3000)
        ok = platform.StepFrame(1.f / 60.f);
    if (ok && !ready()) {
        problem = "the screen was not there after 3000 frames";
        return false;
    }
    for (long n = 1; n <= last && ok; ++n) {
        ok = platform.StepFrame(1.f / 60.f);
        for (const auto& [frame, file] : shots)
            if (frame == n) ok = ok && platform.SaveScreenshot(file.string(), problem);
    }
    if (!ok && problem.empty()) problem = "the game quit before the last picture";
    fs::remove_all(prefs, ec);
    return ok;
}

// The screens to look at: the three screens, then every window `--open` knows, as the game's
// own list has them (a window added to the game is looked at without a change here).
std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"main", {}}, {"map", {"--screen", "game"}}, {"board", {"--level", "2"}}};
    app::CommandLine cl;
    cl.data = fs::path(VO_SOURCE_DIR) / "data";
    cl.prefs = fs::temp_directory_path() / ("vo-still-list-" + std::to_string(getpid()));
    cl.screenshot = (cl.prefs / "unused.png").string();
    cl.frames = 1;
    cl.screen = "game";
    cl.windowWidth = 360;
    cl.windowHeight = 640;
    {
        app::Game game;
        if (game.Start(cl, VO_BINARY_DIR) < 0)
            for (const std::string& w : app::WindowOpener::Windows(game.platform().world))
                // Reached by playing: on a level without a tutorial, whose hand would move on.
                cases.push_back(app::WindowOpener::NeedsLevel(w)
                                    ? Case{w, {"--open", w, "--level", "2"}}
                                    : Case{w, {"--open", w}});
    }
    std::error_code ec;
    fs::remove_all(cl.prefs, ec);
    return cases;
}

// The command line refuses a window before any screen exists, from its own table: that table must
// name exactly the windows the level screen builds, or `--open` refuses one that is there.
TEST(OpenWindows, TheCommandLineKnowsEveryWindowTheScreenBuilds) {
    std::vector<std::string> live;
    for (const Case& c : Cases())
        if (!c.args.empty() && c.args[0] == "--open") live.push_back(c.name);
    std::vector<std::string> listed = app::WindowOpener::Windows();
    std::sort(live.begin(), live.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, live);
}

class StillScreens : public ::testing::TestWithParam<Size> {};

TEST_P(StillScreens, LookTheSameAtFrame90AndFrame1200) {
    const Size size = GetParam();
    const std::vector<Case> cases = Cases();
    ASSERT_GT(cases.size(), 3u) << "no window was found under CanvasGlobal";
    const fs::path dir = OutputDir() / (std::to_string(size.w) + "x" + std::to_string(size.h));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    // Where the 720 x 1280 screen lands in the window: scaled to fit, centred.
    const float k = std::min(size.w / 720.f, size.h / 1280.f);
    const float ox = (size.w - 720 * k) / 2, oy = (size.h - 1280 * k) / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(size.w) + " x " + std::to_string(size.h));
        const fs::path early = dir / (c.name + "-90.png"), late = dir / (c.name + "-1200.png");
        std::string problem;
        ASSERT_TRUE(Pictures(c, size, {{kEarly, early}, {kLate, late}}, problem)) << problem;
        const Rgb a = Load(early), b = Load(late);
        ASSERT_EQ(a.w, size.w);
        ASSERT_EQ(a.h, size.h);
        ASSERT_EQ(b.w, a.w);
        ASSERT_EQ(b.h, a.h);
        std::vector<uint8_t> still(size_t(a.w) * size_t(a.h), 1);
        for (const Moving& m : kMoving) {
            const bool onLevel = std::find(c.args.begin(), c.args.end(), "--level") != c.args.end();
            if (!(m.screen == c.name || (std::string(m.screen) == "level" && onLevel))) continue;
            const int x0 = std::max(0, static_cast<int>(ox + m.x * k) - 1);
            const int y0 = std::max(0, static_cast<int>(oy + m.y * k) - 1);
            const int x1 = std::min(a.w, static_cast<int>(ox + (m.x + m.w) * k) + 2);
            const int y1 = std::min(a.h, static_cast<int>(oy + (m.y + m.h) * k) + 2);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    still[size_t(y) * size_t(a.w) + size_t(x)] = 0;
        }
        // A pixel has changed when a channel moved by more than a faint shimmer would.
        long changed = 0;
        int left = a.w, top = a.h, right = -1, bottom = -1;
        SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, a.w, a.h, 24, SDL_PIXELFORMAT_RGB24);
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const size_t i = (size_t(y) * size_t(a.w) + size_t(x)) * 3;
                int most = 0;
                for (int ch = 0; ch < 3; ++ch)
                    most = std::max(most, std::abs(int(a.px[i + ch]) - int(b.px[i + ch])));
                const bool moved = most > 40 && still[i / 3];
                auto* d = static_cast<uint8_t*>(diff->pixels) + size_t(y) * size_t(diff->pitch) +
                          size_t(x) * 3;
                d[0] = moved ? 255 : a.px[i] / 4;
                d[1] = moved ? 0 : a.px[i + 1] / 4;
                d[2] = moved ? 0 : a.px[i + 2] / 4;
                if (!moved) continue;
                ++changed;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        IMG_SavePNG(diff, (dir / (c.name + "-changed.png")).c_str());
        SDL_FreeSurface(diff);
        // A few pixels of a soft edge may round either way; a cut picture is hundreds.
        const long allowed = std::max(24L, long(a.w) * a.h / 20000);
        EXPECT_LE(changed, allowed)
            << c.name << " at " << size.w << " x " << size.h << ": " << changed
            << " pixels changed between frame 90 and frame 1200, within x " << left << ".." << right
            << ", y " << top << ".." << bottom << " of the window (in screen units x "
            << int((left - ox) / k) << ".." << int((right - ox) / k) << ", y "
            << int((top - oy) / k) << ".." << int((bottom - oy) / k) << "); see "
            << (dir / (c.name + "-changed.png")).string();
    }
    IMG_Quit();
}

INSTANTIATE_TEST_SUITE_P(Sizes, StillScreens,
                         ::testing::Values(Size{720, 1280}, Size{360, 640}, Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace

}  // namespace vo::test
