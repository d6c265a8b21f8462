/*
 * Converts between logical pixels and world units for an orthographic view, and keeps the world's
 * camera list and main camera up to date as cameras awake and are destroyed.
 */
#include "platform/Camera.h"

#include <algorithm>

#include "platform/World.h"

namespace vo {

void Camera::Awake() {
    world().cameras.push_back(this);
    if (!world().mainCamera) world().mainCamera = this;
}

void Camera::OnDestroy() {
    auto& list = world().cameras;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The longest-listed remaining camera takes over, so mainCamera never points at the destroyed
    // one.
    if (world().mainCamera == this) world().mainCamera = list.empty() ? nullptr : list.front();
}

float Camera::aspect() const {
    return world().screenSize.x / world().screenSize.y;
}

float Camera::UnitsPerPixel() const {
    // With orthographicSize 5 and a screen 1000 high, 10 / 1000 gives 0.01 units per pixel.
    return 2 * orthographicSize / world().screenSize.y;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Vec2 screen = world().screenSize;
    const float k = UnitsPerPixel();
    const Vec3 p = transform().position();
    // The screen's centre maps to the camera's position; z passes through unchanged.
    return {p.x + (s.x - screen.x / 2) * k, p.y + (s.y - screen.y / 2) * k, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    const Vec2 screen = world().screenSize;
    const float k = UnitsPerPixel();
    const Vec3 p = transform().position();
    return {(w.x - p.x) / k + screen.x / 2, (w.y - p.y) / k + screen.y / 2, w.z};
}

Camera* Camera::main() {
    return World::Current().mainCamera;
}

void Camera::MakeMain() {
    world().mainCamera = this;
}

}  // namespace vo
