#include "sim/Bot.h"

#include <algorithm>
#include <future>
#include <vector>

#include "play/LevelManager.h"
#include "sim/LegalMoves.h"
#include "sim/MovePlayer.h"
#include "sim/PlayerBot.h"
#include "sim/Playthrough.h"

namespace vo::sim {

namespace {

constexpr int kLookaheadCandidates = 4;  // the greedy's best few are tried on copies
constexpr int kLookaheadDepth = 2;       // greedy moves played on after the candidate

bool Better(const MoveInfo& a, const MoveInfo& b) {
    if (a.Worth() != b.Worth()) return a.Worth() > b.Worth();
    return a.goal > b.goal;
}

// A fair pick below n from the bot's own stream (the modulo bias of a 64-bit draw is nil here).
size_t Pick(std::mt19937_64& rng, size_t n) {
    return static_cast<size_t>(rng() % n);
}

// What is left of the level's goal, in rough units of one item's worth.
double GoalLeft(const LevelManager& lm) {
    switch (lm.target) {
        case Target::BLOCKS:
            return lm.TargetBlocks();
        case Target::COLLECT:
        case Target::INGREDIENT:
            return lm.ingrCountTarget[0] + lm.ingrCountTarget[1];
        case Target::SCORE:
            break;
    }
    return std::max(0, lm.star1 - LevelManager::Score) / 100.0;
}

class RandomBot : public Bot {
  public:
    explicit RandomBot(uint64_t seed) : rng_(seed) {}
    std::optional<SimMove> Choose(Playthrough& run) override {
        const std::vector<MoveInfo> moves = LegalMoves(run.level());
        if (moves.empty()) return std::nullopt;
        return moves[Pick(rng_, moves.size())].move;
    }

  private:
    std::mt19937_64 rng_;
};

// The best moves by the greedy measure; `limit` of them at most, ties kept together and shuffled
// by the stream so no corner of the board is favoured.
std::vector<MoveInfo> Ranked(LevelManager& lm, std::mt19937_64& rng) {
    std::vector<MoveInfo> moves = LegalMoves(lm);
    for (size_t i = moves.size(); i > 1; --i)
        std::swap(moves[i - 1], moves[Pick(rng, i)]);
    std::stable_sort(moves.begin(), moves.end(), Better);
    return moves;
}

class GreedyBot : public Bot {
  public:
    explicit GreedyBot(uint64_t seed) : rng_(seed) {}
    std::optional<SimMove> Choose(Playthrough& run) override {
        const std::vector<MoveInfo> moves = Ranked(run.level(), rng_);
        if (moves.empty()) return std::nullopt;
        return moves.front().move;
    }

  private:
    std::mt19937_64 rng_;
};

struct Branch {
    const LevelSource* level = nullptr;
    uint64_t seed = 0;
    PlayOptions options;
    std::vector<SimMove> moves;  // the run so far, then the candidate
    // Asks without a move before each of the run's moves, for a player whose pauses the copy must
    // keep (a timed level's clock runs through them); empty: each move as soon as asked.
    std::vector<int> waits;
};

// Plays a copy of the run: the same level and seed, the moves so far and the candidate, then a
// few greedy moves; how well it stands then. A run is determined by its seed and moves, so the
// copy is exact, and it costs only the replay of a few dozen moves.
double PlayBranch(const Branch& b) {
    PlayOptions options = b.options;
    options.checkInvariants = false;
    options.playBonus = false;
    Playthrough copy(*b.level, b.seed, options);
    if (!copy.Start()) return -1e12;
    size_t next = 0;
    int waited = 0;
    int greedy = 0;
    bool done = false;
    copy.player().nextMove = [&]() -> std::optional<SimMove> {
        if (next < b.moves.size()) {
            if (next < b.waits.size() && waited < b.waits[next]) {
                ++waited;
                return std::nullopt;
            }
            waited = 0;
            return b.moves[next++];
        }
        if (greedy < kLookaheadDepth) {
            ++greedy;
            if (std::optional<SimMove> m = GreedyMove(copy.level())) return m;
        }
        done = true;
        return std::nullopt;
    };
    while (!done && !copy.Over())
        copy.Step();
    const RunOutcome o = copy.Outcome();
    if (o.won) return 1e9 + o.movesLeft * 1e5 + o.score;
    if (copy.Over()) return -1e9 + o.score;
    return -GoalLeft(copy.level()) * 1e4 + LevelManager::Score + copy.level().Limit * 10.0;
}

class LookaheadBot : public Bot {
  public:
    LookaheadBot(const LevelSource& level, uint64_t seed, bool keepPauses)
        : level_(level), seed_(seed), rng_(seed ^ 0x9e3779b97f4a7c15ULL), keepPauses_(keepPauses) {}
    std::optional<SimMove> Choose(Playthrough& run) override {
        std::vector<MoveInfo> moves = Ranked(run.level(), rng_);
        if (moves.empty()) return std::nullopt;
        if (moves.size() == 1) return moves.front().move;
        if (moves.size() > kLookaheadCandidates) moves.resize(kLookaheadCandidates);
        std::vector<Branch> branches;
        for (const MoveInfo& m : moves) {
            Branch b{&level_, seed_, run.options(), run.player().played};
            if (keepPauses_) b.waits = run.player().waits;
            b.moves.push_back(m.move);
            branches.push_back(std::move(b));
        }
        // The copies run on a thread of their own: the game's class-wide references belong to
        // the thread, and this one is in the middle of the run's frame.
        std::vector<double> worth = std::async(std::launch::async, [&branches] {
                                        std::vector<double> w;
                                        w.reserve(branches.size());
                                        for (const Branch& b : branches)
                                            w.push_back(PlayBranch(b));
                                        return w;
                                    }).get();
        const size_t best =
            static_cast<size_t>(std::max_element(worth.begin(), worth.end()) - worth.begin());
        return moves[best].move;
    }

  private:
    const LevelSource& level_;
    uint64_t seed_;
    std::mt19937_64 rng_;
    bool keepPauses_;
};

}  // namespace

const char* BotName(BotKind k) {
    switch (k) {
        case BotKind::Random:
            return "random";
        case BotKind::Greedy:
            return "greedy";
        case BotKind::Lookahead:
            return "lookahead";
        case BotKind::Player:
            return "player";
    }
    return "greedy";
}

std::optional<BotKind> BotByName(std::string_view name) {
    for (BotKind k : {BotKind::Random, BotKind::Greedy, BotKind::Lookahead, BotKind::Player})
        if (name == BotName(k)) return k;
    return std::nullopt;
}

std::optional<SimMove> GreedyMove(LevelManager& lm) {
    const std::vector<MoveInfo> moves = LegalMoves(lm);
    if (moves.empty()) return std::nullopt;
    return std::min_element(moves.begin(), moves.end(), Better)->move;
}

std::unique_ptr<Bot> MakeLookahead(const LevelSource& level, uint64_t runSeed, bool keepPauses) {
    return std::make_unique<LookaheadBot>(level, runSeed, keepPauses);
}

std::unique_ptr<Bot> MakeBot(BotKind kind, const LevelSource& level, uint64_t runSeed,
                             double skill) {
    const uint64_t own = runSeed * 0xbf58476d1ce4e5b9ULL + 1;
    switch (kind) {
        case BotKind::Random:
            return std::make_unique<RandomBot>(own);
        case BotKind::Greedy:
            return std::make_unique<GreedyBot>(own);
        case BotKind::Lookahead:
            return MakeLookahead(level, runSeed, false);
        case BotKind::Player:
            return MakePlayerBot(level, runSeed, skill);
    }
    return nullptr;
}

}  // namespace vo::sim
