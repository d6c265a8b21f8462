#include "sim/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/LevelData.h"
#include "sim/TuneCommand.h"

namespace vo::sim {

namespace {

std::string Percent(double share) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f%%", share * 100);
    return b;
}

std::string Fixed(double v, int digits = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}

}  // namespace

LevelFacts FactsOfLevel(const std::string& text) {
    LevelFacts f;
    LevelData data;
    if (!ReadLevelData(text, data)) return f;
    f.known = true;
    f.goal = GoalName(data.target);
    f.scoreGoal = data.target == Target::SCORE;
    f.timed = data.limitType == LIMIT::TIME;
    f.limit = data.Limit;
    f.stars = {data.star1, data.star2, data.star3};
    return f;
}

LevelReport BuildLevelReport(const LevelStats& stats, const LevelFacts& facts, const Band* band,
                             const ReportRules& rules, std::optional<double> humanPacedWinRate) {
    LevelReport r;
    r.label = stats.label;
    r.humanPacedWinRate = humanPacedWinRate;
    r.facts = facts;
    if (band) r.band = *band;
    r.runs = stats.Runs();
    r.wins = stats.Wins();
    r.lost = r.runs - r.wins;
    r.winRate = stats.WinRate();
    r.interval = stats.WinInterval();
    if (r.winRate > 0) r.attempts = 1 / r.winRate;
    r.attemptsInterval.first = r.interval.second > 0 ? 1 / r.interval.second : 0;
    if (r.interval.first > 0) r.attemptsInterval.second = 1 / r.interval.first;

    // A lost run counts as near when it got within a tenth of its goal; on a score level the goal
    // is the first star, which the score alone tells even in a result without goal progress.
    int near = 0;
    bool known = true;
    for (const RunRecord& rec : stats.records) {
        if (rec.won) continue;
        if (rec.goalProgress >= 0) {
            near += rec.goalProgress >= std::lround(rules.nearMiss * 1000) ? 1 : 0;
            ++r.lostByProgress[static_cast<size_t>(std::clamp(rec.goalProgress / 100, 0, 9))];
        } else if (facts.known && facts.scoreGoal && facts.stars[0] > 0)
            near += rec.score >= rules.nearMiss * facts.stars[0] ? 1 : 0;
        else
            known = false;
    }
    if (known) r.nearMisses = near;

    int reshuffled = 0;
    std::vector<int> wonScores;
    for (const RunRecord& rec : stats.records) {
        reshuffled += rec.reshuffles > 0 ? 1 : 0;
        if (!rec.won) continue;
        wonScores.push_back(rec.score);
        if (rec.stars >= 1) ++r.winsByStars[static_cast<size_t>(std::min(rec.stars, 3) - 1)];
    }
    r.reshufflesPerRun = stats.ReshufflesPerRun();
    r.runsWithReshuffle = r.runs > 0 ? static_cast<double>(reshuffled) / r.runs : 0;
    r.leftOnWins = stats.MovesLeftOnWins();
    r.wonScores = SpreadOf(wonScores);
    if (facts.known && facts.limit > 0 && r.wins > 0) r.leftShare = r.leftOnWins.mean / facts.limit;

    // The warnings, each with the figure that set it off.
    if (r.reshufflesPerRun >= rules.reshufflesPerRun)
        r.warnings.push_back("reshuffle-heavy: the board ran out of moves and was reshuffled " +
                             Fixed(r.reshufflesPerRun) + " times a run (" +
                             Percent(r.runsWithReshuffle) + " of runs reshuffled)");
    if (facts.known) {
        // The stars a player must earn beyond the win: all three on a score level, whose first
        // star is the win itself; the second and third on a goal level.
        const int low = facts.scoreGoal ? facts.stars[0] : facts.stars[1];
        const int high = facts.stars[2];
        const double within = facts.scoreGoal ? rules.bunchedScoreStars : rules.bunchedGoalStars;
        if (low > 0 && high >= low && static_cast<double>(high - low) / low < within)
            r.warnings.push_back(
                "stars bunched: " + std::to_string(facts.stars[0]) + "/" +
                std::to_string(facts.stars[1]) + "/" + std::to_string(facts.stars[2]) +
                (facts.scoreGoal ? " are" : " (the second and third) are") + " within " +
                Percent(static_cast<double>(high - low) / low) + " of each other");
    }
    const bool meantEasy = band && band->target && *band->target >= rules.triviallyEasy;
    if (r.runs > 0 && r.winRate >= rules.triviallyEasy && !meantEasy)
        r.warnings.push_back("trivially easy: won " + Percent(r.winRate) + " of runs");
    if (r.leftShare && *r.leftShare >= rules.unusedLimit)
        r.warnings.push_back("most of the limit unused: wins keep " + Fixed(r.leftOnWins.mean) +
                             " of " + std::to_string(facts.limit) +
                             (facts.timed ? " s" : " moves") + " (" + Percent(*r.leftShare) +
                             ") on average");
    // The hook for a human-paced player: the greedy bot looks at a board for 0.3 s before each
    // move, far quicker than a person, so a timed level it wins may be out of a person's reach.
    if (facts.timed && r.humanPacedWinRate && r.winRate > 0 &&
        *r.humanPacedWinRate < rules.humanPaceShortfall * r.winRate)
        r.warnings.push_back("won only at a bot's pace: a human-paced player wins " +
                             Percent(*r.humanPacedWinRate) + " against the bot's " +
                             Percent(r.winRate));
    return r;
}

}  // namespace vo::sim
