/*
 * Owns the object tree, the component lists and the frame loop. Objects hang below two roots, one
 * emptied at a screen change and one that survives it; activation walks the tree to wake
 * components and queue their Start. Frame drives everything in a fixed order: input and interface,
 * starts, fixed steps, updates, animators and tweens, late updates, drawing, then destruction and
 * the screen change. Lists may be walked while handlers change them, so removals leave null slots
 * or wait in queues, and later steps tidy up.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Ui.h"

namespace vo {

namespace {
// The one engine reference per thread; everything class-wide hangs off the world it points to.
thread_local World* t_current = nullptr;

// The world and its context are set together, so that code reading only the context never sees
// that of another world.
void SetCurrent(World* w) {
    t_current = w;
    detail::t_currentContext = w ? &w->ctx() : nullptr;
}
}  // namespace

thread_local constinit ContextStore* detail::t_currentContext = nullptr;

// There must be a current world on this thread; CurrentOrNull is for callers that cannot know.
World& World::Current() {
    return *t_current;
}
World* World::CurrentOrNull() {
    return t_current;
}
void World::MakeCurrent() {
    SetCurrent(this);
}

World::World(uint64_t seed) : random(seed) {
    // The world that was current is put back by the destructor, so worlds may nest. The pointer is
    // not owned: the outer world has to outlive the inner one.
    previous_ = t_current;
    SetCurrent(this);
    persistent_ = new GameObject(*this, "<survivors>");
    scene_ = new GameObject(*this, "<screen>");
}

World::~World() {
    // Handlers run during the teardown reach their world through Current, so it must be this one.
    SetCurrent(this);
    // Every component hears OnDisable and OnDestroy, so class-wide references are let go.
    for (GameObject* root : {scene_, persistent_}) {
        while (!root->children_.empty())
            DestroyNow(root->children_.back());
    }
    scheduler.StopAll();
    delete scene_;
    delete persistent_;
    SetCurrent(previous_ == this ? nullptr : previous_);
}

// Without a parent the object goes below the screen root and is destroyed at the next screen
// change.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto* obj = new GameObject(*this, std::move(name));
    if (!parent) parent = scene_;
    obj->parent_ = parent;
    parent->children_.push_back(obj);
    obj->PropagateActive(parent->activeInHierarchy_);
    ++objectCount_;
    return obj;
}

GameObject* World::Instantiate(std::string_view templatePath, GameObject* parent) {
    return resources.Instantiate(*this, templatePath, parent);
}

// The object lives on until the queue is flushed at the end of a frame. Without a delay it is
// marked at once and name searches skip it; with one it stays findable until its time comes. The
// delay is in game time and stands still at timeScale 0: asked for at 10 with delay 2, it goes in
// the first flush at 12 or later.
void World::Destroy(GameObject* obj, float delay) {
    if (!obj || obj == scene_ || obj == persistent_) return;
    destroyQueue_.push_back({obj, nullptr, time.time + std::max(0.f, delay)});
    if (delay <= 0) obj->destroyPending_ = true;
}

void World::Destroy(Component* c) {
    if (!c) return;
    destroyQueue_.push_back({nullptr, c, time.time});
}

// Depth first: a child is compared before its own descendants, and those before the next sibling.
// Without includeInactive a switched-off object hides its whole subtree.
static GameObject* FindByName(GameObject* root, std::string_view name, bool includeInactive) {
    for (auto* ch : root->children()) {
        if (!includeInactive && !ch->activeSelf()) continue;
        if (ch->isDestroying()) continue;
        if (ch->name == name) return ch;
        if (auto* f = FindByName(ch, name, includeInactive)) return f;
    }
    return nullptr;
}

// A plain name is searched at any depth. In a path the first part must name an active object
// directly below a root, and the rest is left to that object's transform. Survivors are searched
// before the screen.
GameObject* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto* root : {persistent_, scene_})
            if (auto* f = FindByName(root, nameOrPath, false)) return f;
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto* root : {persistent_, scene_})
        for (auto* top : root->children())
            if (top->name == first && top->activeSelf() && !top->isDestroying()) {
                GameObject* f = top->transform.Find(nameOrPath.substr(slash + 1));
                if (f && f->activeInHierarchy()) return f;
            }
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (auto* root : {persistent_, scene_})
        if (auto* f = FindByName(root, name, true)) return f;
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole top-level branch moves, since a child taken alone would lose its parent.
    GameObject* top = obj;
    while (top->parent_ && top->parent_ != scene_ && top->parent_ != persistent_)
        top = top->parent_;
    if (top->parent_ == persistent_) return;
    auto& sib = scene_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), top), sib.end());
    top->parent_ = persistent_;
    persistent_->children_.push_back(top);
}

bool World::IsSurvivor(const GameObject* obj) const {
    for (const GameObject* p = obj; p; p = p->parent_)
        if (p == persistent_) return true;
    return false;
}

void World::RegisterScreen(std::string name, std::function<void(World&)> build) {
    screens_[std::move(name)] = std::move(build);
}

// Only noted here and carried out at the end of Frame, when no component is running. A second call
// in the same frame replaces the first.
void World::LoadScreen(std::string_view name) {
    pendingScreen_ = std::string(name);
}

void World::LoadScreenNow(std::string_view name) {
    auto it = screens_.find(name);
    if (it == screens_.end()) {
        log.Write("Screen \"" + std::string(name) + "\" is not registered; staying on \"" +
                  screen_ + "\"");
        return;
    }
    // Taken from the back until the list is empty, so objects that an OnDestroy handler creates on
    // the screen go too. Survivors are untouched.
    while (!scene_->children_.empty())
        DestroyNow(scene_->children_.back());
    screen_ = std::string(name);
    it->second(*this);
}

// ---- component bookkeeping ----

void World::Register(Component* c) {
    // List p takes the component when bit p of phases_ is set: 0 for FixedUpdate, 1 for Update, 2
    // for LateUpdate, so phases_ 5 joins the first and last. updateResting_ runs parallel to the
    // Update list and must grow, shrink and move with it.
    for (int p = 0; p < 3; ++p)
        if (c->phases_ & (1 << p)) {
            c->listIndex_[p] = static_cast<int>(lists_[p].size());
            lists_[p].push_back(c);
            if (p == 1) {
                updateResting_.push_back(0);
                c->updateResting_ = false;
            }
        }
}

void World::Unregister(Component* c) {
    for (int p = 0; p < 3; ++p)
        if (c->listIndex_[p] >= 0) {
            // The slot is emptied, not erased, because RunPhase may be walking this list by index;
            // CompactLists closes the gap.
            lists_[p][static_cast<size_t>(c->listIndex_[p])] = nullptr;
            if (p == 1) updateResting_[static_cast<size_t>(c->listIndex_[p])] = 0;
            c->listIndex_[p] = -1;
            listsDirty_ = true;
        }
}

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void World::RunStarts() {
    // Start may add components that must start too: go until the queue is empty.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // A component destroyed since it was queued reads as null.
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued on its next OnEnable
        // Set before the call, so that being enabled again inside Start does not queue a second
        // one.
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

// The flag is kept twice: on the component, and beside the Update list, where RunPhase can skip a
// resting component without touching it.
void World::SetUpdateResting(Component* c, bool resting) {
    c->updateResting_ = resting;
    if (c->listIndex_[1] >= 0) updateResting_[static_cast<size_t>(c->listIndex_[1])] = resting;
}

void World::RunPhase(int phase) {
    auto& list = lists_[phase];
    const size_t n = list.size();  // components added during the walk wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (phase == 1 && updateResting_[i]) continue;
        Component* c = list[i];
        // A component whose Start has not run yet gets no phase calls. The null check covers those
        // removed earlier in the same walk.
        if (!c || !c->started_ || !c->enabled_ || !c->objectActive_) continue;
        switch (phase) {
            case 0:
                c->FixedUpdate();
                break;
            case 1:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
}

// Closes gaps in order and renumbers what moves: [A, null, B] becomes [A, B] and B's index goes
// from 2 to 1. It must not run during a phase walk, which would then skip components.
void World::CompactLists() {
    if (!listsDirty_) return;
    for (int p = 0; p < 3; ++p) {
        auto& list = lists_[p];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r)
            if (list[r]) {
                list[r]->listIndex_[p] = static_cast<int>(w);
                if (p == 1) updateResting_[w] = updateResting_[r];
                list[w++] = list[r];
            }
        list.resize(w);
        if (p == 1) updateResting_.resize(w);
    }
    listsDirty_ = false;
}

void World::MoveLast(GameObject* obj) {
    // Activation walks children by index, so reordering has to wait. With [A, B, C], moving A last
    // while it is visited gives [B, C, A]; index 1 is then C and B would never be woken.
    if (activationWalks_ > 0) {
        moveLastAfterWalk_.emplace_back(obj);
        return;
    }
    GameObject* parent = obj->parent_;
    if (!parent || obj->destroyPending_) return;
    auto& sib = parent->children_;
    auto it = std::find(sib.begin(), sib.end(), obj);
    // Moves the object to the end and keeps the order of the others.
    if (it != sib.end()) std::rotate(it, it + 1, sib.end());
}

// Wakes an object before its children: Awake once in a component's life, OnEnable at each
// switch-on, and Start queued for later. Walks nest through the recursion and through handlers,
// and only the end of the outermost carries out the postponed moves.
void World::OnActivated(GameObject* obj) {
    struct Walk {
        World& w;
        explicit Walk(World& world) : w(world) { ++w.activationWalks_; }
        ~Walk() {
            if (--w.activationWalks_ > 0 || w.moveLastAfterWalk_.empty()) return;
            std::vector<Ref<GameObject>> due;
            // Taken out of the member first, so the list being walked is not the one MoveLast may
            // add to.
            due.swap(w.moveLastAfterWalk_);
            for (const Ref<GameObject>& r : due)
                if (GameObject* o = r.Get()) w.MoveLast(o);
        }
    } walk(*this);
    // Walked by index with the size read anew each time, because Awake and OnEnable may add
    // components. If a handler switches the object off, the walk stops here.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        if (!obj->activeInHierarchy_) return;
        Component* c = obj->components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // A disabled component has had its Awake but gets neither OnEnable nor Start for now.
        if (c->enabled_ && !c->enabledState_ && obj->activeInHierarchy_) {
            c->enabledState_ = true;
            c->OnEnable();
            QueueStart(c);
        }
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) {
        GameObject* ch = obj->children_[i];
        if (ch->activeInHierarchy_) OnActivated(ch);
    }
}

// Expects the active flags to be updated already. enabledState_ pairs each OnDisable with an
// earlier OnEnable, so branches that were off before get no second call. Scheduled work is stopped
// for every component, enabled or not.
void World::OnDeactivated(GameObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->enabledState_) {
            c->enabledState_ = false;
            c->OnDisable();
        }
        scheduler.StopOwnedBy(c);
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) {
        GameObject* ch = obj->children_[i];
        if (!ch->activeInHierarchy_) OnDeactivated(ch);
    }
}

static void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (auto* ch : obj->children())
        CollectSubtree(ch, out);
}

void World::DestroyNow(GameObject* obj) {
    obj->destroyPending_ = true;
    // The whole subtree is switched off first, so every OnDisable comes before the first
    // OnDestroy.
    if (obj->activeInHierarchy_) {
        obj->activeSelf_ = false;
        obj->PropagateActive(false);
        OnDeactivated(obj);
    }
    std::vector<GameObject*> all;
    CollectSubtree(obj, all);
    for (GameObject* o : all)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            // Set before the handler runs, so a nested destruction does not call it again.
            c->destroyed_ = true;
            o->ForgetLookups();
            // A component that never woke, such as one on an object that was never active, hears
            // nothing.
            if (c->awoken_) c->OnDestroy();
            scheduler.StopOwnedBy(c);
            Unregister(c);
        }
    // OnDestroy may have added children; they go with the object.
    if (GameObject* p = obj->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
    }
    // Collected again to catch objects and components added by those handlers. They are unlisted
    // and freed without an OnDestroy of their own.
    std::vector<GameObject*> late;
    CollectSubtree(obj, late);
    for (GameObject* o : late)
        for (auto& c : o->components_)
            if (!c->destroyed_) {
                c->destroyed_ = true;
                o->ForgetLookups();
                scheduler.StopOwnedBy(c.get());
                Unregister(c.get());
            }
    // The count is unsigned, so the subtraction is capped to keep it from wrapping below zero.
    objectCount_ -= std::min(objectCount_, late.size());
    delete obj;
}

// Same order as for whole objects: OnDisable, OnDestroy, scheduled work, phase lists. Erasing the
// entry in components_ comes last, as the object owns the component through it and c must not be
// used afterwards.
void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    GameObject* o = c->go_;
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    c->destroyed_ = true;
    o->ForgetLookups();
    if (c->awoken_) c->OnDestroy();
    scheduler.StopOwnedBy(c);
    Unregister(c);
    auto& comps = o->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    o->ForgetLookups();
}

void World::FlushDestroyQueue() {
    // Handlers may ask for more destruction, which is done in the same flush. Sixteen rounds bound
    // a chain that keeps feeding itself; what is left waits for the next frame.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        // The due ones leave the queue in their order and the rest keep theirs; both lists keep
        // their room, so a frame with a delayed destruction pending allocates nothing.
        std::vector<PendingDestroy> due;
        due.swap(dueBuffer_);
        size_t kept = 0;
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            PendingDestroy& d = destroyQueue_[i];
            // The small tolerance lets rounding in the summed time not hold an entry back a frame.
            // With a and c due in [a, b, c, d], b moves to slot 0 and d to slot 1, and the tail is
            // cut.
            if (d.at <= time.time + 1e-9)
                due.push_back(std::move(d));
            else if (kept++ != i)
                destroyQueue_[kept - 1] = std::move(d);
        }
        destroyQueue_.erase(destroyQueue_.begin() + static_cast<std::ptrdiff_t>(kept),
                            destroyQueue_.end());
        if (due.empty()) {
            dueBuffer_.swap(due);
            break;
        }
        for (auto& d : due) {
            // The target may have gone with an earlier entry, for instance as a child of a
            // destroyed object; its reference then reads null and the entry does nothing.
            if (GameObject* o = d.obj.Get())
                DestroyNow(o);
            else if (Component* c = d.comp.Get())
                DestroyComponentNow(c);
        }
        due.clear();
        dueBuffer_.swap(due);
    }
}

void World::AddStepped(Animator* a) {
    if (a->listed_ || a->destroyed_ || !a->awoken_) return;
    // An order number is given at the first listing and kept, so an animator that sleeps and wakes
    // returns to the same place among the others.
    if (a->order_ == 0) a->order_ = ++animatorOrder_;
    a->listed_ = true;
    // Back into its place in the order; usually the end, where the newest go.
    auto at = stepped_.end();
    while (at != stepped_.begin() && (*(at - 1) == nullptr || (*(at - 1))->order_ > a->order_))
        --at;
    // Slots left empty by a sleeper during a walk keep their place: step over them but not past
    // a live one with a lower order (the search above stops there).
    while (at != stepped_.end() && *at == nullptr)
        ++at;
    const size_t index = static_cast<size_t>(at - stepped_.begin());
    // Inserting at or before the cursor pushes the current animator one slot on, so the cursor
    // follows it. At cursor 3, an insertion at 1 makes it 4; otherwise the current one would be
    // stepped twice.
    if (steppingAnimators_ && index <= steppedCursor_) ++steppedCursor_;
    stepped_.insert(at, a);
}

void World::RemoveStepped(Animator* a) {
    if (!a->listed_) return;
    a->listed_ = false;
    auto it = std::find(stepped_.begin(), stepped_.end(), a);
    if (it == stepped_.end()) return;
    // Erasing during the walk would shift the next animator into the current slot and skip it.
    if (steppingAnimators_)
        *it = nullptr;  // the walk tidies up
    else
        stepped_.erase(it);
}

void World::AnimatorPhase(float dt, float unscaledDt) {
    // Animators that awake during the walk (new ones, or sleepers woken by an event) are stepped
    // in this walk when their place is still ahead, as they would be in a list of them all;
    // ones made during it wait for the next frame.
    const uint64_t newest = animatorOrder_;
    steppingAnimators_ = true;
    for (steppedCursor_ = 0; steppedCursor_ < stepped_.size(); ++steppedCursor_) {
        Animator* a = stepped_[steppedCursor_];
        if (!a) continue;
        // Made during this walk, since its number is above the highest one at the start.
        if (a->order_ > newest) continue;
        if (a->asleep_) {
            RemoveStepped(a);
            continue;
        }
        if (!a->enabled_ || !a->objectActive_ || a->destroyed_) {
            // Off (a closed window's): out of the walk until OnEnable lists it again, in its place.
            RemoveStepped(a);
            continue;
        }
        a->Step(a->useUnscaledTime ? unscaledDt : dt);
        // A step can put its own animator to sleep. The slot is compared because the animator may
        // also have been taken out and listed again while it ran.
        if (a->asleep_ && a->listed_ && stepped_[steppedCursor_] == a) RemoveStepped(a);
    }
    steppingAnimators_ = false;
    stepped_.erase(std::remove(stepped_.begin(), stepped_.end(), nullptr), stepped_.end());
    // Tweens run after the animators, so where both write the same property the tween's value
    // stays.
    tweens.Step(dt, unscaledDt);
}

void World::Frame(float realDelta) {
    SetCurrent(this);
    // A negative delta counts as 0 and a long one is cut: with the default limit of 0.1 a stall of
    // 0.5 seconds advances the game by 0.1. Only realtimeSinceStartup takes the full delta.
    const float dt = std::min(std::max(realDelta, 0.f), time.maximumDeltaTime);
    time.realtimeSinceStartup += realDelta;
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    const float scaled = dt * time.timeScale;
    ++time.frameCount;

    input.BeginFrame();
    // Before any component runs, so updates see the interface state of this frame and not a back
    // key it has swallowed.
    EventSystem::Process(*this);

    RunStarts();
    time.fixedAccumulator += scaled;
    int steps = 0;
    const double fdt = time.fixedDeltaTime;
    // Game time is paid out in whole steps and the rest is carried over: 0.05 gathered at a step
    // of 0.02 runs two and keeps 0.01. The tolerance stops rounding from delaying a step that is
    // due.
    while (time.fixedAccumulator + 1e-9 >= fdt && steps < time.maxFixedStepsPerFrame) {
        time.fixedAccumulator -= fdt;
        ++steps;
        time.inFixedStep = true;
        time.fixedTime += fdt;
        time.deltaTime = time.fixedDeltaTime;
        RunPhase(0);
        scheduler.RunFixedStep();
        time.inFixedStep = false;
    }
    // Backlog beyond the step limit is dropped, or slow frames would pile up ever more steps. At
    // timeScale 3 a frame of 0.1 gathers 0.3; five steps leave 0.2, which is cut to 0.02.
    if (steps == time.maxFixedStepsPerFrame && time.fixedAccumulator > fdt)
        time.fixedAccumulator = fdt;

    time.deltaTime = scaled;
    time.time += scaled;
    // Run again so components made in the fixed steps have started before their first Update.
    RunStarts();
    RunPhase(1);
    scheduler.RunFrame();
    AnimatorPhase(scaled, dt);
    RunPhase(2);
    if (renderer) renderer->Render(*this);
    scheduler.RunEndOfFrame();
    // Must come before CompactLists, which closes the slots that destruction leaves empty.
    FlushDestroyQueue();
    CompactLists();
    if (!pendingScreen_.empty()) {
        // Moved out and cleared before loading, so a LoadScreen call made while the new screen is
        // built is kept for the next frame.
        std::string next = std::move(pendingScreen_);
        pendingScreen_.clear();
        LoadScreenNow(next);
    }
}

void World::NotifyPause(bool pause) {
    // Game time stands still while the app is away (a timed level loses no seconds), and runs
    // on at the same pace when it is back.
    if (pause && !paused) {
        // Saved only on the change to paused; a repeated pause would otherwise store 0 and the
        // game would never run on.
        pausedTimeScale_ = time.timeScale;
        time.timeScale = 0;
    } else if (!pause && paused) {
        time.timeScale = pausedTimeScale_;
    }
    paused = pause;
    // Gathered as references before any handler runs, since a handler may destroy components
    // further down the list. Inactive ones are included, but those that never woke are not told.
    std::vector<Ref<Component>> all;
    for (auto* root : {persistent_, scene_}) {
        std::vector<Component*> comps;
        root->GetComponentsInChildren(comps, true);
        for (auto* c : comps)
            all.emplace_back(c);
    }
    for (auto& r : all)
        if (auto* c = r.Get(); c && c->awoken_) c->OnApplicationPause(pause);
    audio.PauseAll(pause);
}

void World::NotifyQuit() {
    // The same gathering as for a pause, so a handler that removes components does not upset the
    // walk.
    std::vector<Ref<Component>> all;
    for (auto* root : {persistent_, scene_}) {
        std::vector<Component*> comps;
        root->GetComponentsInChildren(comps, true);
        for (auto* c : comps)
            all.emplace_back(c);
    }
    for (auto& r : all)
        if (auto* c = r.Get(); c && c->awoken_) c->OnApplicationQuit();
}

}  // namespace vo
