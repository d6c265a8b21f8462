// The window draws only frames that look different, on the start screen as the game builds it:
// a still screen stops drawing once it has settled, a tap is answered on the next frame, slow
// drift is drawn at a lower rate unless a tween or the player is moving things, and the game's
// clock, frames and tasks run exactly as in a world that draws nothing at all.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {

namespace {

constexpr float kStep = 1.f / 60.f;

class FramePacingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = (std::filesystem::temp_directory_path() / "vo-pace-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        folder_ = templ;
        platform = std::make_unique<SdlPlatform>(3);
        platform->world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
        SdlOptions options;
        options.offscreen = true;
        options.windowWidth = 720;
        options.windowHeight = 1280;
        options.fixedStep = kStep;
        options.prefsFolder = folder_;
        std::string error;
        ASSERT_TRUE(platform->Start(options, error)) << error;
        art::RegisterArt(platform->world);
        screens::RegisterScreens(platform->world);
        platform->world.LoadScreenNow("main");
        renderer = platform->renderer();
        Frames(240);  // the start screen's opening animations are over
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Runs `n` frames and says how many of them were drawn.
    int Frames(int n) {
        const uint64_t before = renderer->drawnFrames();
        for (int i = 0; i < n; ++i)
            platform->StepFrame(kStep);
        return static_cast<int>(renderer->drawnFrames() - before);
    }
    bool Frame() { return Frames(1) == 1; }
    GameObject* Play() { return platform->world.Find("Canvas/BottomButtons/Play"); }
    void Nudge(float px) { Play()->transform.localPosition.x += px; }
    static void PushMouse(Uint32 type, Vec2 logical) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // The window is the logical screen here, y down.
        e.button.x = static_cast<Sint32>(logical.x);
        e.button.y = static_cast<Sint32>(1280 - logical.y);
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlPlatform> platform;
    SdlRenderer* renderer = nullptr;

  private:
    std::filesystem::path folder_;
};

TEST_F(FramePacingTest, AStillScreenIsNotDrawnAndATapIsAnsweredOnTheNextFrame) {
    ASSERT_NE(Play(), nullptr);
    EXPECT_EQ(Frames(120), 0) << "nothing moves on the settled start screen";

    // Exposed or resized, the window gets its picture again though nothing in it changed.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(Frames(30), 0);

    auto* widget = Play()->GetComponent<Widget>();
    ASSERT_NE(widget, nullptr);
    const Vec2 at = widget->CanvasCenter() + platform->world.screenSize * 0.5f;
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP, at);
    for (int i = 0; i < 120 && platform->world.currentScreen() == "main"; ++i)
        Frame();
    ASSERT_EQ(platform->world.currentScreen(), "game") << "the tap on Play opens the map";
    EXPECT_TRUE(Frame()) << "the map is drawn on the first frame it exists";
}

TEST_F(FramePacingTest, ChangesTooSmallToSeeWaitAndSlowDriftIsDrawnAtALowerRate) {
    ASSERT_NE(Play(), nullptr);
    Nudge(0.2f);
    EXPECT_EQ(Frames(30), 0) << "a fifth of a pixel changes no pixel";
    Nudge(0.4f);
    EXPECT_TRUE(Frame()) << "together they make more than half a pixel, drawn after a still spell";

    // A button drifting a pixel a frame: a few pixels behind the last picture is drift, drawn
    // at the drift rate or once four logical pixels have added up (every fourth frame here).
    int drawn = 0;
    for (int i = 0; i < 60; ++i) {
        Nudge(1.1f);
        drawn += Frame();
    }
    EXPECT_EQ(drawn, 15);
    // The same drift is drawn every frame when the player has just acted...
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
    drawn = 0;
    for (int i = 0; i < 30; ++i) {
        Nudge(1.1f);
        drawn += Frame();
    }
    EXPECT_EQ(drawn, 30);
    Frames(120);  // that urgency is over
    // ...and while a tween moves the interface on purpose.
    const Vec3 from = Play()->transform.localPosition;
    platform->world.tweens.Move(Play(), from + Vec3{40, 0, 0}, 0.5f, Ease::Linear);
    EXPECT_GE(Frames(30), 29);
    EXPECT_LE(Frames(30), 1) << "the tween is over: only its last step is left to draw";
    EXPECT_EQ(Frames(30), 0);

    // A slow glow: one colour step a frame is drawn at the drift rate, eight times a second.
    auto* image = Play()->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    drawn = 0;
    for (int i = 0; i < 60; ++i) {
        image->color.g = std::max(0.f, image->color.g - 1.f / 255);
        drawn += Frame();
    }
    EXPECT_GE(drawn, 7);
    EXPECT_LE(drawn, 9);
}

// Level 1 left alone: its fruits breathe, the tutorial's hand sweeps along the first swap and
// the hint pulses, all idle loops: drawn at the drift rate, and the world is calm (stepped at
// the calm rate by the loop) all the while. A press brings every frame back at once.
TEST_F(FramePacingTest, ALevelLeftAloneIsDrawnAtTheDriftRateAndIsCalm) {
    PreferenceStore& prefs = platform->world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, 1);
    prefs.SetInt(PrefKeys::LastUnlock, 1);
    prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    platform->world.LoadScreen("game");
    Frames(600);  // the board fills, the goal banner comes and goes, the tutorial starts
    GameObject* hand = platform->world.Find("Level/TutorialManager/Overlay/Hand");
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->activeInHierarchy()) << "the tutorial shows its hand";
    const Vec3 handAt = hand->transform.localPosition;
    int drawn = 0, calm = 0;
    for (int i = 0; i < 240; ++i) {
        drawn += Frame();
        calm += renderer->Calm(platform->world);
    }
    EXPECT_NE(hand->transform.localPosition.x, handAt.x) << "the hand moves";
    EXPECT_GE(drawn, 4 * 4) << "the hand and the fruits are still drawn moving";
    EXPECT_LE(drawn, 4 * static_cast<int>(FramePacer::kDriftRate) + 1);
    EXPECT_GE(calm, 239) << "nothing but idle loops on screen";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
    // Five frames in six have a fixed step, which moves the hand.
    EXPECT_GE(Frames(30), 24) << "after a key every frame that changes is drawn";
    EXPECT_FALSE(renderer->Calm(platform->world));
}

// The picture in the window after each frame: only the damaged part of the last one was drawn
// again, and it must equal the whole frame drawn from nothing.
TEST_F(FramePacingTest, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingItAll) {
    SDL_Surface* window = SDL_GetWindowSurface(platform->window());
    ASSERT_NE(window, nullptr);
    const size_t bytes = static_cast<size_t>(window->pitch) * static_cast<size_t>(window->h);
    std::vector<uint8_t> partial(bytes);
    int compared = 0, differing = 0;
    auto check = [&] {
        if (!renderer->drewLastFrame()) return;
        std::memcpy(partial.data(), window->pixels, bytes);
        renderer->DrawLastFrameWhole();
        ++compared;
        differing += std::memcmp(partial.data(), window->pixels, bytes) != 0;
    };
    const uint64_t partsAtStart = renderer->partialFrames();
    // A button sliding across the start screen, faster than its own width.
    for (int i = 0; i < 20; ++i) {
        Nudge(i < 10 ? 25.f : -25.f);
        platform->StepFrame(kStep);
        check();
    }
    // The start screen's opening, the map sliding in, a level's board and goal banner arriving.
    PreferenceStore& prefs = platform->world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, 1);
    prefs.SetInt(PrefKeys::LastUnlock, 1);
    prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    platform->world.LoadScreen("game");
    for (int i = 0; i < 600; ++i) {
        platform->StepFrame(kStep);
        check();
    }
    EXPECT_GT(compared, 60);
    EXPECT_GT(renderer->partialFrames() - partsAtStart, 30u) << "frames drawn only in part";
    EXPECT_EQ(differing, 0) << "of " << compared << " frames compared";
}

// Level 1 left alone at a window size: its drift frames are drawn only where the board changed
// (over the backdrop kept at its drawn size, or over the back buffer a GPU driver keeps), and
// each equals the same frame drawn whole. False when the renderer drew nothing in part.
namespace {

bool LevelLeftAloneIsDrawnInPartAsWhole(int w, int h, bool offscreen) {
    std::string templ = (std::filesystem::temp_directory_path() / "vo-pace-XXXXXX").string();
    EXPECT_NE(mkdtemp(templ.data()), nullptr);
    SdlPlatform platform(5);
    platform.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
    SdlOptions options;
    options.offscreen = offscreen;
    options.windowWidth = w;
    options.windowHeight = h;
    options.fixedStep = kStep;
    options.prefsFolder = templ;
    std::string error;
    if (!platform.Start(options, error)) {
        EXPECT_FALSE(offscreen) << error;
        return false;
    }
    art::RegisterArt(platform.world);
    screens::RegisterScreens(platform.world);
    PreferenceStore& prefs = platform.world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, 1);
    prefs.SetInt(PrefKeys::LastUnlock, 1);
    prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    platform.world.LoadScreenNow("game");
    SdlRenderer* renderer = platform.renderer();
    for (int i = 0; i < 600; ++i)
        platform.StepFrame(kStep);
    SDL_Renderer* sdl = SDL_GetRenderer(platform.window());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    const size_t bytes = static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4;
    std::vector<uint8_t> partial(bytes), whole(bytes);
    auto read = [&](std::vector<uint8_t>& into) {
        EXPECT_EQ(
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, into.data(), outW * 4), 0);
    };
    const uint64_t drawnAtStart = renderer->drawnFrames();
    const uint64_t partsAtStart = renderer->partialFrames();
    int differing = 0;
    for (int i = 0; i < 240; ++i) {
        platform.StepFrame(kStep);
        if (!renderer->drewLastFrame()) continue;
        read(partial);
        renderer->DrawLastFrameWhole();
        read(whole);
        differing += partial != whole;
    }
    const uint64_t drawn = renderer->drawnFrames() - drawnAtStart;
    const uint64_t parts = renderer->partialFrames() - partsAtStart;
    EXPECT_GE(drawn, 16u);
    if (offscreen) {
        EXPECT_GE(parts, drawn - 1) << "drawn only in part";
    }
    EXPECT_EQ(differing, 0) << "of " << drawn << " frames drawn";
    std::error_code ec;
    std::filesystem::remove_all(templ, ec);
    return parts > 0;
}

}  // namespace

TEST(FramePacing, ALevelLeftAloneIsDrawnInPartAndAsItWouldBeWhole) {
    const struct { int w, h; } sizes[] = {{540, 960}, {1000, 600}, {360, 640}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        LevelLeftAloneIsDrawnInPartAsWhole(size.w, size.h, true);
    }
}

// The same in a real window, where there is a display (VO_TEST_WINDOW=1 and DISPLAY set; under
// the address sanitizer with ASAN_OPTIONS=detect_leaks=0, for the GL driver's own): a GPU
// renderer draws in part only where its driver was found to keep the back buffer.
TEST(FramePacing, ALevelLeftAloneInAWindowIsDrawnAsItWouldBeWhole) {
    const char* ask = std::getenv("VO_TEST_WINDOW");
    if (!ask || std::string(ask) != "1" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display asked for (VO_TEST_WINDOW=1)";
    const struct { int w, h; } sizes[] = {{540, 960}, {1000, 600}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        if (!LevelLeftAloneIsDrawnInPartAsWhole(size.w, size.h, false))
            std::printf("%dx%d: drawn whole (the driver does not keep its back buffer)\n", size.w,
                        size.h);
    }
}

// Counts what the game's clock drives: updates, fixed steps and a task that waits on seconds.
struct Clockwork : Component {
    int updates = 0, fixed = 0, wakes = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
    Task Tick() {
        for (;;) {
            co_await WaitForSeconds{0.25f};
            ++wakes;
        }
    }
};

struct ClockRecord {
    int updates = 0, fixed = 0, wakes = 0;
    double time = 0, fixedTime = 0;
    uint64_t frames = 0, drawn = 0;
    int nextRandom = 0;
};

// Ten seconds of the start screen and the map, drawn as paced or every frame.
ClockRecord RunClock(bool pace, const std::filesystem::path& prefs) {
    SdlPlatform platform(11);
    platform.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
    SdlOptions options;
    options.offscreen = true;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.fixedStep = kStep;
    options.prefsFolder = prefs;
    std::string error;
    if (!platform.Start(options, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    art::RegisterArt(platform.world);
    screens::RegisterScreens(platform.world);
    platform.world.LoadScreenNow("main");
    GameObject* keeper = platform.world.CreateObject("Clockwork");
    platform.world.DontDestroyOnLoad(keeper);
    auto* clock = keeper->AddComponent<Clockwork>();
    for (int i = 0; i < 600; ++i) {
        if (!pace) platform.renderer()->Invalidate();
        if (i == 300) platform.world.LoadScreen("game");
        platform.StepFrame(kStep);
    }
    const TimeState& t = platform.world.time;
    return {clock->updates,
            clock->fixed,
            clock->wakes,
            t.time,
            t.fixedTime,
            t.frameCount,
            platform.renderer()->drawnFrames(),
            platform.world.random.Range(0, 1 << 30)};
}

TEST(FramePacing, GameTimeAndTasksRunTheSameWhetherFramesAreDrawnOrNot) {
    std::string templ = (std::filesystem::temp_directory_path() / "vo-pace-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const std::filesystem::path folder = templ;
    const ClockRecord every = RunClock(false, folder / "every");
    const ClockRecord paced = RunClock(true, folder / "paced");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    EXPECT_EQ(every.drawn, 600u);
    EXPECT_LT(paced.drawn, 300u) << "most of a still screen's frames are passed over";
    EXPECT_EQ(paced.updates, every.updates);
    EXPECT_EQ(paced.fixed, every.fixed);
    EXPECT_EQ(paced.wakes, every.wakes);
    EXPECT_EQ(paced.frames, every.frames);
    EXPECT_DOUBLE_EQ(paced.time, every.time);
    EXPECT_DOUBLE_EQ(paced.fixedTime, every.fixedTime);
    EXPECT_EQ(paced.nextRandom, every.nextRandom) << "the screens drew the same random numbers";
}

}  // namespace

}  // namespace vo::test
