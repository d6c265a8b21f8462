// The window back end in an invisible window: device pause and quit reach the game once each,
// the loop stops when asked, and shares land on the clipboard.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"

namespace vo::test {

namespace {

// Starts the real platform offscreen at a fixed 1/60 step on a fresh temporary preferences folder,
// then drives it with queued SDL events and runs capped at a number of frames. A component in the
// platform's world appends the callbacks it receives to the fixture's list, and the tests compare
// the whole list, so a repeated or missing notice fails too. SetUp must hand the component its
// list before a frame runs, because the callbacks write through that pointer unchecked.
struct Listener : Component {
    std::vector<std::string>* heard = nullptr;
    bool quitOnFirstUpdate = false;
    void Update() override {
        if (quitOnFirstUpdate) Application::Quit();
    }
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }
};

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = (std::filesystem::temp_directory_path() / "vo-sdl-XXXXXX").string();
        // mkdtemp replaces the X's inside templ itself, so the folder's name is known only after
        // this call.
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        folder_ = templ;
        SdlOptions options;
        options.offscreen = true;
        options.fixedStep = 1.f / 60.f;
        options.prefsFolder = folder_;
        std::string error;
        ASSERT_TRUE(platform.Start(options, error)) << error;
        listener = platform.world.CreateObject("Listener")->AddComponent<Listener>();
        listener->heard = &heard;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    SdlPlatform platform;
    Listener* listener = nullptr;
    std::vector<std::string> heard;

  private:
    std::filesystem::path folder_;
};

TEST_F(SdlPlatformTest, LeavingTheWindowPausesOnceAndComingBackResumes) {
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // Both events are handled in this single frame and give one pause. The quit follows because a
    // run that uses up its frame count also ends with the quit notice.
    platform.Run(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "quit"}));
    heard.clear();
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);  // still not focused: still away
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    platform.Run(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"resume"})) << "the quit notice is given only once";
}

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheLoopWithAQuitNotice) {
    platform.Run(2);
    Push(SDL_QUIT);
    platform.Run(1000);
    // The first run counted two frames. The queued quit stops the second run before it counts
    // another, so the index stays at 2 instead of reaching 1002.
    EXPECT_EQ(platform.world.frameIndex(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
}

TEST_F(SdlPlatformTest, QuitFromTheGameEndsTheLoopAfterThatFrame) {
    listener->quitOnFirstUpdate = true;
    platform.Run(1000);
    EXPECT_EQ(platform.world.frameIndex(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
}

TEST_F(SdlPlatformTest, ShareCopiesTheTextToTheClipboard) {
    ShareRequest r;
    r.subject = "Velvet Orchard";
    r.text = "Come and play https://example.com/orchard";
    platform.world.app.Share(r);
    // SDL hands over its own copy of the text, which must go back through SDL_free.
    char* clip = SDL_GetClipboardText();
    EXPECT_EQ(std::string(clip), r.text);
    SDL_free(clip);
    EXPECT_TRUE(platform.world.log.Contains("Share request copied to the clipboard"));
}

}  // namespace

}  // namespace vo::test
