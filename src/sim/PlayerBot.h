// A model of a person playing on a phone, for measuring levels at a human pace. Before each move
// it looks at the board for a while, longer when the board offers few moves or none that stands
// out, and its skill (0 to 1) sets how it chooses: a casual player takes a line it sees, not always
// the best one, and now and then overlooks a special; at skill 1 it plays as the lookahead bot
// does. Its think time is spent as asks without a move (MovePlayer::waits), so a replay of its
// run plays on the same frames, and a timed level's clock runs while it thinks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "sim/Bot.h"

namespace vo::sim {

inline constexpr double kDefaultSkill = 0.5;

// What a board looks like to the player when it is about to think.
struct BoardLook {
    size_t moves = 0;      // legal moves on the board
    int bestWorth = 0;     // the worth of the best move it noticed (MoveInfo::Worth)
    bool special = false;  // the best noticed move makes or sets off a special
};

// The median of the think time, in seconds, for such a board at this skill; the draws spread
// around it (see docs/difficulty.md for the figures and why).
double MedianThinkSeconds(const BoardLook& look, double skill);

std::unique_ptr<Bot> MakePlayerBot(const LevelSource& level, uint64_t runSeed, double skill);

}  // namespace vo::sim
