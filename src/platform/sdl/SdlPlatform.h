// The desktop back end: one window ("Velvet Orchard", resizable, the 720 x 1280 portrait screen
// letterboxed into it), the frame loop at the display's refresh or 60 frames a second, input,
// sound, the preference file, and the device services (clock, links, sharing, quitting). Every
// frame runs the game; only a frame that looks different is drawn and presented, and between
// frames the loop sleeps until the next one is due or an event arrives.
//
//     SdlPlatform platform(seed);
//     if (!platform.Start(options, error)) { ... }
//     // register art and screens on platform.world, load the first screen
//     platform.Run();
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/TestStore.h"
#include "platform/World.h"
#include "platform/sdl/SdlInput.h"

namespace vo {

class SdlAudio;
class SdlRenderer;

struct SdlOptions {
    int windowWidth = 0, windowHeight = 0;  // 0: the largest portrait window the display holds
    // No display needed: the offscreen video driver and the software renderer, no sound device.
    bool offscreen = false;
    float fixedStep = 0;  // > 0: every frame advances exactly this long, as fast as it can run
    std::filesystem::path prefsFolder;  // empty: the user's folder for saved games
    // False: the progress is read from the folder and never written, for a run that must leave
    // the player's save as it was (a replay, a picture).
    bool saveProgress = true;
    // Preference keys under which the window's size and fullscreen state are kept between runs
    // (the game owns its key table); empty: nothing is remembered. A size given above wins.
    struct Remembered {
        std::string width, height, fullscreen;
    } remember;
};

class SdlPlatform : public SystemBackend {
  public:
    explicit SdlPlatform(uint64_t seed = 1);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window, renderer, fonts, sound and preferences. False with the reason when there
    // is no window to draw in; a missing sound device or font only costs sound or text.
    bool Start(const SdlOptions& options, std::string& error);
    // Runs frames until the game quits or the window is closed, or until `frames` frames have run
    // when it is not negative. The world hears NotifyQuit once, when the loop ends.
    void Run(long frames = -1);
    // One frame of `seconds` of game clock, drawn and shown, without waiting for the next one
    // (benchmarks). False once the game or the window has asked to quit.
    bool StepFrame(float seconds);
    // Switches between the window and the whole screen (F11 and Alt+Enter do it too); the
    // portrait screen stays letterboxed in either.
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    SDL_Window* window() const { return window_; }
    SdlRenderer* renderer() const { return renderer_.get(); }
    // Draws the current state once more and saves it as PNG: the window's own pixels at its size
    // with the software renderer (offscreen), a 720 x 1280 picture of the screen otherwise.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // False: frames run and make every picture they need, but draw no pixel until it is true
    // again; a screenshot is still drawn in full. For offscreen runs that look at few frames.
    void DrawFrames(bool on);
    // The folder the preference file is kept in; empty when this run keeps no files.
    const std::filesystem::path& prefsFolder() const { return prefsFolder_; }
    // True when another program was already saving to the same folder at the start: this run
    // then plays without saving (the window's title says so).
    bool profileInUse() const { return profileInUse_; }
    // Why the save the game made as it closed failed; empty when it worked (or was not asked).
    const std::string& finalSaveProblem() const { return finalSaveProblem_; }

    World world;

    DateTime Now() override;
    void OpenUrl(const std::string& url) override;
    void Share(const ShareRequest& request) override;
    std::string ShareNote() const override { return shareNote_; }
    void Quit() override { quit_ = true; }

  private:
    void PollEvents();
    // Sleeps up to `seconds`, ending early when an event comes in (it stays queued).
    void WaitForEvent(double seconds);
    void UpdatePause();
    void ToggleFullscreen();
    void RememberWindowSize();
    bool StoredWindowSize(int& w, int& h) const;
    void NotifyQuitOnce();
    void AttachPrefs(const std::filesystem::path& folder, bool save);

    SdlOptions options_;
    std::filesystem::path prefsFolder_;
    bool profileInUse_ = false;
    std::string finalSaveProblem_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    SdlInput input_;
    TestStore store_;         // purchases ask the player on a test card; no money moves
    bool offscreen_ = false;  // drawing into an invisible window (pictures, tests)
    bool vsync_ = false;
    bool quit_ = false;
    std::string shareNote_;
    bool quitNotified_ = false;
    bool focused_ = true, minimized_ = false, background_ = false;
    bool pausedByDevice_ = false;
    bool fullscreen_ = false;
    int keepAwake_ = -1;  // what the screen saver was last told
};

}  // namespace vo
