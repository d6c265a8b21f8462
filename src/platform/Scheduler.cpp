#include "platform/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Component.h"
#include "platform/SizeClassPool.h"
#include "platform/World.h"

namespace vo {

Scheduler& Scheduler::Current() {
    return World::Current().scheduler;
}

Scheduler::~Scheduler() {
    StopAll();
}

// The owner is the one given, else that of the task now running, else the world. The slot's
// generation was already advanced by Release, so handles to its previous task stay done.
uint32_t Scheduler::Register(std::coroutine_handle<> h, Component* owner) {
    uint32_t idx;
    if (!free_.empty()) {
        idx = free_.back();
        free_.pop_back();
    } else {
        idx = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[idx];
    s.handle = h;
    s.used = true;
    s.running = false;
    s.stopRequested = false;
    s.wait = Wait::None;
    if (owner) {
        s.owner = owner;
        s.owned = true;
    } else if (!runningStack_.empty()) {
        // A task started from inside another task belongs to the same owner.
        const Slot& parent = slots_[runningStack_.back()];
        s.owner = parent.owner;
        s.owned = parent.owned;
    } else {
        s.owner.Reset();
        s.owned = false;
    }
    JoinOwner(s);
    ++live_;
    return idx;
}

Task Scheduler::HandleFor(uint32_t slot) const {
    return Task(slot, slots_[slot].gen);
}

void Scheduler::OnRunning(uint32_t slot) {
    slots_[slot].running = true;
    runningStack_.push_back(slot);
}

// The slot is popped only if it is on top, which keeps the entries of the tasks that started this
// one.
void Scheduler::OnFinished(uint32_t slot) {
    if (!runningStack_.empty() && runningStack_.back() == slot) runningStack_.pop_back();
    Release(slot);  // the frame destroys itself right after
}

bool Scheduler::Suspend(uint32_t slot, int kind, float seconds, uint32_t otherSlot,
                        uint32_t otherGen) {
    // Popped before anything else, so that the task which started or resumed this one is again the
    // current one.
    if (!runningStack_.empty() && runningStack_.back() == slot) runningStack_.pop_back();
    Slot& s = slots_[slot];
    s.running = false;
    // A task whose owner has gone is treated like a stopped one. After DestroySlot neither the
    // frame nor s may be used.
    if (s.stopRequested || (s.owned && !s.owner)) {
        // Stopped while it was running: the frame can go now that it is suspended.
        DestroySlot(slot);
        return true;
    }
    const Entry e{slot, s.gen};
    switch (kind) {
        case 0:
            s.wait = Wait::Seconds;
            s.wakeTime = world_.time.time + seconds;
            s.stamp = world_.time.frameCount;
            frame_.push_back(e);
            break;
        case 1:
            s.wait = Wait::Fixed;
            s.stamp = fixedSteps_;
            fixed_.push_back(e);
            break;
        case 2:
            s.wait = Wait::Frame;
            s.stamp = world_.time.frameCount;
            frame_.push_back(e);
            break;
        case 3:
            s.wait = Wait::EndOfFrame;
            s.stamp = endRuns_;
            endOfFrame_.push_back(e);
            break;
        case 5:
            s.wait = Wait::Stopped;  // in no list: only Stop reaches it
            break;
        default:
            s.wait = Wait::Task;
            s.otherSlot = otherSlot;
            s.otherGen = otherGen;
            s.stamp = frameRuns_;
            frame_.push_back(e);
            break;
    }
    return true;
}

// Generation 0 is never given to a slot, so a handle carrying it counts as done.
bool Scheduler::IsDone(uint32_t slot, uint32_t gen) const {
    return gen == 0 || slot >= slots_.size() || !slots_[slot].used || slots_[slot].gen != gen;
}

bool Scheduler::IsRunning(uint32_t slot) const {
    return std::find(runningStack_.begin(), runningStack_.end(), slot) != runningStack_.end();
}

void Scheduler::JoinOwner(const Slot& s) {
    if (!s.owned) return;
    if (Component* o = s.owner.Get())
        ++o->tasks_;
    else
        ++orphans_;
}

void Scheduler::LeaveOwner(const Slot& s) {
    if (!s.owned) return;
    if (Component* o = s.owner.Get())
        --o->tasks_;
    else
        --orphans_;
}

// LeaveOwner has to come before the owner is reset, because it reads the owner to choose which
// count to lower.
void Scheduler::Release(uint32_t slot) {
    Slot& s = slots_[slot];
    LeaveOwner(s);
    s.used = false;
    s.running = false;
    s.handle = {};
    s.owner.Reset();
    s.wait = Wait::None;
    // The new generation turns old handles and list entries stale. On wrapping from 4294967295 to
    // 0 it moves on to 1, since 0 means no task.
    if (++s.gen == 0) s.gen = 1;
    free_.push_back(slot);
    --live_;
}

// The handle is copied and the slot released before the frame goes: destructors of locals may
// start or stop tasks, which can reuse this slot or move slots_.
void Scheduler::DestroySlot(uint32_t slot) {
    auto h = slots_[slot].handle;
    Release(slot);
    if (h) h.destroy();  // runs the destructors of the task's locals
}

void Scheduler::Stop(uint32_t slot, uint32_t gen) {
    if (IsDone(slot, gen)) return;
    // A task that is running, or that is further down the stack because it started another, has no
    // suspended frame to destroy, so it is only flagged.
    if (slots_[slot].running || IsRunning(slot)) {
        slots_[slot].stopRequested = true;  // destroyed at its next wait
        return;
    }
    DestroySlot(slot);
}

void Scheduler::StopOwnedBy(const Component* owner) {
    if (live_ == 0) return;
    // Most components own no task; then only tasks whose owner has gone could be stopped here.
    if (owner && owner->tasks_ == 0 && orphans_ == 0) return;
    // Indexing and rereading the size keep the walk valid if a destroyed task's locals start new
    // tasks and slots_ grows.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.used && s.owned && (s.owner.Get() == owner || !s.owner)) Stop(i, s.gen);
    }
}

void Scheduler::StopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used) Stop(i, slots_[i].gen);
}

// Moves a live task from one owner's count to the other's; a null owner hands it to the world.
void Scheduler::Adopt(Task t, Component* owner) {
    if (IsDone(t.slot_, t.gen_)) return;
    Slot& s = slots_[t.slot_];
    LeaveOwner(s);
    s.owner = owner;
    s.owned = owner != nullptr;
    JoinOwner(s);
}

bool Scheduler::Ready(const Slot& s) const {
    switch (s.wait) {
        case Wait::Fixed:
            // The stamp must be older than the counter, so a task that waits again during a run is
            // not resumed twice in it. The counter is raised just before the list runs: a wait
            // stamped 5 resumes in run 6.
            return s.stamp < fixedSteps_;
        case Wait::Frame:
            return s.stamp < world_.time.frameCount;
        case Wait::Seconds:
            // Even a wait of 0 seconds lasts until a later frame. The small margin absorbs
            // rounding: a wake time of 2.5 is met at 2.4999995.
            return s.stamp < world_.time.frameCount && world_.time.time + 1e-6 >= s.wakeTime;
        case Wait::EndOfFrame:
            return s.stamp < endRuns_;
        case Wait::Task:
            // If the awaited task finishes earlier in the same pass, the waiter resumes in that
            // pass, otherwise in the next.
            return IsDone(s.otherSlot, s.otherGen);
        case Wait::Stopped:
        case Wait::None:
            break;
    }
    return false;
}

// scratch_ and keep_ are shared by the three lists, so a task must not call a Run function itself.
void Scheduler::RunList(std::vector<Entry>& list) {
    if (list.empty()) return;
    scratch_.swap(list);  // tasks that wait again during this run go to the fresh list
    keep_.clear();
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const Entry e = scratch_[i];
        // Stop leaves entries behind in the lists; they are dropped here.
        if (IsDone(e.slot, e.gen)) continue;
        Slot& s = slots_[e.slot];
        if (s.owned && !s.owner) {  // its owner is gone
            DestroySlot(e.slot);
            continue;
        }
        if (!Ready(s)) {
            keep_.push_back(e);
            continue;
        }
        s.wait = Wait::None;
        // s is not touched after this: the task may start others, and a grown slots_ would leave
        // the reference dangling.
        s.handle.resume();
    }
    // Tasks still waiting stay ahead of those that began waiting during this run.
    keep_.insert(keep_.end(), list.begin(), list.end());
    list.swap(keep_);
    keep_.clear();
    scratch_.clear();
}

void Scheduler::RunFixedStep() {
    ++fixedSteps_;
    RunList(fixed_);
}

void Scheduler::RunFrame() {
    ++frameRuns_;
    RunList(frame_);
}

void Scheduler::RunEndOfFrame() {
    ++endRuns_;
    RunList(endOfFrame_);
}

// ---- Task and its promise ----

namespace {
// Coroutine frames come from size classes kept per thread, so a steady game allocates nothing.
thread_local bool t_framePoolGone = false;
thread_local SizeClassPool<64, 64> t_pool{t_framePoolGone};  // frames up to 4 KiB are pooled
}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    if (t_framePoolGone) return ::operator new(size);
    return t_pool.Take(size);
}

void Task::promise_type::operator delete(void* p, std::size_t size) noexcept {
    if (t_framePoolGone) {
        ::operator delete(p);
        return;
    }
    t_pool.Give(p, size);
}

namespace {
// The owner of the task being made, handed from Init to get_return_object within the one call
// that starts the task; empty between calls, so it carries nothing from one world to another.
thread_local Component* t_pendingOwner = nullptr;
}  // namespace

void Task::promise_type::Init(Component* owner) {
    t_pendingOwner = owner;
}

Task Task::promise_type::get_return_object() {
    auto& sched = Scheduler::Current();
    slot = sched.Register(Handle::from_promise(*this), t_pendingOwner);
    t_pendingOwner = nullptr;
    return sched.HandleFor(slot);
}

void Task::promise_type::Starter::await_resume() const noexcept {
    Scheduler::Current().OnRunning(slot);
}

// Releases the slot first, then the frame. The no-op coroutine returns control to whoever resumed
// the task.
std::coroutine_handle<> Task::promise_type::Finisher::await_suspend(Handle h) const noexcept {
    const uint32_t s = slot;  // this awaiter lives in the frame that is about to go
    Scheduler::Current().OnFinished(s);
    h.destroy();
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() noexcept {
    std::fputs("velvet-orchard: a task threw an exception; the game cannot continue safely\n",
               stderr);
    std::abort();
}

// Waiting for a task that is already done does not suspend at all.
bool Task::promise_type::Waiter::await_ready() const noexcept {
    return kind == 4 && Scheduler::Current().IsDone(otherSlot, otherGen);
}

bool Task::promise_type::Waiter::await_suspend(Handle) const noexcept {
    suspended = true;  // before the call: a stopped task's frame (and this awaiter) may go in it
    return Scheduler::Current().Suspend(slot, kind, seconds, otherSlot, otherGen);
}

void Task::promise_type::Waiter::await_resume() const noexcept {
    // Without a suspension the task is still on the running stack, and a second push would
    // unbalance it.
    if (suspended) Scheduler::Current().OnRunning(slot);
}

bool Task::IsDone() const {
    return Scheduler::Current().IsDone(slot_, gen_);
}

void Task::Stop() const {
    Scheduler::Current().Stop(slot_, gen_);
}

}  // namespace vo
