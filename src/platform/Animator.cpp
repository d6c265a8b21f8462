/*
 * Plays the clips of one object's state machine: each step moves a clock, sends the events it
 * crosses and samples the pose. Setting a trigger or parameter wakes the animator and tests the
 * transitions at once; a non-looping clip that reaches its end tests them from the step. Event
 * handlers may change the state mid-step, so the state is compared with the starting one before
 * further events go out.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace vo {

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Awake() {
    world().animators.push_back(this);
    world().AddStepped(this);
}

void Animator::OnDestroy() {
    auto& list = world().animators;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    world().RemoveStepped(this);
}

void Animator::OnEnable() {
    Wake();
    // Re-enabling keeps the state reached earlier; only an animator that has never entered one
    // starts at the first.
    if (state_ < 0 && controller && !controller->states.empty()) Enter(0);
}

void Animator::Wake() {
    asleep_ = false;
    if (!listed_ && gameObject()) world().AddStepped(this);
}

// The pointer goes straight into the vector, so it is good only until the next parameter is added
// to that list.
int* Animator::FindParam(std::vector<Param>& list, std::string_view name, bool create) {
    for (auto& p : list)
        if (p.name == name) return &p.value;
    if (!create) return nullptr;
    list.push_back({std::string(name), 0});
    return &list.back().value;
}

void Animator::SetTrigger(std::string_view name) {
    Wake();
    *FindParam(triggers_, name, true) = 1;
    CheckTransitions(false);
}

void Animator::ResetTrigger(std::string_view name) {
    if (int* v = FindParam(triggers_, name, false)) *v = 0;
}

void Animator::SetInteger(std::string_view name, int v) {
    Wake();
    *FindParam(ints_, name, true) = v;
    CheckTransitions(false);
}

int Animator::GetInteger(std::string_view name) const {
    for (auto& p : ints_)
        if (p.name == name) return p.value;
    return 0;
}

void Animator::SetBool(std::string_view name, bool v) {
    Wake();
    *FindParam(bools_, name, true) = v ? 1 : 0;
    CheckTransitions(false);
}

bool Animator::GetBool(std::string_view name) const {
    for (auto& p : bools_)
        if (p.name == name) return p.value != 0;
    return false;
}

void Animator::Play(std::string_view state) {
    if (!controller) return;
    const int i = controller->StateIndex(state);
    if (i >= 0) Enter(i);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    if (!controller || state_ < 0) return none;
    return controller->states[static_cast<size_t>(state_)].name;
}

void Animator::Enter(int state) {
    Wake();
    state_ = state;
    stateTime_ = 0;
    ended_ = false;
    const auto& clip = controller->states[static_cast<size_t>(state)].clip;
    if (clip.sample && (!clip.onlyLooks || world().idleMotion)) clip.sample(*gameObject(), 0);
    // Events at time 0 fire on entry.
    for (const auto& e : clip.events)
        if (e.time <= 0) gameObject()->SendMessage(e.function);
}

// Transitions are tried in list order and at most one fires per call. A trigger that no transition
// takes stays set and can fire at a later check.
void Animator::CheckTransitions(bool clipEnded) {
    if (!controller || !gameObject()) return;
    const std::string& cur = currentState();
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != cur) continue;
        bool fire = false;
        if (!t.trigger.empty()) {
            int* v = FindParam(triggers_, t.trigger, false);
            if (v && *v) {
                *v = 0;  // a trigger is used up by the transition it fires
                fire = true;
            }
        } else if (!t.intParam.empty()) {
            // Without the test against the current state, a value that still matches would restart
            // the same clip at each check.
            fire = GetInteger(t.intParam) == t.intValue && t.to != cur;
        } else if (!t.boolParam.empty()) {
            fire = GetBool(t.boolParam) == t.boolValue && t.to != cur;
        } else if (t.atEnd) {
            fire = clipEnded && !t.from.empty();
        }
        if (fire) {
            const int to = controller->StateIndex(t.to);
            if (to >= 0) Enter(to);
            return;
        }
    }
}

void Animator::Step(float dt) {
    if (!controller || controller->states.empty()) return;
    if (state_ < 0) Enter(0);
    const auto& clip = controller->states[static_cast<size_t>(state_)].clip;
    const float before = stateTime_;
    stateTime_ += dt * speed * clip.speed;
    // The time already includes this step, but the clip is not sampled again: the last sampled
    // pose stays.
    if (clip.loop && clip.restsAfter >= 0 && stateTime_ > clip.restsAfter && clip.events.empty()) {
        asleep_ = true;  // the pose is shown; nothing changes until something wakes us
        return;
    }
    const float len = clip.length > 0 ? clip.length : 0.0001f;
    const int startState = state_;
    // Events crossed during this step fire in time order; a looping clip wraps.
    float from = before, to = stateTime_;
    bool wrapped = false;
    if (clip.loop && to >= len) {
        wrapped = true;
        to = len;
    }
    for (const auto& e : clip.events) {
        if (state_ != startState || !gameObject()) return;
        // The start is excluded and the end included, so an event on the boundary of two steps
        // fires once; those at zero already fired on entry.
        if (e.time > from && e.time <= to) gameObject()->SendMessage(e.function);
    }
    if (state_ != startState) return;
    const bool sampled = clip.sample && (!clip.onlyLooks || world().idleMotion);
    if (clip.loop) {
        // With length 1, a step from 0.9 to 1.2 first fires events up to 1, then wraps to 0.2 and
        // fires those from 0 to 0.2.
        if (wrapped) {
            stateTime_ = std::fmod(stateTime_, len);
            for (const auto& e : clip.events)
                if (e.time <= stateTime_ && state_ == startState)
                    gameObject()->SendMessage(e.function);
        }
        if (sampled) clip.sample(*gameObject(), stateTime_);
        return;
    }
    if (sampled) clip.sample(*gameObject(), std::min(stateTime_, len));
    // The clock runs on past the end, so the flag keeps the end from being tested again until a
    // state is entered.
    if (stateTime_ >= len && !ended_) {
        ended_ = true;
        CheckTransitions(true);
    }
}

}  // namespace vo
