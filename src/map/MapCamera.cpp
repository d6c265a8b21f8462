/*
 * Turns pointer input into camera movement and holds the view inside Bounds. Update reads the
 * pointer: a press records the starting point, a moving finger shifts the camera by the world
 * distance it covered, and once the finger is up the last movement runs out as a glide. The glide
 * moves the camera without a limit, and LateUpdate then brings the result back inside Bounds.
 */
#include "map/MapCamera.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

void MapCamera::Awake() {
    TakeCamera();
}

bool MapCamera::TakeCamera() {
    // Repeated before each move, so a camera that was not there at Awake is still picked up later.
    if (!Camera) Camera = gameObject()->GetComponent<vo::Camera>();
    if (!Camera) Camera = world().mainCamera;
    if (Camera && !_transform) _transform = Camera->gameObject();
    return Camera && _transform;
}

Vec3 MapCamera::position() const {
    return _transform ? _transform->transform.position() : Vec3::Zero();
}

Vec2 MapCamera::ApplyBounds(Vec2 p) const {
    const float size = Camera ? Camera->orthographicSize : 5;
    const Vec2 screen = World::Current().screenSize;
    const float h = 2 * size;
    // A screen without height is treated as square, which avoids dividing by zero.
    const float w = screen.y > 0 ? h * screen.x / screen.y : h;
    const Vec2 lo = Bounds.min(), hi = Bounds.max();
    // Lower limit first, then the upper one: a view larger than the box sits at its upper edge.
    float x = std::max(p.x, lo.x + w / 2);
    x = std::min(x, hi.x - w / 2);
    float y = std::max(p.y, lo.y + h / 2);
    y = std::min(y, hi.y - h / 2);
    return {x, y};
}

void MapCamera::SetPosition(Vec2 p) {
    if (!TakeCamera()) return;
    const Vec2 q = ApplyBounds(p);
    Transform& t = _transform->transform;
    // Depth is kept, as bounds and dragging work in the plane only.
    t.SetPosition({q.x, q.y, t.position().z});
}

void MapCamera::MoveCamera(Vec2 prev, Vec2 cur) {
    if (EventSystem::IsPointerOverUI() || !TakeCamera()) return;
    const Vec3 a = Camera->ScreenToWorldPoint({prev.x, prev.y, 0});
    const Vec3 b = Camera->ScreenToWorldPoint({cur.x, cur.y, 0});
    // Previous minus current: the camera moves against the finger, so the picture moves with it.
    SetPosition(position().xy() + (a - b).xy());
}

void MapCamera::MoveBy(Vec2 delta) {
    if (!TakeCamera()) return;
    Transform& t = _transform->transform;
    const Vec3 p = t.position();
    t.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void MapCamera::Update() {
    HandleTouchInput();
}

void MapCamera::LateUpdate() {
    if (!TakeCamera()) return;
    // Runs even when nothing was dragged, because Bounds may have changed since the last frame.
    SetPosition(position().xy());
}

void MapCamera::Began(Vec2 at) {
    touched = true;
    // Touching the map stops a glide still under way.
    deltaV = {};
    _prevPosition = firstV = at;
    currentTime = Time::time();
}

void MapCamera::Moved(Vec2 at) {
    MoveCamera(_prevPosition, at);
    // A finger that moves over the interface does not drag the map, so it leaves no glide either.
    deltaV = EventSystem::IsPointerOverUI() ? Vec2{} : _prevPosition - at;
    _prevPosition = at;
}

void MapCamera::Glide() {
    // Loses ten times the frame time as a fraction: at 60 frames a second 60 pixels become 50, and
    // the camera moves 50 / 30, about 1.67 world units.
    deltaV = deltaV - deltaV * (Time::deltaTime() * 10);
    MoveBy(deltaV / 30);
}

void MapCamera::HandleTouchInput() {
    const InputState& in = world().input;
    const Vec2 at = in.pointerPosition;
    const bool oneTouch = in.pointerDown || in.pointerHeld || in.pointerUp;
    if (oneTouch) {
        if (in.pointerDown)
            Began(at);
        else if (in.pointerUp)
            touched = false;
        else if (at != _prevPosition)
            Moved(at);
        // The frame of the release ends here too, so gliding starts on the next one.
        return;
    }
    if (!touched) Glide();
}

void MapCamera::HandleMouseInput() {
    const InputState& in = world().input;
    const Vec2 at = in.pointerPosition;
    if (in.pointerDown) {
        Began(at);
    } else if (in.pointerHeld) {
        Moved(at);
        speed = Time::time();
    } else if (in.pointerUp) {
        speed = Time::time() - currentTime;
        touched = false;
    } else {
        Glide();
    }
}

}  // namespace vo
