// The window between runs and around the player's desk: its size is remembered (not a damaged
// or a full-screen one), F11 switches to the full screen and back with the portrait screen still
// letterboxed, and closing it saves what the game holds in memory.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/FilePrefsBackend.h"
#include "platform/sdl/SdlPlatform.h"

namespace vo::test {

namespace {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = (std::filesystem::temp_directory_path() / "vo-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        folder_ = templ;
    }
    void TearDown() override {
        platform_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A run of the game on the same saved-games folder, with the window remembered.
    SdlPlatform& Open(int width = 0, int height = 0) {
        platform_.reset();
        platform_ = std::make_unique<SdlPlatform>();
        SdlOptions options;
        options.offscreen = true;
        options.fixedStep = 1.f / 60.f;
        options.prefsFolder = folder_;
        options.windowWidth = width;
        options.windowHeight = height;
        options.remember = {"WindowWidth", "WindowHeight", "Fullscreen"};
        std::string error;
        EXPECT_TRUE(platform_->Start(options, error)) << error;
        return *platform_;
    }
    // What is on disk, read as the next run would.
    PrefMap Saved() const {
        std::string problem;
        return FilePrefsBackend(folder_).Load(problem);
    }
    static int Size(SDL_Window* w, bool height) {
        int x = 0, y = 0;
        SDL_GetWindowSize(w, &x, &y);
        return height ? y : x;
    }

    std::unique_ptr<SdlPlatform> platform_;
    std::filesystem::path folder_;
};

TEST_F(WindowTest, TheSizeIsRememberedAndClosingSavesIt) {
    SdlPlatform& first = Open(450, 800);
    SDL_SetWindowSize(first.window(), 405, 720);
    first.world.prefs.SetInt("Coins", 12);  // held in memory by the game, not saved yet
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    first.Run();
    const PrefMap saved = Saved();
    ASSERT_TRUE(saved.count("WindowWidth"));
    EXPECT_EQ(std::get<int>(saved.at("WindowWidth")), 405);
    EXPECT_EQ(std::get<int>(saved.at("WindowHeight")), 720);
    EXPECT_EQ(std::get<int>(saved.at("Coins")), 12) << "closing saves like quitting";

    SdlPlatform& second = Open();
    EXPECT_EQ(Size(second.window(), false), 405);
    EXPECT_EQ(Size(second.window(), true), 720);
}

TEST_F(WindowTest, ADamagedSizeIsIgnored) {
    {
        SdlPlatform& first = Open(450, 800);
        first.world.prefs.SetInt("WindowWidth", -5);
        first.world.prefs.SetInt("WindowHeight", 99999);
        first.world.prefs.Save();
    }
    SdlPlatform& second = Open();
    EXPECT_GT(Size(second.window(), false), 0);
    EXPECT_LT(Size(second.window(), true), 99999);
    EXPECT_NE(Size(second.window(), false), -5);
}

TEST_F(WindowTest, F11SwitchesToTheFullScreenAndBackAndTheScreenStaysLetterboxed) {
    SdlPlatform& p = Open(450, 800);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&key);
    p.StepFrame(1.f / 60);
    EXPECT_TRUE(p.fullscreen());
    EXPECT_EQ(p.world.prefs.GetInt("Fullscreen"), 1);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(SDL_GetRenderer(p.window()), &lw, &lh);
    EXPECT_EQ(lw, 720);
    EXPECT_EQ(lh, 1280) << "the portrait screen keeps its shape in any window";
    SDL_PushEvent(&key);
    p.StepFrame(1.f / 60);
    EXPECT_FALSE(p.fullscreen());
    EXPECT_EQ(p.world.prefs.GetInt("Fullscreen"), 0);
    // The remembered size is the window's, never the full screen's.
    EXPECT_EQ(p.world.prefs.GetInt("WindowWidth"), 450);
}

}  // namespace

}  // namespace vo::test
