// What the game's animation clips remember about an object: the scale, rotation and alpha it
// rests at. Clips only ever multiply (or add to) these rest values, so a scale the game gave the
// object (items are scaled 0.6, the idle task breathes it) is kept; when the game writes a new
// value between two samples, that value becomes the new rest.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace vo {
class GameObject;
}

namespace vo::art {

class AnimatedLook : public Component {
  public:
    // The look of `go`, added on first use.
    static AnimatedLook& Of(GameObject& go);

    // A clip starts: later samples ease from what is showing now for `blendSeconds`.
    void Enter(float blendSeconds);
    // Shows the rest values scaled by `scale`, turned by `degrees` and faded by `alpha`, `t`
    // seconds into the clip.
    void Show(float t, Vec2 scale, float alpha, float degrees = 0);
    // Sets the colour of the picture (alpha untouched); used by tinted effects.
    void Tint(Color c);

    Vec3 restScale = Vec3::One();
    float restRotation = 0;
    float restAlpha = 1;

  private:
    float Alpha() const;
    void SetAlpha(float a);
    void PickUpChanges();

    bool known_ = false;
    Vec3 written_;
    float writtenRotation_ = 0, writtenAlpha_ = 1;
    Vec2 shownScale_{1, 1};
    float shownAlpha_ = 1, shownDegrees_ = 0;
    Vec2 fromScale_{1, 1};
    float fromAlpha_ = 1, fromDegrees_ = 0, blend_ = 0;
};

}  // namespace vo::art
