// The level map's camera: the player drags the picture around with a finger, it glides on a
// little after the finger lifts, and its view never leaves the picture's box. The component
// drives a camera that may sit on another object (the map keeps it under its own root, so it
// stops when the map is hidden).
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

// An axis-aligned box: centre and half-extents.
struct MapBounds {
    Vec2 center;
    Vec2 extents;
    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    static MapBounds FromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) / 2, (hi - lo) / 2}; }
};

class MapCamera : public Component {
  public:
    Vec2 _prevPosition;
    Ref<GameObject> _transform;  // the camera's own object
    Ref<vo::Camera> Camera;      // none: the object's own camera, else the main camera
    MapBounds Bounds{{0, 0}, {3.6f, 6.4f}};
    Vec2 firstV;
    Vec2 deltaV;  // last finger movement in screen pixels, previous minus current
    float currentTime = 0;
    float speed = 0;
    bool touched = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // The nearest camera position whose whole view lies inside Bounds.
    Vec2 ApplyBounds(Vec2 position) const;
    void SetPosition(Vec2 position);
    void MoveCamera(Vec2 prevPosition, Vec2 curPosition);
    void HandleTouchInput();
    void HandleMouseInput();
    Vec3 position() const;

  private:
    bool TakeCamera();
    void Glide();
    void MoveBy(Vec2 delta);
    void Began(Vec2 at);
    void Moved(Vec2 at);
};

}  // namespace vo
