// `velvet-sim compare`: two batch results of the same levels (before and after an edit, or two
// bots) side by side. Per level: the change in win rate with its 95% interval and a
// two-proportion test, the change in moves left on wins and in the score percentiles, and a
// verdict. A level changed when the test is significant at 95% and the change in win rate is
// larger than the tolerance.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "sim/LevelStats.h"

namespace vo::sim {

// Two win rates, wins1 of runs1 against wins2 of runs2.
struct ProportionTest {
    double diff = 0;           // rate 2 - rate 1
    double low = 0, high = 0;  // its 95% interval (Newcombe's, from the two Wilson intervals)
    double z = 0;              // pooled two-proportion z statistic
    double p = 1;              // two-sided p-value of z
    bool Significant() const { return p < 0.05; }
};

ProportionTest CompareProportions(int wins1, int runs1, int wins2, int runs2);

enum class Verdict { NoChange, Harder, Easier };
const char* VerdictName(Verdict v);

struct LevelComparison {
    std::string label;
    ProportionTest win;
    Verdict verdict = Verdict::NoChange;
    bool Changed() const { return verdict != Verdict::NoChange; }
};

LevelComparison CompareLevel(const LevelStats& a, const LevelStats& b, double tolerance);

// The whole command on two result files. Exit codes: 0 no level changed beyond the tolerance,
// 1 some did, 2 a file that is not a result or two results with no level in common.
int RunCompare(const std::string& fileA, const std::string& fileB, double tolerance,
               std::ostream& out, std::ostream& err);

}  // namespace vo::sim
