// Point hit tests over 2D colliders, and a one-shot push that throws an object under gravity.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo {

class Collider2D : public Component {
  public:
    enum class Shape { Circle, Box } shape = Shape::Circle;
    float radius = 0.5f;  // world units before the object's scale
    Vec2 size{1, 1};
    Vec2 offset;
    bool OverlapPoint(Vec2 worldPoint) const;
    void Awake() override;
    void OnDestroy() override;
};

class Physics2D {
  public:
    // The collider under the point on an active object; among several, the one drawn on top.
    static Collider2D* OverlapPoint(Vec2 worldPoint);
};

// A body that, once pushed, flies with gravity and spin; the game uses it for things that are
// knocked off the board.
class Rigidbody2D : public Component {
  public:
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    bool simulated = false;  // becomes true with the first push
    void AddForce(Vec2 impulse);
    void AddTorque(float degreesPerSecond) {
        angularVelocity += degreesPerSecond;
        simulated = true;
    }
    void FixedUpdate() override;
};

}  // namespace vo
