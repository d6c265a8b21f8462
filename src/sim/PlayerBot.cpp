#include "sim/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "sim/LegalMoves.h"
#include "sim/Playthrough.h"

namespace vo::sim {

namespace {

// Think times are log-normal around their median: most looks are short, a few are long, none is
// negative. This spread puts four looks in five within about 0.65 to 1.6 times the median.
constexpr double kThinkSpread = 0.35;
// Nobody moves in less than this on a phone (see a board, aim, drag), and a player stuck for
// longer than the upper bound starts swiping at random, which the choice models anyway.
constexpr double kShortestThink = 0.6;
constexpr double kLongestThink = 12.0;

bool Better(const MoveInfo& a, const MoveInfo& b) {
    if (a.Worth() != b.Worth()) return a.Worth() > b.Worth();
    return a.goal > b.goal;
}

// How likely the player is to see a move while looking: a plain line of three is the easiest, a
// line of four or five (a special in the making) less so, and a special already on the board that
// a swap would set off the easiest to miss for a beginner.
double NoticeChance(const MoveInfo& m, double skill) {
    if (m.specials > 0) return 0.25 + 0.75 * skill;
    if (m.matched >= 4) return 0.35 + 0.65 * skill;
    return 0.55 + 0.45 * skill;
}

class PlayerBot : public Bot {
  public:
    PlayerBot(const LevelSource& level, uint64_t runSeed, double skill)
        : skill_(std::clamp(skill, 0.0, 1.0)),
          rng_(runSeed * 0x94d049bb133111ebULL + 7),
          planner_(MakeLookahead(level, runSeed, true)) {}

    std::optional<SimMove> Choose(Playthrough& run) override {
        const double now = run.VirtualSeconds();
        const double step = run.options().frameStep;
        // Asks come every frame while the board is quiet; a gap means the board moved meanwhile
        // (a move that could not be pressed, a reshuffle), so the look starts again.
        if (pending_ && now - lastAsk_ > 1.5 * step + 1e-9) pending_.reset();
        lastAsk_ = now;
        if (!pending_) {
            std::optional<SimMove> m = Decide(run);
            if (!m) return std::nullopt;
            pending_ = m;
            // The move player has looked for thinkSeconds already before it asked.
            readyAt_ = now + std::max(0.0, think_ - run.options().thinkSeconds);
        }
        if (now + 1e-9 < readyAt_) return std::nullopt;
        const SimMove m = *pending_;
        pending_.reset();
        return m;
    }

  private:
    std::optional<SimMove> Decide(Playthrough& run) {
        const std::vector<MoveInfo> moves = LegalMoves(run.level());
        if (moves.empty()) return std::nullopt;
        std::vector<MoveInfo> seen;
        for (const MoveInfo& m : moves)
            if (Chance(NoticeChance(m, skill_))) seen.push_back(m);
        // Someone who sees nothing looks on until something shows: one of them at random.
        if (seen.empty()) seen.push_back(moves[Pick(moves.size())]);
        std::stable_sort(seen.begin(), seen.end(), Better);

        std::optional<SimMove> chosen;
        // A strong player plans ahead; at skill 1 always, as the lookahead bot does.
        if (Chance(skill_ * skill_ * skill_)) chosen = planner_->Choose(run);
        const MoveInfo* pick = &seen.front();
        if (!chosen && !Chance(0.5 + 0.45 * skill_)) pick = &seen[Pick(seen.size())];
        if (!chosen) chosen = pick->move;

        BoardLook look;
        look.moves = moves.size();
        look.bestWorth = seen.front().Worth();
        look.special = seen.front().specials > 0 || seen.front().matched >= 4;
        const double median = MedianThinkSeconds(look, skill_);
        std::lognormal_distribution<double> spread(std::log(median), kThinkSpread);
        think_ = std::clamp(spread(rng_), kShortestThink, kLongestThink);
        return chosen;
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }

    double skill_;
    std::mt19937_64 rng_;
    std::unique_ptr<Bot> planner_;
    std::optional<SimMove> pending_;  // decided, not yet made
    double readyAt_ = 0;              // virtual seconds when the look ends
    double lastAsk_ = -1;
    double think_ = 0;
};

}  // namespace

double MedianThinkSeconds(const BoardLook& look, double skill) {
    // A full board of choices is read in a couple of seconds; with one move left the search takes
    // about twice that. A move that stands out (a special, a long line) is taken sooner.
    double t = 1.4 + 2.6 * 4.0 / (static_cast<double>(look.moves) + 3.0);
    if (look.special || look.bestWorth >= 4) t -= 0.4;
    // A practised player reads the board about twice as fast as a beginner.
    t *= 1.35 - 0.7 * std::clamp(skill, 0.0, 1.0);
    return std::clamp(t, kShortestThink, kLongestThink);
}

std::unique_ptr<Bot> MakePlayerBot(const LevelSource& level, uint64_t runSeed, double skill) {
    return std::make_unique<PlayerBot>(level, runSeed, skill);
}

}  // namespace vo::sim
