/*
 * Draws win rates, spreads and counts from the run records of one level. The LevelStats methods
 * scan the records afresh on each call and cache nothing, so figures follow any change to the
 * list. With no records the rates and spreads are 0 and the win interval is the whole 0 to 1. The
 * figures do not depend on record order; Sort only gives joined batches a common one.
 */
#include "sim/LevelStats.h"

#include <algorithm>
#include <cmath>

namespace vo::sim {

// Takes its values by copy because Percentile needs them sorted. The sum is a double, so many
// large scores cannot overflow an int.
Percentiles SpreadOf(std::vector<int> v) {
    Percentiles p;
    if (v.empty()) return p;
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (int x : v)
        sum += x;
    p.mean = sum / static_cast<double>(v.size());
    p.p10 = Percentile(v, 10);
    p.p50 = Percentile(v, 50);
    p.p90 = Percentile(v, 90);
    return p;
}

// Unlike a plain rate, this stays informative at the extremes: 0 wins of 10 gives 0 to about 0.28,
// and 5 of 10 about 0.24 to 0.76. The final min and max trim rounding that strays past 0 or 1.
std::pair<double, double> WilsonInterval(int wins, int n) {
    if (n <= 0) return {0, 1};
    constexpr double z = 1.959963984540054;
    const double nn = n, p = wins / nn, z2 = z * z;
    const double centre = (p + z2 / (2 * nn)) / (1 + z2 / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn)) / (1 + z2 / nn);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

int Percentile(const std::vector<int>& sorted, int p) {
    if (sorted.empty()) return 0;
    const size_t n = sorted.size();
    // The result is a value from the list, never an average of two. For {3, 5, 8, 13, 21}, p = 50
    // gives ceil(2.5) = 3, hence 8, and p = 90 gives ceil(4.5) = 5, hence 21. The clamp keeps p =
    // 0 from indexing before the start.
    size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(n)));
    rank = std::clamp<size_t>(rank, 1, n);
    return sorted[rank - 1];
}

int LevelStats::Wins() const {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const RunRecord& r) { return r.won; }));
}

double LevelStats::WinRate() const {
    return records.empty() ? 0 : static_cast<double>(Wins()) / Runs();
}

std::pair<double, double> LevelStats::WinInterval() const {
    return WilsonInterval(Wins(), Runs());
}

// Without a win the spread is all zeros, the same as wins with nothing left; check Wins() to tell
// them apart.
Percentiles LevelStats::MovesLeftOnWins() const {
    std::vector<int> v;
    for (const RunRecord& r : records)
        if (r.won) v.push_back(r.movesLeft);
    return SpreadOf(std::move(v));
}

Percentiles LevelStats::Scores() const {
    std::vector<int> v;
    for (const RunRecord& r : records)
        v.push_back(r.score);
    return SpreadOf(std::move(v));
}

std::array<int, 4> LevelStats::Stars() const {
    std::array<int, 4> s{};
    for (const RunRecord& r : records)
        ++s[static_cast<size_t>(std::clamp(r.stars, 0, 3))];
    return s;
}

// A lost run that scored two stars counts under 0 here but under 2 in Stars().
std::array<int, 4> LevelStats::EndsInStars() const {
    std::array<int, 4> s{};
    for (const RunRecord& r : records)
        ++s[r.won ? static_cast<size_t>(std::clamp(r.stars, 0, 3)) : 0];
    return s;
}

double LevelStats::ReshufflesPerRun() const {
    if (records.empty()) return 0;
    double n = 0;
    for (const RunRecord& r : records)
        n += r.reshuffles;
    return n / Runs();
}

// Divides total waves by total moves, so longer runs weigh more: 10 waves in 5 moves and 10 in 20
// give 20 / 25 = 0.8, not the mean of 2 and 0.5.
double LevelStats::CascadeDepth() const {
    double waves = 0, moves = 0;
    for (const RunRecord& r : records) {
        waves += r.cascadeWaves;
        moves += r.moves;
    }
    return moves > 0 ? waves / moves : 0;
}

long long LevelStats::InvariantFailures() const {
    long long n = 0;
    for (const RunRecord& r : records)
        n += r.invariantFailures;
    return n;
}

int LevelStats::Stuck() const {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const RunRecord& r) { return r.stuck; }));
}

// Run indexes should be unique: records sharing one may land in either order.
void LevelStats::Sort() {
    std::sort(records.begin(), records.end(),
              [](const RunRecord& a, const RunRecord& b) { return a.run < b.run; });
}

bool InsideBand(double rate, double lo, double hi) {
    constexpr double kSlack = 1e-9;  // a share such as 0.88 is not exact in binary
    return rate >= lo - kSlack && rate <= hi + kSlack;
}

}  // namespace vo::sim
