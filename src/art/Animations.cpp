/*
 * Builds the animation controllers of the game's objects: items, explosions, windows, banners,
 * bonuses, debris, jam and swirls. A Motion gives scale, alpha and rotation as functions of the
 * clip's progress from 0 to 1; State wraps it into a clip whose sampler passes those values to the
 * object's AnimatedLook, which applies them to the rest values. Still makes the resting states,
 * and the On... and AtEnd helpers make the transitions between states, which refer to each other
 * by name. Each public getter builds its controller on first use and then hands out the same
 * shared one.
 */
#include "art/Animations.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/AnimatedLook.h"
#include "art/Art.h"
#include "platform/GameObject.h"

namespace vo::art {

namespace {

constexpr float kPiF = 3.14159265f;

// The clamp lets a caller delay an effect by shifting and stretching u: Smooth((u - .4f) / .6f)
// stays 0 until u is .4 and reaches 1 at u = 1.
float Smooth(float u) {
    u = Clamp01(u);
    return u * u * (3 - 2 * u);
}
// Overshoots a little past 1 before settling: a cheerful pop.
float OutBack(float u) {
    // Runs from 0 at u = 0 to exactly 1 at u = 1, with its peak of about 1.12 near u = .56. A
    // larger c overshoots further.
    u = Clamp01(u);
    const float c = 1.9f, v = u - 1;
    return 1 + (c + 1) * v * v * v + c * v * v;
}
// Fast at first, slowing into 1: half way through it is already at .875.
float OutCubic(float u) {
    const float v = 1 - Clamp01(u);
    return 1 - v * v * v;
}

// Key frames of a scale factor, eased between keys.
Vec2 Keys(const std::vector<std::pair<float, Vec2>>& keys, float u) {
    // Needs at least one key, in ascending order of time. Outside their range the first or last
    // value holds.
    if (u <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (u <= keys[i].first) {
            // Never zero: u is past key i - 1 by now, or an earlier step would have returned. In
            // "stop", u = .4 lies half way between the keys at .25 and .55, so the scale is (1.04,
            // .955).
            const float span = keys[i].first - keys[i - 1].first;
            return Lerp(keys[i - 1].second, keys[i].second, Smooth((u - keys[i - 1].first) / span));
        }
    return keys.back().second;
}

// The defaults are neutral (full scale, full alpha, no turn), so a clip sets only the channels it
// changes. The values are relative to the object's rest look, not absolute.
struct Motion {
    std::function<Vec2(float)> scale = [](float) { return Vec2{1, 1}; };
    std::function<float(float)> alpha = [](float) { return 1.f; };
    std::function<float(float)> degrees = [](float) { return 0.f; };
};

enum class Tinted { No, ByColor };

// `length`, `blend` and the event times are in seconds, while the Motion's functions get progress
// from 0 to 1. A change of length therefore stretches the motion but leaves the events where they
// were, so they must be changed with it.
AnimatorState State(std::string name, float length, bool loop, Motion m, float blend = 0.06f,
                    std::vector<AnimationEvent> events = {}, Tinted tint = Tinted::No) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip.length = length;
    s.clip.loop = loop;
    s.clip.events = std::move(events);
    // Everything is captured by value, as the clip outlives this call. The object comes in as an
    // argument, which keeps the sampler free of per-object state.
    s.clip.sample = [m = std::move(m), length, blend, tint](GameObject& go, float t) {
        AnimatedLook& look = AnimatedLook::Of(go);
        // The clip's first sample. Enter must come before Show, so that the easing starts from the
        // look still on screen and not from this clip's own first values.
        if (t <= 0) look.Enter(blend);
        const float u = length > 0 ? t / length : 1;
        look.Show(t, m.scale(u), m.alpha(u), m.degrees(u));
        if (tint == Tinted::ByColor) {
            const Animator* anim = go.GetComponent<Animator>();
            const int c = anim ? anim->GetInteger("color") : 10;
            // Colours 0 to 5 tint the picture 70% of the way from white to the fruit's colour. Any
            // other number, or an object without an animator (10), gives plain white.
            look.Tint(c >= 0 && c < 6 ? Lerp(Color(1, 1, 1), FruitColor(c), 0.7f) : Color(1, 1, 1));
        }
    };
    return s;
}

// A resting state: it eases back to the rest values over its first moments and then leaves the
// object alone, so whatever the game does to it in the meantime stands. Settled, the animator
// sleeps until its next trigger.
AnimatorState Still(std::string name) {
    constexpr float kSettle = 0.1f;
    AnimatorState s;
    s.name = std::move(name);
    s.clip.length = 1;
    s.clip.loop = true;
    s.clip.restsAfter = kSettle;
    s.clip.sample = [](GameObject& go, float t) {
        // Past the settling time nothing may be written, or the game's own changes to the object
        // would be overridden.
        if (t > kSettle) return;
        AnimatedLook& look = AnimatedLook::Of(go);
        if (t <= 0) look.Enter(kSettle);
        look.Show(t, {1, 1}, 1);
    };
    return s;
}

// This helper and the three below each fill in one kind of condition and leave the other fields at
// their defaults. State names are plain text, so a misspelt one is not caught by the compiler.
AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    return t;
}
AnimatorTransition AtEnd(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.atEnd = true;
    return t;
}
AnimatorTransition OnFlag(std::string from, std::string to, std::string flag, bool value) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.boolParam = std::move(flag);
    t.boolValue = value;
    return t;
}
AnimatorTransition OnInt(std::string from, std::string to, std::string param, int value) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.intParam = std::move(param);
    t.intValue = value;
    return t;
}

// Every state of the controller changes only how its object looks.
void OnlyLooks(AnimatorController& c) {
    // Marks just the states present now, so it has to be called after the last one is added.
    for (AnimatorState& s : c.states)
        s.clip.onlyLooks = true;
}

std::shared_ptr<const AnimatorController> BuildItem() {
    auto c = std::make_shared<AnimatorController>();
    Motion appear;
    appear.scale = [](float u) {
        const float s = OutBack(u);
        return Vec2{s, s};
    };
    appear.alpha = [](float u) { return Clamp01(u * 3); };
    // The event falls at the very end of the pop, when the scale is back at 1. The alpha is full
    // much earlier, a third of the way in.
    c->states.push_back(State("appear", 0.25f, false, appear, 0, {{0.25f, "SetAppeared"}}));
    c->states.push_back(Still("idle"));
    Motion destroy;
    // Swells to 1.15 in the first quarter, then shrinks to nothing, faster and faster; both
    // branches give 1.15 at u = .25, so there is no jump. At u = .625, k is .5 and the scale is
    // about .86.
    destroy.scale = [](float u) {
        const float k = Clamp01((u - .25f) / .75f);
        const float s = u < .25f ? 1 + .15f * Smooth(u / .25f) : 1.15f * (1 - k * k);
        return Vec2{s, s};
    };
    destroy.alpha = [](float u) { return 1 - Smooth((u - .4f) / .6f); };
    c->states.push_back(State("destroy", 0.25f, false, destroy, 0.04f,
                              {{0.25f, "SetAnimationDestroyingFinished"}}));
    Motion stop;
    // Squash and stretch: width and height move in opposite directions, by less each time, and end
    // at the rest scale, so the change to idle does not show.
    stop.scale = [](float u) {
        return Keys({{0, {1, 1}},
                     {.25f, {1.14f, .84f}},
                     {.55f, {.94f, 1.07f}},
                     {.8f, {1.02f, .98f}},
                     {1, {1, 1}}},
                    u);
    };
    c->states.push_back(State("stop", 0.22f, false, stop));
    Motion tip;
    tip.scale = [](float u) {
        // Half a sine wave: up to 1.18 in the middle and back to 1 at the end.
        const float s = 1 + .18f * std::sin(kPiF * u);
        return Vec2{s, s};
    };
    c->states.push_back(State("tip", 0.5f, false, tip));
    Motion fade;
    fade.scale = [](float u) {
        const float s = 1 - .4f * Smooth(u);
        return Vec2{s, s};
    };
    fade.alpha = [](float u) { return 1 - Smooth(u); };
    c->states.push_back(State("disAppear", 0.35f, false, fade));
    Motion wobble;
    wobble.scale = [](float u) {
        // A whole sine wave, so the loop's end meets its start without a jump.
        const float w = .045f * std::sin(2 * kPiF * u);
        return Vec2{1 + w, 1 - w};
    };
    c->states.push_back(State("package_idle", 1.4f, true, wobble, 0.15f));

    auto& t = c->transitions;
    // The wobble flag first, so a package that lands or is hinted goes back to wobbling.
    for (const char* from : {"appear", "idle", "stop", "tip"})
        t.push_back(OnFlag(from, "package_idle", "package_idle", true));
    // The looping wobble has no end transition; clearing the flag is its way back to idle.
    t.push_back(OnFlag("package_idle", "idle", "package_idle", false));
    t.push_back(OnTrigger("", "appear", "appear"));
    // "destroy" and "disAppear" are missing from this list and have no end transition below, so an
    // item on its way out cannot be stopped, hinted or sent back to idle by them.
    for (const char* from : {"appear", "idle", "stop", "tip", "package_idle"}) {
        t.push_back(OnTrigger(from, "destroy", "destroy"));
        t.push_back(OnTrigger(from, "disAppear", "disAppear"));
        if (std::string(from) == "appear") continue;  // the pop-in always finishes
        t.push_back(OnTrigger(from, "stop", "stop"));
        t.push_back(OnTrigger(from, "tip", "tip"));
    }
    t.push_back(AtEnd("appear", "idle"));
    t.push_back(AtEnd("stop", "idle"));
    t.push_back(AtEnd("tip", "idle"));
    OnlyLooks(*c);
    return c;
}

std::shared_ptr<const AnimatorController> BuildExplosion() {
    auto c = std::make_shared<AnimatorController>();
    Motion burst;
    // Grows from .35 to 1.2 while the fade waits until u = .45. At the event, .27 s in, about a
    // tenth of the alpha is left.
    burst.scale = [](float u) {
        const float s = .35f + .85f * OutCubic(u);
        return Vec2{s, s};
    };
    burst.alpha = [](float u) { return 1 - Smooth((u - .45f) / .55f); };
    c->states.push_back(State("explode", 0.3f, false, burst, 0,
                              {{0.27f, "SetAnimationDestroyingFinished"}}, Tinted::ByColor));
    Motion hidden;
    hidden.alpha = [](float) { return 0.f; };
    c->states.push_back(State("idle", 1, true, hidden, 0));
    c->transitions.push_back(OnTrigger("", "idle", "stop"));
    c->transitions.push_back(AtEnd("explode", "idle"));
    // One transition for each colour that State can tint. Any other value matches none of them,
    // and the explosion stays hidden in idle.
    for (int color = 0; color < 6; ++color)
        c->transitions.push_back(OnInt("idle", "explode", "color", color));
    OnlyLooks(*c);
    return c;
}

std::shared_ptr<const AnimatorController> BuildWindow() {
    auto c = std::make_shared<AnimatorController>();
    Motion open;
    // Starts at half size and peaks at about 1.06, as only half of the overshoot is applied.
    open.scale = [](float u) {
        const float s = .5f + .5f * OutBack(u);
        return Vec2{s, s};
    };
    open.alpha = [](float u) { return Clamp01(u * 2.5f); };
    c->states.push_back(State("open", 0.3f, false, open, 0, {{0.3f, "OnFinished"}}));
    c->states.push_back(Still("shown"));
    Motion close;
    close.scale = [](float u) {
        const float s = 1 - .3f * Smooth(u);
        return Vec2{s, s};
    };
    close.alpha = [](float u) { return 1 - Smooth(u); };
    // No transition follows its end, so the closed window is not brought back to "shown", which
    // would make it visible again.
    c->states.push_back(State("close", 0.2f, false, close));
    c->transitions.push_back(OnTrigger("", "open", "open"));
    c->transitions.push_back(OnTrigger("", "close", "close"));
    c->transitions.push_back(AtEnd("open", "shown"));
    return c;
}

std::shared_ptr<const AnimatorController> BuildBanner() {
    auto c = std::make_shared<AnimatorController>();
    Motion show;
    show.scale = [](float u) {
        // Entrance and exit share one clip. Both curves are clamped, so each factor is 1 outside
        // its own part: the pop takes the first .31 s, the banner then stands still, and from 1.87
        // s it grows by a tenth while fading.
        const float in = .6f + .4f * OutBack(u / .14f), out = 1 + .1f * Smooth((u - .85f) / .15f);
        return Vec2{in * out, in * out};
    };
    show.alpha = [](float u) { return Clamp01(u / .08f) * (1 - Smooth((u - .85f) / .15f)); };
    c->states.push_back(State("show", 2.2f, false, show, 0, {{2.2f, "OnFinished"}}));
    Motion gone;
    gone.alpha = [](float) { return 0.f; };
    c->states.push_back(State("done", 1, true, gone, 0));
    c->transitions.push_back(OnTrigger("", "show", "show"));
    c->transitions.push_back(AtEnd("show", "done"));
    return c;
}

std::shared_ptr<const AnimatorController> BuildBonus() {
    auto c = std::make_shared<AnimatorController>();
    Motion pulse;
    pulse.scale = [](float u) {
        const float s = 1 + .06f * std::sin(2 * kPiF * u);
        return Vec2{s, s};
    };
    c->states.push_back(State("idle", 1, true, pulse, 0.1f));
    Motion fly;
    fly.scale = [](float u) {
        const float s = 1 + .8f * OutCubic(u);
        return Vec2{s, s};
    };
    fly.alpha = [](float u) { return 1 - Smooth((u - .3f) / .7f); };
    // Ends fully faded, and no end transition returns it to the pulsing idle.
    c->states.push_back(State("5secfly", 1, false, fly));
    c->transitions.push_back(OnTrigger("", "5secfly", "5secfly"));
    OnlyLooks(*c);
    return c;
}

std::shared_ptr<const AnimatorController> BuildDebris() {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back(Still("idle"));
    Motion spin;
    spin.scale = [](float u) {
        const float s = 1 - .4f * u;
        return Vec2{s, s};
    };
    spin.alpha = [](float u) { return 1 - Smooth((u - .6f) / .4f); };
    // One and a half turns over the clip, while the piece shrinks to .6 and fades from .9 s on.
    spin.degrees = [](float u) { return -540 * u; };
    c->states.push_back(State("BrickRotate", 1.5f, false, spin, 0));
    c->transitions.push_back(OnTrigger("", "BrickRotate", "BrickRotate"));
    // A hit that leaves it standing: it gives a little and springs back.
    Motion knock;
    knock.scale = [](float u) {
        return Keys({{0, {1, 1}}, {.3f, {1.12f, .86f}}, {.65f, {.95f, 1.05f}}, {1, {1, 1}}}, u);
    };
    // Three swings that die away: about 5 degrees at u = 1/6, -3 at 1/2 and 1 at 5/6, then 0 at
    // the end.
    knock.degrees = [](float u) { return 6 * std::sin(u * 3.1416f * 3) * (1 - u); };
    c->states.push_back(State("Knock", 0.25f, false, knock, 0));
    c->transitions.push_back(AtEnd("Knock", "idle"));
    return c;
}

std::shared_ptr<const AnimatorController> BuildJam() {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back(Still("idle"));
    Motion grow;
    grow.scale = [](float u) {
        const float s = .2f + .8f * OutBack(u);
        return Vec2{s, s};
    };
    c->states.push_back(State("JamGrow", 0.4f, false, grow, 0));
    // No transition here leads into "JamGrow" or "JamSquelch", so a trigger cannot start them;
    // they have to be entered directly.
    c->transitions.push_back(AtEnd("JamGrow", "idle"));
    Motion squelch;
    squelch.scale = [](float u) {
        // Flattens first, then spreads beyond its size while the alpha runs out.
        return Keys({{0, {1, 1}}, {.25f, {1.3f, .8f}}, {1, {1.5f, 1.4f}}}, u);
    };
    squelch.alpha = [](float u) { return 1 - Smooth(u); };
    c->states.push_back(State("JamSquelch", 0.45f, false, squelch, 0));
    Motion gone;
    gone.alpha = [](float) { return 0.f; };
    c->states.push_back(State("gone", 1, true, gone, 0));
    // Not "idle": that eases back to the rest alpha, and the squashed jam would reappear.
    c->transitions.push_back(AtEnd("JamSquelch", "gone"));
    OnlyLooks(*c);
    return c;
}

std::shared_ptr<const AnimatorController> BuildSwirl() {
    auto c = std::make_shared<AnimatorController>();
    Motion swirl;
    swirl.scale = [](float u) {
        const float s = .5f + .8f * OutCubic(u);
        return Vec2{s, s};
    };
    swirl.alpha = [](float u) { return 1 - Smooth((u - .35f) / .65f); };
    // A little over one turn, in the same direction as the debris.
    swirl.degrees = [](float u) { return -420 * u; };
    c->states.push_back(State("swirl", 0.45f, false, swirl, 0));
    Motion gone;
    gone.alpha = [](float) { return 0.f; };
    c->states.push_back(State("done", 1, true, gone, 0));
    // "done" holds the alpha at 0 after the swirl has faded.
    c->transitions.push_back(AtEnd("swirl", "done"));
    OnlyLooks(*c);
    return c;
}

}  // namespace

// Controllers are immutable and their clips keep no state of their own, so one of each serves
// every object on every thread.
std::shared_ptr<const AnimatorController> ItemAnimator() {
    // C++ initialises a local static once, even when several threads get here together; the
    // getters below rely on the same rule.
    static const auto c = BuildItem();
    return c;
}
std::shared_ptr<const AnimatorController> ExplosionAnimator() {
    static const auto c = BuildExplosion();
    return c;
}
std::shared_ptr<const AnimatorController> WindowAnimator() {
    static const auto c = BuildWindow();
    return c;
}
std::shared_ptr<const AnimatorController> BannerAnimator() {
    static const auto c = BuildBanner();
    return c;
}
std::shared_ptr<const AnimatorController> BonusAnimator() {
    static const auto c = BuildBonus();
    return c;
}
std::shared_ptr<const AnimatorController> DebrisAnimator() {
    static const auto c = BuildDebris();
    return c;
}
std::shared_ptr<const AnimatorController> JamAnimator() {
    static const auto c = BuildJam();
    return c;
}
std::shared_ptr<const AnimatorController> SwirlAnimator() {
    static const auto c = BuildSwirl();
    return c;
}

}  // namespace vo::art
