// Counts a running task in a counter of a component (or of a part a component owns) for as long
// as the task's frame lives, also when the task is stopped half way or its component goes first:
//
//     Task Cascade::FallingDown() {
//         RunningCount running(this, &Cascade::cascadesRunning);
//         ...  // every co_await in here is counted
//     }
#pragma once

#include <type_traits>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

template <class Owner>
class RunningCount {
  public:
    RunningCount(Owner* owner, int Owner::*counter)
        : alive_(Alive(owner)), owner_(owner), counter_(counter) {
        ++(owner->*counter_);
    }
    ~RunningCount() {
        if (alive_) --(owner_->*counter_);
    }
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;

  private:
    // A component counts for itself; a part of one (it names its owner with TaskOwner(), as its
    // tasks do) lives exactly as long as its owner.
    static Ref<Object> Alive(Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>)
            return Ref<Object>(owner);
        else
            return Ref<Object>(owner->TaskOwner());
    }

    Ref<Object> alive_;
    Owner* owner_;
    int Owner::*counter_;
};

}  // namespace vo
