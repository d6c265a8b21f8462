// Plays a recorded run again, headless: the replay's level and seed, its moves through the
// MovePlayer as the simulator made them, on the same clock. `velvet-levels play --replay` and
// the tests use it; the window does the same with its own clock (see the game's --replay).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "sim/Playthrough.h"
#include "sim/Replay.h"

namespace vo::sim {

// The level a replay names: its FILE when it has one, else the shipped level from `dataDir`.
bool ReplayLevel(const Replay& replay, const std::filesystem::path& dataDir, LevelSource& out,
                 std::string& error);
// Hands out the moves in order, then none. With `waits` (one per move, as a replay keeps them),
// each move comes only after that many asks answered with none, as it was recorded.
std::function<std::optional<SimMove>()> MoveFeed(std::vector<SimMove> moves,
                                                 std::vector<int> waits = {});
RunOutcome PlayReplay(const Replay& replay, const LevelSource& level);
ReplayResult ResultOf(const RunOutcome& o);

// `velvet-levels play --replay FILE`: the outcome as one JSON object on `out` and 0 when it is
// the recorded one; 1 when it differs; 2 with one line on `err` for a file that is no replay.
int RunReplayFile(const std::string& file, const std::filesystem::path& dataDir, std::ostream& out,
                  std::ostream& err);

}  // namespace vo::sim
