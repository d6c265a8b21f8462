// The browser back end: the page's canvas (WebGL 2, or a 2D canvas where there is none) with the
// 720 x 1280 portrait screen letterboxed into it at the device's pixel ratio, frames driven by
// the browser's animation frames, one finger or the mouse as the pointer, the browser's back
// button and Escape as the back key, Web Audio, preferences in the page's IndexedDB, and the
// page being hidden or shown again as the app pausing and resuming.
//
//     WebPlatform platform(seed);
//     if (!platform.Start(options, error)) { ... }
//     // register art and screens on platform.world, load the first screen
//     platform.Run();  // returns at once; the browser calls the frames from then on
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/TestStore.h"
#include "platform/World.h"
#include "platform/web/WebInput.h"

namespace vo {

class WebAudio;
class WebRenderer;

struct WebOptions {
    const char* canvas = "#canvas";
    std::string prefsFolder = "/prefs";  // mounted on IndexedDB by the page before the game starts
    bool forceCanvas2d = false;          // the fallback drawing, as a browser without WebGL gets
};

class WebPlatform : public SystemBackend {
  public:
    explicit WebPlatform(uint64_t seed = 1);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool Start(const WebOptions& options, std::string& error);
    // Hands the frame loop to the browser and returns; the platform must outlive the page.
    void Run();
    // One frame of `seconds`, drawn (what the browser's animation frame calls).
    void Frame(float seconds);

    World world;

    DateTime Now() override;
    void OpenUrl(const std::string& url) override;
    void Share(const ShareRequest& request) override;
    std::string ShareNote() const override { return shareNote_; }
    void Quit() override;

    // Called from the page's event handlers.
    void OnVisibility(bool visible);
    void OnLeaving();
    void OnBack();
    void Resize();
    // The phone was turned sideways (the page asks to turn it back) or upright again: the game
    // pauses meanwhile, as for a hidden page.
    void OnSideways(bool sideways);

    // The page's one game, for the browser test's questions; null before Start.
    static WebPlatform* Page();
    const WebInput& input() const { return input_; }

  private:
    WebOptions options_;
    std::unique_ptr<WebRenderer> renderer_;
    std::unique_ptr<WebAudio> audio_;
    WebInput input_;
    TestStore store_;  // purchases ask the player on a test card; no money moves
    std::string shareNote_;
    bool hidden_ = false, sideways_ = false;
    bool left_ = false;
    int keepAwake_ = -1;
    long frames_ = 0;
    float calmTime_ = 0;  // the browser's frames passed over while the world is calm
};

}  // namespace vo
