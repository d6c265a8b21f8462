// What a batch of runs of one level says: the per-run records and the figures drawn from them.
// The figures depend only on the records, sorted by run index, so a run split over threads or
// shards and joined again gives exactly the same figures.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vo::sim {

struct RunRecord {
    int run = 0;  // index within the level
    bool won = false;
    bool stuck = false;
    int stars = 0, score = 0, moves = 0, movesLeft = 0;
    int reshuffles = 0, cascadeWaves = 0, invariantFailures = 0;
    // How far the goal got by the end, in thousandths (a score level's goal is its first star):
    // 1000 on a win, and what tells a near miss from a rout on a loss. -1 when unknown (a result
    // written before runs kept it).
    int goalProgress = -1;
    bool operator==(const RunRecord&) const = default;
};

struct Percentiles {
    double mean = 0;
    int p10 = 0, p50 = 0, p90 = 0;
};

struct LevelStats {
    std::string label;  // "7" or a file path
    int level = 0;
    std::vector<RunRecord> records;  // sorted by run
    // Seconds spent in the runs (over all threads), and the wall-clock of the batch: timing only,
    // not part of the result.
    double cpuSeconds = 0;

    int Runs() const { return static_cast<int>(records.size()); }
    int Wins() const;
    double WinRate() const;
    // The 95% score interval of the win rate.
    std::pair<double, double> WinInterval() const;
    Percentiles MovesLeftOnWins() const;
    Percentiles Scores() const;
    std::array<int, 4> Stars() const;  // runs ending with 0, 1, 2, 3 stars
    // As the player sees them: lost runs (whatever their score) under 0, won runs by stars.
    std::array<int, 4> EndsInStars() const;
    double ReshufflesPerRun() const;
    double CascadeDepth() const;  // waves of destruction per move
    // Added up wide: a joined result may hold many runs that each broke the board often.
    long long InvariantFailures() const;
    int Stuck() const;
    void Sort();
};

// The Wilson score interval at 95% for `wins` of `n`.
std::pair<double, double> WilsonInterval(int wins, int n);
// Whether a measured win rate lies in a band [lo, hi], its ends included (a rate of 44 of 50
// runs is in a band from 0.88).
bool InsideBand(double rate, double lo, double hi);
// The mean and the nearest-rank p10, p50 and p90 of some values.
Percentiles SpreadOf(std::vector<int> values);
// Nearest-rank percentile of sorted values.
int Percentile(const std::vector<int>& sorted, int p);

}  // namespace vo::sim
