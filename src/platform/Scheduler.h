// Runs the timed tasks of one world. Tasks live in slots with generation counters, so a Task
// handle to a finished or stopped task is recognised as done, and no container holds a raw
// coroutine handle past its destruction.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class World;

class Scheduler {
  public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Frame points at which waiting tasks resume (called by the world in frame order).
    void RunFixedStep();   // after each fixed step
    void RunFrame();       // after Update: NextFrame and WaitForSeconds
    void RunEndOfFrame();  // after drawing

    // Stops every task owned by the component (its object was deactivated or destroyed).
    void StopOwnedBy(const Component* owner);
    void StopAll();
    void Adopt(Task t, Component* owner);

    bool IsDone(uint32_t slot, uint32_t gen) const;
    void Stop(uint32_t slot, uint32_t gen);
    size_t LiveCount() const { return live_; }
    uint64_t FixedStepCount() const { return fixedSteps_; }

    // Plumbing for the promise and its awaiters.
    uint32_t Register(std::coroutine_handle<> h, Component* owner);
    Task HandleFor(uint32_t slot) const;
    void OnRunning(uint32_t slot);
    void OnFinished(uint32_t slot);
    bool Suspend(uint32_t slot, int kind, float seconds, uint32_t otherSlot, uint32_t otherGen);
    static Scheduler& Current();
    // A component that owned `tasks` live tasks is gone: they wait to be stopped.
    void NoteOrphans(uint32_t tasks) { orphans_ += tasks; }

  private:
    enum class Wait : uint8_t { None, Seconds, Fixed, Frame, EndOfFrame, Task, Stopped };
    struct Slot {
        std::coroutine_handle<> handle;
        uint32_t gen = 1;
        bool used = false;
        bool running = false;
        bool stopRequested = false;
        Wait wait = Wait::None;
        double wakeTime = 0;
        uint64_t stamp = 0;  // frame or fixed-step count when the wait began
        Ref<Component> owner;
        bool owned = false;                    // false: belongs to the world
        uint32_t otherSlot = 0, otherGen = 0;  // the task waited for
    };
    struct Entry {
        uint32_t slot, gen;
    };

    // Keep each owner's count of its live tasks (Component::tasks_) and the count of live owned
    // tasks whose owner is gone, so StopOwnedBy can skip the walk over every slot.
    void JoinOwner(const Slot& s);
    void LeaveOwner(const Slot& s);
    void Release(uint32_t slot);
    void DestroySlot(uint32_t slot);
    bool Ready(const Slot& s) const;
    void RunList(std::vector<Entry>& list);
    bool IsRunning(uint32_t slot) const;

    World& world_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> fixed_, frame_, endOfFrame_, scratch_, keep_;
    std::vector<uint32_t> runningStack_;
    size_t live_ = 0;
    int64_t orphans_ = 0;  // signed: a miscount only costs a walk, never a missed stop
    uint64_t fixedSteps_ = 0, frameRuns_ = 0, endRuns_ = 0;
};

}  // namespace vo
