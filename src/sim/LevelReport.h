// What a designer wants to know of one measured level, beyond its win rate: how many tries a
// player would need, whether the lost runs were close, how the stars fall among the wins, how
// much of the limit goes unused, how often the board reshuffles, and a warning for each thing
// that usually means the level wants another look. Built from a batch's run records and the
// level file's own limit and stars.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/Bands.h"
#include "sim/LevelEdit.h"
#include "sim/LevelStats.h"

namespace vo::sim {

// What the level file says, when it could be read.
struct LevelFacts {
    bool known = false;
    std::string goal = "?";  // "score", "collect", "ingredients", "layers"
    bool scoreGoal = false;
    bool timed = false;
    int limit = 0;  // moves, or seconds on a timed level
    Stars stars{};
};

// The facts of a level text; `known` false for a text the loader refuses.
LevelFacts FactsOfLevel(const std::string& text);

// Where the warnings start. Chosen so that the shipped set's known outliers (a board that
// reshuffles eleven times a run, stars 2220/2320/2450, a goal met with two thirds of the moves
// to spare) are caught without a warning on every other level.
struct ReportRules {
    double nearMiss = 0.9;          // a lost run that got this far towards its goal
    double reshufflesPerRun = 2.0;  // reshuffle-heavy from here
    // Stars bunched: a score level's three thresholds span less than the first share of the
    // first, or a goal level's second and third lie closer than the second share (its first star
    // is the goal itself, and its upper two, from the won runs' scores, sit closer by nature).
    double bunchedScoreStars = 0.12;
    double bunchedGoalStars = 0.05;
    double triviallyEasy = 0.95;      // won at least this often (unless its band aims there)
    double unusedLimit = 0.5;         // wins keep this share of the limit on average
    double humanPaceShortfall = 0.5;  // a person wins less than this share of the bot's wins
};

struct LevelReport {
    std::string label;
    LevelFacts facts;
    std::optional<Band> band;
    int runs = 0, wins = 0;
    double winRate = 0;
    std::pair<double, double> interval{0, 1};
    // Tries to a first win, the mean of a geometric wait: 1 / win rate, with the interval from
    // the win rate's. Empty when no run won (or the upper end when the lower end of the rate is 0).
    std::optional<double> attempts;
    std::pair<double, std::optional<double>> attemptsInterval{0, std::nullopt};
    int lost = 0;
    std::optional<int> nearMisses;  // lost runs within 10% of the goal; unknown in old results
    // Lost runs by how far they got: [k] holds those that met k tenths of the goal (the last
    // holds 90% and more). All zero when the result does not say.
    std::array<int, 10> lostByProgress{};
    double reshufflesPerRun = 0;
    double runsWithReshuffle = 0;  // share of runs that reshuffled at least once
    Percentiles leftOnWins;
    std::optional<double> leftShare;   // mean left on wins over the limit
    std::array<int, 3> winsByStars{};  // won runs ending with 1, 2, 3 stars
    Percentiles wonScores;
    // The win rate of the player model (a person's pace) on a timed level, when it was measured
    // beside a bot's batch; empty otherwise.
    std::optional<double> humanPacedWinRate;
    std::vector<std::string> warnings;
};

LevelReport BuildLevelReport(const LevelStats& stats, const LevelFacts& facts,
                             const Band* band = nullptr, const ReportRules& rules = {},
                             std::optional<double> humanPacedWinRate = std::nullopt);

}  // namespace vo::sim
