/*
 * Turns queued back-end events into the pointer and key state the game polls, and maps surface
 * points to logical ones. BeginFrame clears the one-frame flags, replays the queue in order and
 * empties it. The static Input and Screen calls then read from World::Current(), so they need a
 * current world.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/World.h"

namespace vo {

// On a 1000 x 1000 surface a 720 x 1280 screen gets scale 0.78125 and side bars of 218.75, so
// point (500, 250) becomes (360, 320) from the top and (360, 960) once y is flipped. A surface
// without size gives the middle, which avoids dividing by a zero scale.
Vec2 LetterboxToLogical(Vec2 p, Vec2 surface, Vec2 logical) {
    if (surface.x <= 0 || surface.y <= 0) return {logical.x / 2, logical.y / 2};
    const float scale = std::min(surface.x / logical.x, surface.y / logical.y);
    const Vec2 bars{(surface.x - logical.x * scale) / 2, (surface.y - logical.y * scale) / 2};
    const Vec2 down = (p - bars) / scale;
    return {down.x, logical.y - down.y};
}

void InputState::BeginFrame() {
    pointerDown = pointerUp = false;
    down_.reset();
    up_.reset();
    // A press and release queued together leave pointerDown and pointerUp both true and
    // pointerHeld false, so a quick tap is not lost.
    for (const auto& e : queue_) {
        switch (e.kind) {
            case InputEvent::PointerDown:
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = pressPosition = e.position;
                break;
            case InputEvent::PointerMove:
                pointerPosition = e.position;
                break;
            case InputEvent::PointerUp:
                pointerUp = true;
                pointerHeld = false;
                pointerPosition = e.position;
                break;
            case InputEvent::KeyDown:
                down_.set(static_cast<int>(e.key));
                held_.set(static_cast<int>(e.key));
                break;
            case InputEvent::KeyUp:
                up_.set(static_cast<int>(e.key));
                held_.reset(static_cast<int>(e.key));
                break;
        }
    }
    queue_.clear();
}

static InputState& In() {
    return World::Current().input;
}
bool Input::GetMouseButtonDown(int b) {
    return b == 0 && In().pointerDown;
}
bool Input::GetMouseButton(int b) {
    return b == 0 && In().pointerHeld;
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && In().pointerUp;
}
Vec3 Input::mousePosition() {
    return {In().pointerPosition.x, In().pointerPosition.y, 0};
}
Vec3 Input::pressPosition() {
    return {In().pressPosition.x, In().pressPosition.y, 0};
}
bool Input::GetKeyDown(Key k) {
    return In().KeyDown(k);
}
bool Input::GetKeyUp(Key k) {
    return In().KeyUp(k);
}
bool Input::GetKey(Key k) {
    return In().KeyHeld(k);
}

int Screen::width() {
    return static_cast<int>(World::Current().screenSize.x);
}
int Screen::height() {
    return static_cast<int>(World::Current().screenSize.y);
}

}  // namespace vo
