// Animation player of one object. A controller (data made by the art code) lists states, each
// with a clip, and transitions fired by named triggers, integer or flag parameters, or the end of
// a clip. Clips may sample properties over time and carry events that call a named operation of
// the object's components (GameObject::SendMessage).
//
// An animator whose looping clip has come to rest (see AnimationClip::restsAfter) sleeps: the
// world no longer steps it until a trigger, a parameter, Play or a new state wakes it. Give an
// animator its controller before it first comes to rest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace vo {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string function;
};

struct AnimationClip {
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    // Called every step with the time into the clip (0..length).
    std::function<void(GameObject&, float t)> sample;
    // For a looping clip without events: the sample has nothing more to show once the clip has
    // run this many seconds (a resting pose), so the animator may sleep from then on. Negative:
    // the clip is sampled every step.
    float restsAfter = -1;
    // The sample changes only how the object looks (its scale, turn and colour), never what the
    // game decides: a world nobody watches (World::idleMotion false) leaves it out. Time, events
    // and transitions run all the same.
    bool onlyLooks = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;   // fires when this trigger is set (and consumes it)
    std::string intParam;  // or when this integer equals intValue
    int intValue = 0;
    std::string boolParam;  // or when this flag equals boolValue
    bool boolValue = true;
    bool atEnd = false;  // or when a non-looping clip has played to its end
};

struct AnimatorController {
    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> transitions;
    int StateIndex(std::string_view name) const;
};

class Animator : public Component {
  public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void Play(std::string_view state);
    const std::string& currentState() const;
    // Seconds into the current state's clip; it stands still while the animator sleeps.
    float stateTime() const { return stateTime_; }
    // At rest: the world does not step it until something wakes it.
    bool asleep() const { return asleep_; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    // Advances by dt of game time; called by the world in the animation phase.
    void Step(float dt);

  private:
    friend class World;
    void Enter(int state);
    void CheckTransitions(bool clipEnded);
    void Wake();
    struct Param {
        std::string name;
        int value = 0;
    };
    int* FindParam(std::vector<Param>& list, std::string_view name, bool create);
    std::vector<Param> ints_, bools_, triggers_;
    int state_ = -1;
    float stateTime_ = 0;
    bool ended_ = false;
    bool asleep_ = false;
    bool listed_ = false;  // in the world's list of animators it steps
    uint64_t order_ = 0;   // when it awoke, relative to the world's other animators
};

}  // namespace vo
