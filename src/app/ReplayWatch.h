// Watches a recorded run being played again in the window (--replay): it keeps the frames to the
// pace of the virtual clock, so the replay plays at the speed it was played, and once the level
// is over it says in the log how it ended and whether that is the recorded outcome.
#pragma once

#include <chrono>
#include <optional>

#include "platform/Component.h"
#include "sim/Replay.h"

namespace vo::sim {
class MovePlayer;
}

namespace vo::app {

class ReplayWatch : public Component {
  public:
    std::optional<sim::ReplayResult> recorded;
    sim::MovePlayer* player = nullptr;  // on the same object, made with it
    bool pace = true;                   // false: as fast as the frames run (pictures)
    bool reported = false;

    void Start() override;
    void LateUpdate() override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace vo::app
