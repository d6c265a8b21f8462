// Counts a running task in a counter of a component for as long as the task's frame lives, also
// when the task is stopped half way or its component goes first:
//
//     Task LevelManager::Cascade() {
//         RunningCount running(this, &LevelManager::cascadesRunning);
//         ...  // every co_await in here is counted
//     }
#pragma once

#include "platform/Ref.h"

namespace vo {

template <class Owner>
class RunningCount {
  public:
    RunningCount(Owner* owner, int Owner::*counter) : owner_(owner), counter_(counter) {
        ++(owner->*counter_);
    }
    ~RunningCount() {
        if (Owner* o = owner_.Get()) --(o->*counter_);
    }
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;

  private:
    Ref<Owner> owner_;
    int Owner::*counter_;
};

}  // namespace vo
