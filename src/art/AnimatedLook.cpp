/*
 * Applies clip samples to an object as factors of its rest values, so that game and clips can both
 * write the same transform and colour. Show blends the sample, multiplies it into the rest values
 * and records the result; the next Enter or Show compares the object with that record to find what
 * the game has changed in between.
 */
#include "art/AnimatedLook.h"

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ui.h"

namespace vo::art {

AnimatedLook& AnimatedLook::Of(GameObject& go) {
    if (auto* look = go.GetComponent<AnimatedLook>()) return *look;
    return *go.AddComponent<AnimatedLook>();
}

// A SpriteRenderer wins over an Image, in the same order as SetAlpha and Tint. An object with
// neither reads as opaque.
float AnimatedLook::Alpha() const {
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) return r->color.a;
    if (auto* i = gameObject()->GetComponent<Image>()) return i->color.a;
    return 1;
}

void AnimatedLook::SetAlpha(float a) {
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>())
        r->color.a = a;
    else if (auto* i = gameObject()->GetComponent<Image>())
        i->color.a = a;
}

void AnimatedLook::Tint(Color c) {
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>())
        r->color = c.WithAlpha(r->color.a);
    else if (auto* i = gameObject()->GetComponent<Image>())
        i->color = c.WithAlpha(i->color.a);
}

void AnimatedLook::PickUpChanges() {
    Transform& t = transform();
    // Nothing has been written yet on the first call, so there is no record to compare with and
    // the current look is taken as the rest.
    if (!known_) {
        known_ = true;
        restScale = t.localScale;
        restRotation = t.localRotation;
        restAlpha = Alpha();
        return;
    }
    // Whatever differs from what a clip last wrote was set by the game: it is the new rest.
    if (!(t.localScale == written_)) restScale = t.localScale;
    // Exact comparison works because the record is a copy of the value stored, not a
    // recalculation.
    if (t.localRotation != writtenRotation_) restRotation = t.localRotation;
    const float a = Alpha();
    if (a != writtenAlpha_) restAlpha = a;
}

void AnimatedLook::Enter(float blendSeconds) {
    PickUpChanges();
    // These are factors, not final values: a clip cut off at 1.1 times the rest scale hands 1.1 to
    // the next one, even if the rest scale changes meanwhile.
    fromScale_ = shownScale_;
    fromAlpha_ = shownAlpha_;
    fromDegrees_ = shownDegrees_;
    blend_ = blendSeconds;
}

void AnimatedLook::Show(float t, Vec2 scale, float alpha, float degrees) {
    PickUpChanges();
    // A blend of zero skips this, which also avoids dividing by zero.
    if (blend_ > 0 && t < blend_) {
        float u = t / blend_;
        u = u * u * (3 - 2 * u);
        scale = Lerp(fromScale_, scale, u);
        alpha = Lerp(fromAlpha_, alpha, u);
        degrees = Lerp(fromDegrees_, degrees, u);
    }
    shownScale_ = scale;
    shownAlpha_ = alpha;
    shownDegrees_ = degrees;
    Transform& tr = transform();
    // With a rest scale of 0.6, a factor of 1.14 writes 0.684; the rest itself stays 0.6, so
    // repeated samples don't pile up.
    tr.localScale = {restScale.x * scale.x, restScale.y * scale.y, restScale.z};
    tr.localRotation = restRotation + degrees;
    written_ = tr.localScale;
    writtenRotation_ = tr.localRotation;
    writtenAlpha_ = restAlpha * Clamp01(alpha);
    SetAlpha(writtenAlpha_);
}

}  // namespace vo::art
