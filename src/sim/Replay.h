// A recorded run: the level, the seed of its world, how it was clocked, the moves in order and
// the outcome it had. Plain text, one fact a line:
//
//   VELVET-REPLAY 1
//   LEVEL 7
//   FILE levels/draft.txt      (only for a level played from a file)
//   SEED 1234
//   STEP 0.05
//   THINK 0.3
//   MOVE 3 4 right
//   RESULT won 3 4520 21 4     (won or lost, stars, score, moves, moves left)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/SimMove.h"

namespace vo::sim {

// The shortest frame a run may be clocked on, on the command line and in a replay: below it a
// level of a few minutes would take days of frames.
inline constexpr double kShortestStep = 0.001;
inline constexpr float kShortestReplayStep = static_cast<float>(kShortestStep);

struct ReplayResult {
    bool won = false;
    int stars = 0, score = 0, moves = 0, movesLeft = 0;
    bool operator==(const ReplayResult&) const = default;
};

struct Replay {
    int level = 1;
    std::string file;  // empty: the shipped level
    uint64_t seed = 1;
    float step = 1.f / 60;
    float think = 0.3f;
    std::vector<SimMove> moves;
    std::optional<ReplayResult> result;
};

std::string WriteReplay(const Replay& r);
// None, with "line N: what is wrong" in `error`, for a text that is not a replay.
std::optional<Replay> ReadReplay(std::string_view text, std::string& error);
// "won 3 stars, 4520 points, 21 moves, 4 left".
std::string ResultText(const ReplayResult& r);

}  // namespace vo::sim
