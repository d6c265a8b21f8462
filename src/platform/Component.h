// A behaviour attached to a game object. Lifecycle, in this order: Awake (when the object is first
// active), OnEnable, Start (before the first FixedUpdate or Update), FixedUpdate, Update,
// LateUpdate, OnDisable, OnDestroy. Public fields of a component are its settings.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class GameObject;
class World;
struct Transform;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return go_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A named operation called by an animation event or GameObject::SendMessage. Return true when
    // the name was handled.
    virtual bool OnMessage(std::string_view /*name*/) { return false; }

    // Takes ownership of a task started elsewhere (a free function or a lambda).
    Task StartCoroutine(Task t);
    void StopCoroutine(Task t);
    void StopAllCoroutines();

    // Puts the component back into the frame's Update walk, in its place, after RestUpdate. Whoever
    // changes what its Update looks at calls it; on a component that is not resting it costs a
    // test.
    void WakeUpdate() {
        if (updateResting_) WakeUpdateNow();
    }
    bool updateResting() const { return updateResting_; }

  protected:
    // Called from Update when the next Update would do nothing until someone calls WakeUpdate: the
    // frame's walk then passes over the component without touching it (the world keeps the flag
    // beside its list). Order is kept, as the component keeps its place in the list.
    void RestUpdate();

  private:
    void WakeUpdateNow();
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    GameObject* go_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    // A copy of the object's activeInHierarchy, kept by the object: the frame's walk over the
    // components then reads only the component itself.
    bool objectActive_ = false;
    bool updateResting_ = false;
    uint8_t phases_ = 0;  // which per-frame steps the class overrides
    uint32_t tasks_ = 0;  // live tasks it owns (kept by the scheduler)
    int listIndex_[3] = {-1, -1, -1};
};

namespace detail {
enum PhaseBits : uint8_t { kFixed = 1, kUpdate = 2, kLate = 4 };
template <class T>
constexpr uint8_t PhasesOf() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kFixed;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kLate;
    return m;
}
}  // namespace detail

}  // namespace vo
