// The players of the simulator. Each is asked for a move on a quiet board and only ever makes
// one of the legal moves a player could make: `random` picks one uniformly, `greedy` the one that
// destroys most at once (ties by goal progress, then at random), `lookahead` plays its best few
// candidates on on copies of the run and takes the one that ends best, and `player` plays as a
// person does, at a person's pace (sim/PlayerBot.h).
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

enum class BotKind { Random, Greedy, Lookahead, Player };

const char* BotName(BotKind k);
std::optional<BotKind> BotByName(std::string_view name);

class Bot {
  public:
    virtual ~Bot() = default;
    // None when it sees no legal move (the game reshuffles such a board by itself).
    virtual std::optional<SimMove> Choose(Playthrough& run) = 0;
};

// A bot for one run: its own random stream from the run's seed, never the game's. `skill` (0 to
// 1) is the player model's; the other bots have none.
std::unique_ptr<Bot> MakeBot(BotKind kind, const LevelSource& level, uint64_t runSeed,
                             double skill = 0.5);
// The lookahead bot; with `keepPauses` its copies of the run keep the run's pauses before each
// move, as they must for a player that thinks.
std::unique_ptr<Bot> MakeLookahead(const LevelSource& level, uint64_t runSeed, bool keepPauses);

// The greedy choice on a board, without randomness (ties: the first in LegalMoves order).
std::optional<SimMove> GreedyMove(LevelManager& lm);

}  // namespace vo::sim
