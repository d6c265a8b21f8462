/*
 * Drives a component's enable and disable callbacks and ties its coroutines and Update resting to
 * the world of its game object. Most calls tolerate a component without an object, but transform()
 * and world() require one.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace vo {

Component::~Component() {
    if (tasks_ > 0 && go_) go_->world().scheduler.NoteOrphans(tasks_);
    Invalidate();
}

Transform& Component::transform() const {
    return go_->transform;
}

World& Component::world() const {
    return go_->world();
}

void Component::RestUpdate() {
    if (go_) world().SetUpdateResting(this, true);
}

void Component::WakeUpdateNow() {
    // With no object there is no world list to update, so clearing the flag is enough.
    if (go_)
        world().SetUpdateResting(this, false);
    else
        updateResting_ = false;
}

bool Component::isActiveAndEnabled() const {
    return go_ && enabled_ && awoken_ && !destroyed_ && go_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the enabled_ flag changes; no callback runs here.
    if (!go_ || destroyed_ || !go_->activeInHierarchy()) return;
    if (on && !enabledState_) {
        // A component that was disabled until now gets its Awake here, before its first OnEnable.
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enabledState_ = true;
        OnEnable();
        go_->world().QueueStart(this);
    } else if (!on && enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
}

Task Component::StartCoroutine(Task t) {
    if (go_) go_->world().scheduler.Adopt(t, this);
    return t;
}

void Component::StopCoroutine(Task t) {
    t.Stop();
}

void Component::StopAllCoroutines() {
    if (go_) go_->world().scheduler.StopOwnedBy(this);
}

}  // namespace vo
