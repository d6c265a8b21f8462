// Tweens: move, scale or fade an object over time with easing, or drive any value.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InBack, InOutSine };
float ApplyEase(Ease e, float t);

// An id of 0 names no tween, so a default handle is never active.
struct TweenHandle {
    uint32_t id = 0;
};

class TweenSystem {
  public:
    // With local true the target is a localPosition, otherwise a position as read by
    // transform.position().
    TweenHandle Move(GameObject* obj, Vec3 to, float duration, Ease ease = Ease::OutQuad,
                     bool local = true);
    TweenHandle Scale(GameObject* obj, Vec3 to, float duration, Ease ease = Ease::OutQuad);
    // Fades the alpha of the object's sprite, image and label (not its children).
    TweenHandle Fade(GameObject* obj, float toAlpha, float duration, Ease ease = Ease::Linear);
    // The setter gets the eased value at every step after the delay. An owner ties the tween's
    // life to that object and lets KillAll find it.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                      Ease ease = Ease::Linear, GameObject* owner = nullptr);
    // Options for the tween just made.
    TweenHandle& last() { return last_; }
    void OnComplete(TweenHandle h, std::function<void()> f);
    void SetDelay(TweenHandle h, float delay);
    void SetUnscaled(TweenHandle h, bool unscaled = true);
    void Kill(TweenHandle h);
    void KillAll(GameObject* obj);
    bool IsActive(TweenHandle h) const;
    // Tweens made during a Step are not counted until it ends.
    size_t count() const { return tweens_.size(); }

    // A tween takes dt, or unscaledDt if set unscaled, for its delay as well as its motion.
    void Step(float dt, float unscaledDt);

  private:
    enum class Kind : uint8_t { Move, MoveLocal, Scale, Fade, Value };
    struct T {
        uint32_t id;
        Kind kind;
        Ref<GameObject> target;
        // Tells a tween made without an owner from one whose owner has been destroyed; target
        // reads null for both.
        bool hasOwner = false;
        Vec3 from, to;
        // False until from has been read from the object.
        bool started = false;
        float duration, elapsed = 0, delay = 0;
        Ease ease;
        bool unscaled = false;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
    };
    T* Get(TweenHandle h);
    TweenHandle Add(T t);
    std::vector<T> tweens_;
    // Tweens made during a Step, moved to tweens_ at its end.
    std::vector<T> adding_;
    uint32_t nextId_ = 1;
    TweenHandle last_;
    bool stepping_ = false;
};

class Tween {
  public:
    static TweenSystem& system();
};

}  // namespace vo
