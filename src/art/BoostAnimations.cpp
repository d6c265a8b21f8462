#include "art/BoostAnimations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace vo::art {

namespace {

constexpr float kBombLength = 0.8f;
constexpr float kBombPeak = 0.5f;
constexpr float kColorLength = 0.6f;
constexpr float kColorPeak = 0.3f;

void Look(GameObject& go, float scale, float alpha, float rotation) {
    go.transform.localScale = {scale, scale, 1};
    go.transform.localRotation = rotation;
    // Only the alpha is replaced, so a tint set on the sprite survives; an object without a
    // SpriteRenderer is still scaled and turned.
    if (auto* r = go.GetComponent<SpriteRenderer>()) r->color = r->color.WithAlpha(alpha);
}

// The clamp lets callers run past the end: the bomb's growth argument reaches 1 at 0.3 s and the
// result then holds at 1.
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

// One clip that plays once with the two events, then a hidden resting state.
std::shared_ptr<const AnimatorController> OneShot(float length, float peak, const char* kind,
                                                  std::function<void(GameObject&, float)> sample) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState play{.name = "Play"};
    play.clip.length = length;
    play.clip.events = {{.time = peak, .function = "ShowEffect"},
                        {.time = length, .function = std::string("OnFinished:") + kind}};
    play.clip.sample = std::move(sample);
    AnimatorState done{.name = "Done"};
    done.clip.loop = true;
    done.clip.sample = [](GameObject& go, float) { Look(go, 1, 0, 0); };
    c->states = {play, done};
    c->transitions.push_back({.from = "Play", .to = "Done", .atEnd = true});
    return c;
}

}  // namespace

// Both controllers are made once per thread and shared by its worlds: the clip data is the same for
// every world and never changes, so they are caches, not state of a world.
std::shared_ptr<const AnimatorController> BombBoostAnimator() {
    static thread_local std::shared_ptr<const AnimatorController> c =
        OneShot(kBombLength, kBombPeak, "Bomb", [](GameObject& go, float t) {
            if (t < kBombPeak) {
                // Grows in, then swells with a quickening beat before it goes off.
                const float grow = Smooth(t / (kBombPeak * 0.6f));
                const float beat = 0.08f * std::sin(t * 40.f) * Smooth(t / kBombPeak);
                Look(go, 0.3f + 0.7f * grow + beat, 1, 0);
            } else {
                // Runs from 0 to 1 over the last 0.3 s: at 0.65 s it is 0.5, giving scale 1.3 and
                // alpha 0.5.
                const float out = (t - kBombPeak) / (kBombLength - kBombPeak);
                Look(go, 1 + 0.6f * out, 1 - Smooth(out), 0);
            }
        });
    return c;
}

std::shared_ptr<const AnimatorController> RandomColorBoostAnimator() {
    static thread_local std::shared_ptr<const AnimatorController> c =
        OneShot(kColorLength, kColorPeak, "Random_color", [](GameObject& go, float t) {
            const float in = Smooth(t / kColorPeak);
            const float out = t > kColorPeak ? (t - kColorPeak) / (kColorLength - kColorPeak) : 0;
            // At 0.45 s this gives scale 1.5, alpha 0.5 and 270 degrees.
            Look(go, 0.4f + 0.9f * in + 0.4f * out, 1 - Smooth(out), 360.f * t / kColorLength);
        });
    return c;
}

}  // namespace vo::art
