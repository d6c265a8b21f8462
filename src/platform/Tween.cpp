/*
 * Runs timed changes of objects and values. The public makers fill a record and pass it to Add,
 * which numbers it and returns a handle; options set through that handle apply from the next Step.
 * Step advances the records by the frame's scaled or real time, writes the eased value to the
 * object or setter, and runs the completion handler at the end. An id of 0 marks a record as dead,
 * so killing one during a walk only clears its id and the walk's end removes it.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

float ApplyEase(Ease e, float t) {
    t = Clamp01(t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Two half parabolas that meet in the middle: t = 0.25 gives 0.125, t = 0.75 gives 1 -
            // 0.25 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::OutBack: {
            // The curve runs past 1 before it settles there: t = 0.5 gives 1 - 0.338 + 0.425,
            // about 1.088. Values driven by it must stand going beyond their target.
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        }
        case Ease::InBack: {
            // The mirror of OutBack, dipping below 0 first: t = 0.5 gives about -0.088.
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::InOutSine:
            return -(std::cos(3.14159265f * t) - 1) / 2;
    }
    return t;
}

// A tween made while Step is walking waits in adding_, because growing tweens_ there could move
// the record that Step holds by reference.
TweenHandle TweenSystem::Add(T t) {
    t.id = nextId_++;
    // When the counter wraps it skips 0, the mark of a dead tween.
    if (nextId_ == 0) nextId_ = 1;
    last_ = {t.id};
    (stepping_ ? adding_ : tweens_).push_back(std::move(t));
    return last_;
}

TweenHandle TweenSystem::Move(GameObject* obj, Vec3 to, float duration, Ease ease, bool local) {
    return Add(T{0,
                 local ? Kind::MoveLocal : Kind::Move,
                 obj,
                 true,
                 {},
                 to,
                 false,
                 duration,
                 0,
                 0,
                 ease,
                 false,
                 {},
                 {}});
}

TweenHandle TweenSystem::Scale(GameObject* obj, Vec3 to, float duration, Ease ease) {
    return Add(T{0, Kind::Scale, obj, true, {}, to, false, duration, 0, 0, ease, false, {}, {}});
}

TweenHandle TweenSystem::Fade(GameObject* obj, float toAlpha, float duration, Ease ease) {
    return Add(T{
        0, Kind::Fade, obj, true, {}, {toAlpha, 0, 0}, false, duration, 0, 0, ease, false, {}, {}});
}

// The start value is given here, so the record counts as started and Step reads nothing from an
// object. With no owner it runs until it ends or is killed; with one it also stops when the owner
// is gone.
TweenHandle TweenSystem::Value(float from, float to, float duration,
                               std::function<void(float)> setter, Ease ease, GameObject* owner) {
    return Add(T{0,
                 Kind::Value,
                 owner,
                 owner != nullptr,
                 {from, 0, 0},
                 {to, 0, 0},
                 true,
                 duration,
                 0,
                 0,
                 ease,
                 false,
                 std::move(setter),
                 {}});
}

// Searches the waiting tweens too, so options can be set on one made inside a callback. The
// pointer holds only until either list changes.
TweenSystem::T* TweenSystem::Get(TweenHandle h) {
    for (auto& t : tweens_)
        if (t.id == h.id) return &t;
    for (auto& t : adding_)
        if (t.id == h.id) return &t;
    return nullptr;
}

void TweenSystem::OnComplete(TweenHandle h, std::function<void()> f) {
    if (T* t = Get(h)) t->onComplete = std::move(f);
}
void TweenSystem::SetDelay(TweenHandle h, float delay) {
    if (T* t = Get(h)) t->delay = delay;
}
void TweenSystem::SetUnscaled(TweenHandle h, bool unscaled) {
    if (T* t = Get(h)) t->unscaled = unscaled;
}
void TweenSystem::Kill(TweenHandle h) {
    // The completion handler of a killed tween is not run.
    if (T* t = Get(h)) t->id = 0;
}
void TweenSystem::KillAll(GameObject* obj) {
    for (auto& t : tweens_)
        if (t.target.Get() == obj) t.id = 0;
    for (auto& t : adding_)
        if (t.target.Get() == obj) t.id = 0;
}
bool TweenSystem::IsActive(TweenHandle h) const {
    for (auto& t : tweens_)
        if (t.id == h.id && h.id != 0) return true;
    for (auto& t : adding_)
        if (t.id == h.id && h.id != 0) return true;
    return false;
}

// The start of a fade comes from the first of sprite, image and label found, while SetAlpha writes
// to all three.
static float AlphaOf(GameObject* o) {
    if (auto* s = o->GetComponent<SpriteRenderer>()) return s->color.a;
    if (auto* i = o->GetComponent<Image>()) return i->color.a;
    if (auto* l = o->GetComponent<Label>()) return l->color.a;
    return 1;
}

static void SetAlpha(GameObject* o, float a) {
    if (auto* s = o->GetComponent<SpriteRenderer>()) s->color.a = a;
    if (auto* i = o->GetComponent<Image>()) i->color.a = a;
    if (auto* l = o->GetComponent<Label>()) l->color.a = a;
}

void TweenSystem::Step(float dt, float unscaledDt) {
    if (tweens_.empty() && adding_.empty()) return;
    stepping_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        T& t = tweens_[i];
        if (t.id == 0) continue;
        GameObject* obj = t.target.Get();
        if (t.hasOwner && !obj) {  // its object is gone
            t.id = 0;
            continue;
        }
        float step = t.unscaled ? unscaledDt : dt;
        if (t.delay > 0) {
            t.delay -= step;
            if (t.delay > 0) continue;
            // Time left over from the delay goes into the motion: a delay of 0.01 and a step of
            // 0.016 start the tween 0.006 in.
            step = -t.delay;
            t.delay = 0;
        }
        // The start is read when the motion begins, not when the tween is made, so changes to the
        // object during the delay are respected.
        if (!t.started) {
            t.started = true;
            if (t.kind == Kind::Move) t.from = obj->transform.position();
            if (t.kind == Kind::MoveLocal) t.from = obj->transform.localPosition;
            if (t.kind == Kind::Scale) t.from = obj->transform.localScale;
            if (t.kind == Kind::Fade) t.from = {AlphaOf(obj), 0, 0};
        }
        t.elapsed += step;
        // A duration of zero or less reaches the target in the first step.
        const float u = t.duration > 0 ? std::min(1.f, t.elapsed / t.duration) : 1.f;
        const float e = ApplyEase(t.ease, u);
        const Vec3 v = t.from + (t.to - t.from) * e;
        switch (t.kind) {
            case Kind::Move:
                obj->transform.SetPosition(v);
                break;
            case Kind::MoveLocal:
                obj->transform.localPosition = v;
                break;
            case Kind::Scale:
                obj->transform.localScale = v;
                break;
            case Kind::Fade:
                SetAlpha(obj, v.x);
                break;
            case Kind::Value:
                if (t.setter) t.setter(v.x);
                break;
        }
        if (u >= 1) {
            // The handler is moved out and the id cleared before the call, so inside it this tween
            // already reads as inactive.
            auto done = std::move(t.onComplete);
            t.id = 0;
            if (done) done();  // may add tweens: they wait in adding_
        }
    }
    stepping_ = false;
    // Waiting tweens join after the walk, so they get their first step in the next call of Step.
    std::erase_if(tweens_, [](const T& t) { return t.id == 0; });
    for (auto& t : adding_)
        tweens_.push_back(std::move(t));
    adding_.clear();
}

TweenSystem& Tween::system() {
    return World::Current().tweens;
}

}  // namespace vo
