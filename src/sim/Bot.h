// The players of the simulator. Each is asked for a move on a quiet board and only ever makes
// one of the legal moves a player could make: `random` picks one uniformly, `greedy` the one that
// destroys most at once (ties by goal progress, then at random), `lookahead` plays its best few
// candidates on on copies of the run and takes the one that ends best.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "sim/SimMove.h"

namespace vo {
class LevelManager;
}

namespace vo::sim {

class Playthrough;
struct LevelSource;

enum class BotKind { Random, Greedy, Lookahead };

const char* BotName(BotKind k);
std::optional<BotKind> BotByName(std::string_view name);

class Bot {
  public:
    virtual ~Bot() = default;
    // None when it sees no legal move (the game reshuffles such a board by itself).
    virtual std::optional<SimMove> Choose(Playthrough& run) = 0;
};

// A bot for one run: its own random stream from the run's seed, never the game's.
std::unique_ptr<Bot> MakeBot(BotKind kind, const LevelSource& level, uint64_t runSeed);

// The greedy choice on a board, without randomness (ties: the first in LegalMoves order).
std::optional<SimMove> GreedyMove(LevelManager& lm);

}  // namespace vo::sim
