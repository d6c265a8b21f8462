// What the game asks of the device: links, quitting, reachability, share requests, keeping the
// screen awake, the frame rate, and the clock (in universal time).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace vo {

struct ShareRequest {
    std::string type = "text/plain";
    std::string subject, title, text, stream;
    bool chooser = false;
};

enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

// Implemented by each back end.
class SystemBackend {
  public:
    virtual ~SystemBackend() = default;
    virtual DateTime Now() = 0;  // UTC
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareRequest& request) = 0;
    // What the player should be told about the last share, when the device shows no share sheet
    // of its own ("Copied to the clipboard"); empty otherwise.
    virtual std::string ShareNote() const { return {}; }
    virtual void Quit() = 0;
};

class AppServices {
  public:
    SystemBackend* backend = nullptr;
    Reachability reachability = Reachability::ViaLocalArea;
    bool keepAwake = false;
    int targetFrameRate = 60;
    bool quitRequested = false;
    std::string displayName = "Velvet Orchard";  // the app's name as the device shows it
    // Logical pixels along the bottom edge that an advert banner covers now (0: none); the
    // interface along that edge stands above it.
    float bannerBottom = 0;

    DateTime Now() const;
    // Only http and https links are opened; anything else is refused with a log line.
    bool OpenUrl(std::string_view url);
    // Returns the device's note for the player (see SystemBackend::ShareNote).
    std::string Share(const ShareRequest& r);
    void Quit();
};

class Application {
  public:
    static void OpenURL(std::string_view url);
    static void Quit();
    static Reachability internetReachability();
    static DateTime Now();
    static void Share(const ShareRequest& r);
    static void SetTargetFrameRate(int fps);
    static void SetKeepAwake(bool on);
};

}  // namespace vo
