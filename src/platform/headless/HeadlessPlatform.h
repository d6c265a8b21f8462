// The headless back end: a world on a virtual clock with scripted pointer and keys, preferences
// in memory and silent audio. Tests, tools and the simulator run the game through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/headless/ScriptedStore.h"

namespace vo {

class HeadlessPlatform : public SystemBackend {
  public:
    explicit HeadlessPlatform(uint64_t seed = 1,
                              std::shared_ptr<MemoryPrefsBackend> prefs = nullptr);
    ~HeadlessPlatform() override;

    World world;
    ScriptedStore store;                        // answers purchases from its script
    std::shared_ptr<MemoryPrefsBackend> prefs;  // survives this platform: pass it to the next one
    float frameStep = 1.f / 60.f;               // virtual seconds per frame
    DateTime clock = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);  // UTC at start-up

    void Step();                   // one frame
    void Advance(double seconds);  // frames until that much virtual time has passed
    // Runs frames until pred() holds (true) or `limit` virtual seconds have passed (false).
    bool RunUntil(const std::function<bool()>& pred, double limit);

    // Scripted pointer, in logical screen pixels (origin lower-left).
    void PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    // Press and release on the next two frames.
    void Tap(Vec2 p);
    // Press at `from`, move to `to` over `seconds`, release.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.15);
    void PressKey(Key k);  // down and up on the next two frames
    // Taps the centre of the named button (an active object with a Button); false when none.
    bool TapButton(std::string_view path);
    Vec2 ScreenPointOf(GameObject* widgetObject) const;

    // What the game asked of the device.
    DateTime Now() override;
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Share(const ShareRequest& r) override { shares.push_back(r); }
    std::string ShareNote() const override { return shareNote; }
    void Quit() override { quitRequested = true; }
    std::vector<std::string> openedUrls;
    std::vector<ShareRequest> shares;
    std::string shareNote;  // what the device tells the player after a share
    bool quitRequested = false;
    double clockOffset = 0;  // seconds added to the clock by tests (time travel)
};

}  // namespace vo
