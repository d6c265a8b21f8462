/*
 * Runs the game's world one fixed frame at a time, with Step as the single route to a frame.
 * Pointer calls only queue events; the gestures built on them step in between, so press, moves and
 * release fall in separate frames. The world points back at this object and its store for as long
 * as both live.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>

#include "platform/Ui.h"

namespace vo {

HeadlessPlatform::HeadlessPlatform(uint64_t seed, std::shared_ptr<MemoryPrefsBackend> p)
    : world(seed), prefs(p ? std::move(p) : std::make_shared<MemoryPrefsBackend>()) {
    world.app.backend = this;
    world.store.backend = &store;
    world.prefs.Attach(prefs);
}

HeadlessPlatform::~HeadlessPlatform() {
    // Members die in reverse order, so the store goes before the world; both links are cut first.
    world.app.backend = nullptr;
    world.store.backend = nullptr;
}

void HeadlessPlatform::Step() {
    world.Frame(frameStep);
}

void HeadlessPlatform::Advance(double seconds) {
    // A whole number of frames, rounded, so float steps never add a stray frame.
    const long frames = std::lround(seconds / frameStep);
    // At 1/60 s a frame, 0.5 s runs 30 frames; under half a frame runs none.
    for (long i = 0; i < frames; ++i)
        Step();
}

bool HeadlessPlatform::RunUntil(const std::function<bool()>& pred, double limit) {
    const double end = world.time.realtimeSinceStartup + limit;
    // Tested before the deadline, so a condition that already holds runs no frame.
    while (!pred()) {
        if (world.time.realtimeSinceStartup >= end) return false;
        Step();
    }
    return true;
}

void HeadlessPlatform::PointerDown(Vec2 p) {
    world.input.Queue({InputEvent::PointerDown, p});
}
void HeadlessPlatform::PointerMove(Vec2 p) {
    world.input.Queue({InputEvent::PointerMove, p});
}
void HeadlessPlatform::PointerUp(Vec2 p) {
    world.input.Queue({InputEvent::PointerUp, p});
}

void HeadlessPlatform::Tap(Vec2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

void HeadlessPlatform::Drag(Vec2 from, Vec2 to, double seconds) {
    PointerDown(from);
    Step();
    // At least one move, so a zero-second drag still reaches `to`.
    const int frames = std::max(1, static_cast<int>(seconds / frameStep));
    for (int i = 1; i <= frames; ++i) {
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    PointerUp(to);
    Step();
}

void HeadlessPlatform::PressKey(Key k) {
    world.input.Queue({InputEvent::KeyDown, {}, k});
    Step();
    world.input.Queue({InputEvent::KeyUp, {}, k});
    Step();
}

Vec2 HeadlessPlatform::ScreenPointOf(GameObject* obj) const {
    Vec2 c{};
    if (auto* w = obj->GetComponent<Widget>()) c = w->CanvasCenter();
    // Canvas (0, 0) is mid-screen: (400, 300) on an 800 by 600 screen.
    return {c.x + world.screenSize.x / 2, c.y + world.screenSize.y / 2};
}

bool HeadlessPlatform::TapButton(std::string_view path) {
    GameObject* obj = world.Find(path);
    if (!obj || !obj->GetComponent<Button>()) return false;
    Tap(ScreenPointOf(obj));
    return true;
}

DateTime HeadlessPlatform::Now() {
    return clock.AddSeconds(world.time.realtimeSinceStartup + clockOffset);
}

}  // namespace vo
