// The tuner: finds the move or time limit at which a bot wins a level as often as the designer
// aims, then sets the three star thresholds from the scores of those runs.
//
// Each probe is a simulator batch at one limit. Every probe of a level plays the same run seeds,
// so a run plays the same moves whatever the limit until the limit ends it: the win rate can
// only rise with the limit, and one probe on a goal level already tells, from the moves each won
// run needed, what every smaller limit would give. A probe starts with a quarter of the runs and
// is topped up to all of them only when its interval does not already rule the limit out.
//
//   TuneResult r = TuneLevel(level, batch, {.target = 0.6});
//   if (r.refusal.empty()) write r.text;
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "board/LevelData.h"  // the limits a level may have
#include "board/StarSpacing.h"
#include "sim/LevelEdit.h"
#include "sim/LevelStats.h"
#include "sim/Playthrough.h"
#include "sim/SimRunner.h"

namespace vo::sim {

struct TuneOptions {
    double target = 0.6;  // the share of runs to win
    // The second and third stars: the scores that these shares of the won runs reach.
    double secondStarShare = 0.5;
    double thirdStarShare = 1.0 / 6;
    // The least room between two stars' markers, as a share of the score bar (full at the third
    // star): the second at least this far above the first, the third this far above the second.
    double starGap = kLeastStarGap;
    // Above 0: a limit is taken only when its measured rate lies this close to the target (or
    // the limits either side of it are one apart), not as soon as its interval holds the target.
    // At 200 runs an interval spans some 14 points, too wide to set one level below another.
    double tolerance = 0;
    int mostBatches = 20;  // a tune that has not settled by then takes its best probe
};

struct Measurement {
    int limit = 0;
    int runs = 0, wins = 0;
    std::pair<double, double> interval{0, 1};
    double Rate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
};

struct TuneResult {
    std::string refusal;  // non-empty: the level cannot be tuned, and why (one sentence)
    bool timed = false;   // the limit is in seconds
    int limitBefore = 0, limitAfter = 0;
    Stars starsBefore{}, starsAfter{};
    Measurement before, after;        // at the level as it was, and as tuned
    std::array<int, 4> starsWon{};    // runs of the "after" measurement ending with 0..3 stars
    std::vector<Measurement> probes;  // in the order they were made
    int batches = 0, runsSpent = 0;
    std::string note;  // why the result is not at the target, when it is not
    std::string text;  // the tuned level
};

// Tunes one level. `batch` gives the bot, runs per full probe, seed and threads; its firstRun is
// ignored. Each probe is written to `log` as it ends, when one is given.
TuneResult TuneLevel(const LevelSource& level, const RunSettings& batch, const TuneOptions& options,
                     std::ostream* log = nullptr);

// The star thresholds from a measurement's runs at the tuned limit. The first star goes to the
// score whose share of all runs reaching it is nearest the target, but never above where it
// was: a won run's score includes its bonus, so the runs cannot show who would still win under a
// higher one. The second and third go to the scores that their shares of the won runs reach.
// Each is a multiple of 10 and higher than the one before. (The tuner itself raises the first
// star of a score level that no limit brings to the target, measuring every threshold it tries.)
Stars StarsFromRuns(const std::vector<RunRecord>& runs, bool scoreGoal, const TuneOptions& options,
                    const Stars& old);

// The score that a share of the scores reaches: at least that share of them is at or above it.
int ScoreReachedBy(std::vector<int> scores, double share);

}  // namespace vo::sim
