#include "sim/Tune.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include "board/LevelData.h"
#include "sim/Compare.h"

namespace vo::sim {

namespace {

// Two probes at least this far apart (or one at a bound) that a test cannot tell apart show a
// level whose limit does not decide it.
constexpr int kFlatRatio = 4;
// Batches kept for the end of a search: the last choice may top up two probes and check the
// new stars.
constexpr int kFinishingBatches = 3;

int FloorTen(int score) {
    return score >= 0 ? score / 10 * 10 : -((-score + 9) / 10 * 10);
}

// The second and third stars from the scores of the won runs, above a given first.
Stars UpperStars(int first, const std::vector<int>& won, const TuneOptions& o, const Stars& old) {
    Stars s{first, old[1], old[2]};
    if (!won.empty()) {
        s[1] = FloorTen(ScoreReachedBy(won, o.secondStarShare));
        s[2] = FloorTen(ScoreReachedBy(won, o.thirdStarShare));
    }
    s[1] = std::max(s[1], s[0] + 10);
    s[2] = std::max(s[2], s[1] + 10);
    return SpreadStars(s, o.starGap);
}

class Tuner {
  public:
    Tuner(const LevelSource& level, const RunSettings& batch, const TuneOptions& options,
          std::ostream* log)
        : level_(level), batch_(batch), o_(options), log_(log) {
        batch_.firstRun = 0;
        full_ = std::max(1, batch.runs);
        scout_ = std::max(1, (full_ + 3) / 4);
    }

    TuneResult Run() {
        LevelData data;
        if (!ReadLevelData(level_.text, data)) {
            r_.refusal = "line " + std::to_string(data.loadErrorLine) + ": " + data.loadError;
            return r_;
        }
        if (data.limitLine == 0) {
            r_.refusal = "there is no LIMIT line to tune";
            return r_;
        }
        r_.timed = data.limitType == LIMIT::TIME;
        scoreGoal_ = data.target == Target::SCORE;
        bound_ = r_.timed ? kMostSeconds : kMostMoves;
        r_.starsBefore = {data.star1, data.star2, data.star3};
        r_.limitBefore = data.Limit;
        first_ = std::clamp(data.Limit, 1, bound_);

        std::optional<int> chosen = Search();
        if (!r_.refusal.empty()) return r_;
        if (!chosen) chosen = Closest();
        Play(*chosen, full_);
        Finish(*chosen);
        return r_;
    }

  private:
    std::string Unit(int limit) const {
        return std::to_string(limit) + (r_.timed ? " s" : limit == 1 ? " move" : " moves");
    }

    std::optional<std::string> TextAt(int limit, const Stars& stars) {
        std::string error;
        std::optional<std::string> text = WithLimitAndStars(level_.text, limit, stars, error);
        if (!text && r_.refusal.empty()) r_.refusal = error;
        return text;
    }

    // Runs `records` up to `runs` at this limit with the stars as they were.
    void Play(int limit, int runs) {
        std::vector<RunRecord>& records = probes_[limit];
        if (static_cast<int>(records.size()) >= runs) return;
        std::optional<std::string> text = TextAt(limit, r_.starsBefore);
        if (!text) return;
        std::vector<RunRecord> more =
            Batch(*text, static_cast<int>(records.size()), runs - static_cast<int>(records.size()));
        records.insert(records.end(), more.begin(), more.end());
    }

    std::vector<RunRecord> Batch(const std::string& text, int firstRun, int runs) {
        RunSettings s = batch_;
        s.firstRun = firstRun;
        s.runs = runs;
        s.recordDir.clear();
        s.progress = nullptr;
        std::vector<LevelStats> stats;
        std::string error;
        // The label stays the level's own: it is part of every run's seed, which is what keeps
        // the runs of all probes the same.
        (void)RunLevels({{level_.number, text, level_.label}}, s, stats, error);
        ++r_.batches;
        r_.runsSpent += runs;
        return stats.empty() ? std::vector<RunRecord>{} : stats.front().records;
    }

    Measurement Measure(int limit) const {
        Measurement m;
        m.limit = limit;
        const auto it = probes_.find(limit);
        if (it == probes_.end()) return m;
        m.runs = static_cast<int>(it->second.size());
        for (const RunRecord& rec : it->second)
            m.wins += rec.won ? 1 : 0;
        m.interval = WilsonInterval(m.wins, m.runs);
        return m;
    }

    bool Holds(const Measurement& m) const {
        return m.interval.first <= o_.target && o_.target <= m.interval.second;
    }

    bool Near(const Measurement& m) const {
        return !(o_.tolerance > 0) || std::abs(m.Rate() - o_.target) <= o_.tolerance + 1e-9;
    }

    // A quarter of the runs, and the rest when that could not rule the limit out.
    void Probe(int limit) {
        Play(limit, scout_);
        if (Holds(Measure(limit))) Play(limit, full_);
        Log(Measure(limit));
    }

    void Log(const Measurement& m) {
        r_.probes.push_back(m);
        if (!log_) return;
        char line[160];
        std::snprintf(line, sizeof line, "  probe %-10s won %5.1f%% (%4.1f-%5.1f) of %d runs\n",
                      Unit(m.limit).c_str(), m.Rate() * 100, m.interval.first * 100,
                      m.interval.second * 100, m.runs);
        *log_ << line;
    }

    std::optional<int> Below() const {  // the largest limit won less often than aimed
        std::optional<int> best;
        for (const auto& [limit, records] : probes_)
            if (Measure(limit).Rate() < o_.target) best = limit;
        return best;
    }
    std::optional<int> Above() const {  // the smallest limit won more often than aimed
        for (const auto& [limit, records] : probes_)
            if (Measure(limit).Rate() > o_.target) return limit;
        return std::nullopt;
    }

    // On a goal level a won run needed (limit - left) moves whatever the limit, so the runs at
    // `from` say how often every limit below it wins. The limit in [lo, hi] closest to the aim.
    int Predict(int from, int lo, int hi) const {
        const std::vector<RunRecord>& runs = probes_.at(from);
        std::vector<int> needs;
        for (const RunRecord& rec : runs)
            if (rec.won) needs.push_back(from - rec.movesLeft);
        std::sort(needs.begin(), needs.end());
        int best = hi;
        double bestGap = 2;
        for (int limit = lo; limit <= hi; ++limit) {
            const auto won = std::upper_bound(needs.begin(), needs.end(), limit) - needs.begin();
            const double gap = std::abs(static_cast<double>(won) / runs.size() - o_.target);
            if (gap < bestGap) {
                bestGap = gap;
                best = limit;
            }
        }
        return best;
    }

    // The runs at `hi` foretell the rate at `lo` only where a run plays the same moves under
    // either limit. Not always so: ingredients come in more often as the moves run out, so
    // their runs differ with the limit, and a search that trusted them would creep up one move
    // a probe. There the line between the two probes is the better guide.
    bool Foretells(int lo, int hi) const {
        const std::vector<RunRecord>& runs = probes_.at(hi);
        int won = 0;
        for (const RunRecord& rec : runs)
            if (rec.won && hi - rec.movesLeft <= lo) ++won;
        const double rate = static_cast<double>(won) / static_cast<double>(runs.size());
        const Measurement m = Measure(lo);
        return rate >= m.interval.first && rate <= m.interval.second;
    }

    // Where the line through two probes meets the aim, drawn in log-odds: a win rate climbs
    // from 0 to 1 along an S, and a straight line through two points of an S overshoots.
    std::optional<double> Secant(int a, int b) const {
        const auto logit = [](const Measurement& m) {
            const double r = (m.wins + 0.5) / (m.runs + 1.0);  // never exactly 0 or 1
            return std::log(r / (1 - r));
        };
        const double la = logit(Measure(a)), lb = logit(Measure(b));
        if (lb <= la) return std::nullopt;
        const double t = std::clamp(o_.target, 1e-3, 1 - 1e-3);
        const double aim = std::log(t / (1 - t));
        return a + (aim - la) * (b - a) / (lb - la);
    }

    static int Round(double x, int lo, int hi) {
        return static_cast<int>(std::lround(std::clamp(x, double(lo), double(hi))));
    }

    // The next limit to probe; none when the search is over.
    std::optional<int> Next() const {
        const std::optional<int> lo = Below(), hi = Above();
        if (lo && hi) {
            if (*hi - *lo <= 1) return std::nullopt;
            // On a timed level the seconds a won run had left say less: the clock also ran
            // through cascades it would not have waited for under a shorter limit.
            if (!scoreGoal_ && !r_.timed && Foretells(*lo, *hi))
                return Predict(*hi, *lo + 1, *hi - 1);
            const std::optional<double> x = Secant(*lo, *hi);
            return Round(x ? *x : (*lo + *hi) / 2.0, *lo + 1, *hi - 1);
        }
        if (hi) {  // every probe wins too often: fewer moves
            if (*hi <= 1) return std::nullopt;
            if (!scoreGoal_) return Predict(*hi, 1, *hi - 1);
            return Round(ScaleToStar(*hi), std::max(1, *hi / 2), *hi - 1);
        }
        if (*lo >= bound_) return std::nullopt;  // every probe wins too rarely: more moves
        return Round(scoreGoal_ ? ScaleToStar(*lo) : 2.0 * *lo, *lo + 1, std::min(bound_, 2 * *lo));
    }

    // A score level's score grows about in step with its moves (or seconds): the limit at which
    // the score that the aimed share reaches would be the first star.
    double ScaleToStar(int limit) const {
        std::vector<int> scores;
        for (const RunRecord& rec : probes_.at(limit))
            scores.push_back(rec.score);
        const int reached = ScoreReachedBy(scores, o_.target);
        if (reached <= 0) return 2.0 * limit;
        return static_cast<double>(limit) * r_.starsBefore[0] / reached;
    }

    // A probe as far from the first as the flat test asks, with a rate no test tells apart from
    // the first, while the search still runs one way: the limit does not decide the level.
    bool Flat(int limit) {
        if (limit == first_ || (Below() && Above())) return false;
        const int ratio = std::max(limit, first_) / std::max(1, std::min(limit, first_));
        if (ratio < kFlatRatio && limit != 1 && limit != bound_) return false;
        const Measurement a = Measure(first_), b = Measure(limit);
        if (CompareProportions(a.wins, a.runs, b.wins, b.runs).Significant()) return false;
        char line[256];
        std::snprintf(line, sizeof line,
                      "its win rate does not move with its limit: %.1f%% (%.1f-%.1f) at %s and "
                      "%.1f%% (%.1f-%.1f) at %s",
                      a.Rate() * 100, a.interval.first * 100, a.interval.second * 100,
                      Unit(a.limit).c_str(), b.Rate() * 100, b.interval.first * 100,
                      b.interval.second * 100, Unit(b.limit).c_str());
        r_.refusal = line;
        return true;
    }

    std::optional<int> Search() {
        int limit = first_;
        for (;;) {
            Probe(limit);
            if (!r_.refusal.empty()) return std::nullopt;
            const Measurement m = Measure(limit);
            if (m.runs >= full_ && Holds(m) && Near(m)) return limit;
            if (Flat(limit)) return std::nullopt;
            const std::optional<int> next = Next();
            if (!next || probes_.count(*next)) return std::nullopt;
            // A probe takes up to two batches, and the finish up to three more.
            if (r_.batches + 2 + kFinishingBatches > o_.mostBatches) {
                r_.note = "the search used its " + std::to_string(o_.mostBatches) +
                          " batches; this is the closest limit it found";
                return std::nullopt;
            }
            limit = *next;
        }
    }

    // The search is over without a probe whose interval holds the aim: of the two probes either
    // side of it, at full strength, the one nearer.
    int Closest() {
        std::vector<int> candidates;
        for (std::optional<int> c : {Below(), Above()})
            if (c) candidates.push_back(*c);
        if (candidates.empty()) candidates.push_back(first_);
        for (int c : candidates)
            if (Measure(c).runs < full_) {
                Play(c, full_);
                Log(Measure(c));
            }
        int best = candidates.front();
        for (int c : candidates)
            if (std::abs(Measure(c).Rate() - o_.target) <
                std::abs(Measure(best).Rate() - o_.target))
                best = c;
        const double rate = Measure(best).Rate();
        if (r_.note.empty() && best == bound_ && rate < o_.target)
            r_.note = Unit(bound_) + " is the most a level may have";
        else if (r_.note.empty() && best == 1 && rate > o_.target)
            r_.note = "one " + std::string(r_.timed ? "second" : "move") + " is the least there is";
        else if (r_.note.empty()) {
            r_.note = "no limit in between: one " + std::string(r_.timed ? "second" : "move") +
                      " more or less is the finest step";
            gapNote_ = true;
        }
        return best;
    }

    void Finish(int limit) {
        r_.before = Measure(first_);
        r_.limitAfter = limit;
        const std::vector<RunRecord>& runs = probes_[limit];
        r_.starsAfter = StarsFromRuns(runs, scoreGoal_, o_, r_.starsBefore);
        std::optional<std::string> text = TextAt(limit, r_.starsAfter);
        if (!text) return;
        r_.text = *text;
        // A new first star decides wins afresh; the other two only count what was won.
        std::vector<RunRecord> after = runs;
        if (r_.starsAfter[0] != r_.starsBefore[0]) after = Batch(r_.text, 0, full_);
        if (scoreGoal_ && Of(limit, after).Rate() > o_.target && !Holds(Of(limit, after))) {
            RaiseFirstStar(limit, after);
            text = TextAt(limit, r_.starsAfter);
            if (!text) return;
            r_.text = *text;
        }
        r_.after.limit = limit;
        r_.after.runs = static_cast<int>(after.size());
        for (const RunRecord& rec : after) {
            r_.after.wins += rec.won ? 1 : 0;
            int stars = 0;
            for (int t : r_.starsAfter)
                stars += rec.won && rec.score >= t ? 1 : 0;
            ++r_.starsWon[static_cast<size_t>(stars)];
        }
        r_.after.interval = WilsonInterval(r_.after.wins, r_.after.runs);
        if (gapNote_ && Holds(r_.after)) r_.note.clear();  // the first star closed the gap
        if (r_.note.empty() && !Holds(r_.after))
            r_.note = "the new first star moved the win rate off the aim";
    }

    static Measurement Of(int limit, const std::vector<RunRecord>& runs) {
        Measurement m;
        m.limit = limit;
        m.runs = static_cast<int>(runs.size());
        for (const RunRecord& rec : runs)
            m.wins += rec.won ? 1 : 0;
        m.interval = WilsonInterval(m.wins, m.runs);
        return m;
    }

    // A score level that the nearest limit lets win too often, one move less too rarely: the
    // first star is the other knob. The runs cannot say who would still win under a higher one
    // (a won run's score includes its bonus), so every threshold tried is measured; with the
    // same seeds the win rate only falls as it rises, and a bisection finds it.
    void RaiseFirstStar(int limit, std::vector<RunRecord>& after) {
        std::vector<int> scores;
        scores.reserve(after.size());
        for (const RunRecord& rec : after)
            scores.push_back(rec.score);
        int lo = r_.starsAfter[0];                                  // wins too often
        int hi = FloorTen(ScoreReachedBy(scores, o_.target)) + 10;  // too few runs end above it
        int best = lo;
        std::vector<RunRecord> bestRuns = after;
        while (hi - lo > 10 && r_.batches < o_.mostBatches) {
            const int mid = std::max(lo + 10, FloorTen(lo + (hi - lo) / 2));
            const Stars tried{mid, std::max(r_.starsAfter[1], mid + 10),
                              std::max(r_.starsAfter[2], mid + 20)};
            const std::optional<std::string> text = TextAt(limit, tried);
            if (!text) return;
            std::vector<RunRecord> runs = Batch(*text, 0, full_);
            const Measurement m = Of(limit, runs);
            if (log_) {
                char line[160];
                std::snprintf(
                    line, sizeof line, "  first star %-6d won %5.1f%% (%4.1f-%5.1f) of %d runs\n",
                    mid, m.Rate() * 100, m.interval.first * 100, m.interval.second * 100, m.runs);
                *log_ << line;
            }
            if (std::abs(m.Rate() - o_.target) < std::abs(Of(limit, bestRuns).Rate() - o_.target)) {
                best = mid;
                bestRuns = runs;
            }
            if (Holds(m)) break;
            (m.Rate() > o_.target ? lo : hi) = mid;
        }
        if (best == r_.starsAfter[0]) return;
        std::vector<int> won;
        for (const RunRecord& rec : bestRuns)
            if (rec.won) won.push_back(rec.score);
        r_.starsAfter = UpperStars(best, won, o_, r_.starsBefore);
        after = std::move(bestRuns);
    }

    const LevelSource& level_;
    RunSettings batch_;
    const TuneOptions& o_;
    std::ostream* log_;
    int full_ = 1, scout_ = 1, first_ = 1, bound_ = kMostMoves;
    bool scoreGoal_ = false;
    bool gapNote_ = false;  // the note says the limits either side of the aim are neighbours
    std::map<int, std::vector<RunRecord>> probes_;
    TuneResult r_;
};

}  // namespace

int ScoreReachedBy(std::vector<int> scores, double share) {
    if (scores.empty()) return 0;
    std::sort(scores.begin(), scores.end(), std::greater<>());
    const long k = std::lround(std::ceil(share * static_cast<double>(scores.size()) - 1e-9));
    return scores[static_cast<size_t>(std::clamp(k, 1L, static_cast<long>(scores.size())) - 1)];
}

Stars StarsFromRuns(const std::vector<RunRecord>& runs, bool scoreGoal, const TuneOptions& o,
                    const Stars& old) {
    std::vector<int> all;
    all.reserve(runs.size());
    for (const RunRecord& r : runs)
        all.push_back(r.score);
    // Never above the old first star: a won run's score includes its bonus, so the records
    // cannot tell which runs would still win under a higher one. Below it they can: a lost run
    // on a score level wins exactly when its score reaches the new threshold. Of the thresholds
    // up to the old one, the one whose share of runs reaching it is nearest the aim: scores
    // come in tens, and many runs can share one.
    const int cap = old[0] > 0 ? old[0] : INT_MAX;
    std::vector<int> candidates;
    for (int score : all)
        if (score <= cap) candidates.push_back(FloorTen(score));
    if (cap != INT_MAX) candidates.push_back(FloorTen(cap));
    int first = candidates.empty() ? cap : candidates.front();
    double bestGap = 2;
    for (int t : candidates) {
        const double share = static_cast<double>(std::count_if(
                                 all.begin(), all.end(), [t](int score) { return score >= t; })) /
                             static_cast<double>(std::max<size_t>(1, all.size()));
        const double gap = std::abs(share - o.target);
        if (gap < bestGap || (gap == bestGap && t < first)) {
            bestGap = gap;
            first = t;
        }
    }
    first = std::max(10, first == INT_MAX ? 10 : first);

    std::vector<int> won;
    for (const RunRecord& r : runs)
        if (r.won || (scoreGoal && r.score >= first)) won.push_back(r.score);
    return UpperStars(first, won, o, old);
}

TuneResult TuneLevel(const LevelSource& level, const RunSettings& batch, const TuneOptions& options,
                     std::ostream* log) {
    return Tuner(level, batch, options, log).Run();
}

}  // namespace vo::sim
