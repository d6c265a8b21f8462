/*
 * Compares two batch results level by level and reports which levels changed in win rate.
 * RunCompare loads both files, pairs their levels, and passes each pair to CompareLevel for a
 * verdict and to Print for the report. CompareLevel gets its statistics from CompareProportions,
 * which keeps the interval and the significance test separate: the verdict rests on the test and
 * the tolerance, while the interval is only printed. Rates and the tolerance are shares from 0 to
 * 1 until they are printed as points.
 */
#include "sim/Compare.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/SimReport.h"

namespace vo::sim {

// Example: 50 of 100 against 65 of 100 gives diff 0.15, a pooled rate of 0.575, se about 0.070, z
// about 2.15 and p about 0.03, which is significant.
ProportionTest CompareProportions(int wins1, int runs1, int wins2, int runs2) {
    ProportionTest t;
    // Without runs on one side nothing is known: the interval is the whole possible range and p
    // keeps its default of 1, so the result is never significant. This also keeps the divisions
    // below from dividing by zero.
    if (runs1 <= 0 || runs2 <= 0) {
        t.low = -1;
        t.high = 1;
        return t;
    }
    const double p1 = static_cast<double>(wins1) / runs1, p2 = static_cast<double>(wins2) / runs2;
    t.diff = p2 - p1;
    const auto [l1, u1] = WilsonInterval(wins1, runs1);
    const auto [l2, u2] = WilsonInterval(wins2, runs2);
    // The difference is smallest when rate 2 is low and rate 1 high, so the lower limit combines
    // those two distances; the upper limit takes the opposite pair.
    t.low = t.diff - std::sqrt((p2 - l2) * (p2 - l2) + (u1 - p1) * (u1 - p1));
    t.high = t.diff + std::sqrt((u2 - p2) * (u2 - p2) + (p1 - l1) * (p1 - l1));
    // The test supposes both batches share one win rate, so the spread is estimated from all runs
    // together.
    const double pooled = static_cast<double>(wins1 + wins2) / (runs1 + runs2);
    const double se = std::sqrt(pooled * (1 - pooled) * (1.0 / runs1 + 1.0 / runs2));
    // Both batches all won or all lost: nothing to tell apart.
    if (se > 0) {
        t.z = t.diff / se;
        t.p = std::erfc(std::abs(t.z) / std::sqrt(2.0));
    }
    return t;
}

const char* VerdictName(Verdict v) {
    switch (v) {
        case Verdict::Harder:
            return "harder";
        case Verdict::Easier:
            return "easier";
        case Verdict::NoChange:
            break;
    }
    return "no measurable change";
}

// Both conditions must hold, and a change of exactly the tolerance does not count. With a
// tolerance of 0.05, going from 50 of 100 to 65 of 100 is Easier; with 0.2 the same result is
// NoChange, however significant.
LevelComparison CompareLevel(const LevelStats& a, const LevelStats& b, double tolerance) {
    LevelComparison c;
    c.label = a.label == b.label ? a.label : a.label + " / " + b.label;
    c.win = CompareProportions(a.Wins(), a.Runs(), b.Wins(), b.Runs());
    if (c.win.Significant() && std::abs(c.win.diff) > tolerance)
        c.verdict = c.win.diff < 0 ? Verdict::Harder : Verdict::Easier;
    return c;
}

namespace {

// `info` and `levels` are to be used only after a true return; on false the reason has already
// gone to `err`.
bool Load(const std::string& file, BatchInfo& info, std::vector<LevelStats>& levels,
          std::ostream& err) {
    std::optional<std::string> text = ReadWholeFile(file);
    std::string error;
    if (!text) {
        err << "velvet-sim: cannot read " << file << "\n";
        return false;
    }
    if (!ReadReport(*text, info, levels, error)) {
        err << "velvet-sim: " << file << ": " << error << "\n";
        return false;
    }
    return true;
}

// The number is written after a plus sign, and the return value starts at the plus or just behind
// it: 3.5 gives "+3.5", -3.5 keeps its own minus and 0 has no sign. `format` must take exactly one
// double, which is why whole score differences are printed with "%.0f".
std::string Signed(double v, const char* format) {
    char buf[32];
    buf[0] = '+';
    std::snprintf(buf + 1, sizeof buf - 1, format, v);
    return v > 0 ? buf : buf + 1;
}

void Print(std::ostream& out, const LevelStats& a, const LevelStats& b, const LevelComparison& c) {
    char line[320];
    const ProportionTest& t = c.win;
    char p[24];
    // A very small p would print as 0.000, so it is given as a bound.
    if (t.p < 0.001)
        std::snprintf(p, sizeof p, "p < 0.001");
    else
        std::snprintf(p, sizeof p, "p = %.3f", t.p);
    std::snprintf(line, sizeof line,
                  "level %s: won %.1f%% of %d -> %.1f%% of %d: %s points (95%%: %s to %s), "
                  "z = %.2f, %s: %s\n",
                  c.label.c_str(), a.WinRate() * 100, a.Runs(), b.WinRate() * 100, b.Runs(),
                  Signed(t.diff * 100, "%.1f").c_str(), Signed(t.low * 100, "%.1f").c_str(),
                  Signed(t.high * 100, "%.1f").c_str(), t.z, p, VerdictName(c.verdict));
    out << line;
    const Percentiles la = a.MovesLeftOnWins(), lb = b.MovesLeftOnWins();
    std::snprintf(line, sizeof line,
                  "  left on wins: mean %.1f -> %.1f (%s), p10/p50/p90 %d/%d/%d -> %d/%d/%d\n",
                  la.mean, lb.mean, Signed(lb.mean - la.mean, "%.1f").c_str(), la.p10, la.p50,
                  la.p90, lb.p10, lb.p50, lb.p90);
    out << line;
    const Percentiles sa = a.Scores(), sb = b.Scores();
    std::snprintf(line, sizeof line, "  score p10/p50/p90: %d/%d/%d -> %d/%d/%d (%s/%s/%s)\n",
                  sa.p10, sa.p50, sa.p90, sb.p10, sb.p50, sb.p90,
                  Signed(sb.p10 - sa.p10, "%.0f").c_str(), Signed(sb.p50 - sa.p50, "%.0f").c_str(),
                  Signed(sb.p90 - sa.p90, "%.0f").c_str());
    out << line;
}

// Also the key by which RunCompare tells whether the players differ, so skills that agree to two
// decimals count as the same. A negative skill is left out of the text.
std::string PlayerText(const BatchInfo& info) {
    std::string text = info.bot + " bot";
    if (info.skill >= 0) {
        char skill[32];
        std::snprintf(skill, sizeof skill, ", skill %.2f", info.skill);
        text += skill;
    }
    return text;
}

}  // namespace

int RunCompare(const std::string& fileA, const std::string& fileB, double tolerance,
               std::ostream& out, std::ostream& err) {
    BatchInfo infoA, infoB;
    std::vector<LevelStats> a, b;
    if (!Load(fileA, infoA, a, err) || !Load(fileB, infoB, b, err)) return 2;

    // Levels are paired by name; results of renamed files (a level and its edited copy) pair by
    // position when no name is shared and both hold as many levels.
    std::vector<std::pair<const LevelStats*, const LevelStats*>> pairs;
    // The pairs hold pointers into `a` and `b`, so neither vector may grow or be reordered from
    // here on.
    for (const LevelStats& x : a)
        for (const LevelStats& y : b)
            if (x.label == y.label) pairs.push_back({&x, &y});
    bool byPosition = false;
    if (pairs.empty() && a.size() == b.size()) {
        byPosition = true;
        for (size_t i = 0; i < a.size(); ++i)
            pairs.push_back({&a[i], &b[i]});
    }
    // Two results without levels also end here, since pairing by position then adds nothing.
    if (pairs.empty()) {
        err << "velvet-sim: " << fileA << " and " << fileB
            << " have no level in common: compare two results of the same levels\n";
        return 2;
    }
    out << "A: " << fileA << " (" << PlayerText(infoA) << ", seed " << infoA.seed << ")\n"
        << "B: " << fileB << " (" << PlayerText(infoB) << ", seed " << infoB.seed << ")\n";
    if (PlayerText(infoA) != PlayerText(infoB))
        out << "the two results come from different players: a change may be the player's, not "
               "the level's\n";
    if (byPosition) out << "no level name in common: levels paired in order\n";
    int changed = 0;
    for (const auto& [x, y] : pairs) {
        const LevelComparison c = CompareLevel(*x, *y, tolerance);
        Print(out, *x, *y, c);
        changed += c.Changed() ? 1 : 0;
    }
    // A pair uses up one level from each file: 5 and 4 levels with 3 pairs leave 3 unpaired.
    const size_t unpaired = a.size() + b.size() - 2 * pairs.size();
    if (unpaired > 0) out << unpaired << " levels are in only one of the two results\n";
    char line[160];
    std::snprintf(line, sizeof line,
                  "%d of %zu levels changed beyond the tolerance of %.1f points (significant at "
                  "95%% and larger)\n",
                  changed, pairs.size(), tolerance * 100);
    out << line;
    return changed > 0 ? 1 : 0;
}

}  // namespace vo::sim
