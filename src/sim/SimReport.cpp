#include "sim/SimReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <type_traits>

#include "platform/PrintableText.h"
#include "platform/Text.h"

namespace vo::sim {

namespace {

using Json = nlohmann::ordered_json;

double Round(double v, double unit = 1e-4) {
    return std::round(v / unit) * unit;
}

Json PercentilesJson(const Percentiles& p) {
    return {{"mean", Round(p.mean)}, {"p10", p.p10}, {"p50", p.p50}, {"p90", p.p90}};
}

// Runs as rows of numbers: run, won, stuck, stars, score, moves, movesLeft, reshuffles,
// cascade waves, invariant failures.
Json RecordJson(const RunRecord& r) {
    return Json::array({r.run, r.won ? 1 : 0, r.stuck ? 1 : 0, r.stars, r.score, r.moves,
                        r.movesLeft, r.reshuffles, r.cascadeWaves, r.invariantFailures});
}

constexpr int kIntMost = std::numeric_limits<int>::max();

// A field that is missing, of another type or out of its bounds stops the reading with its name.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Bad(const std::string& field, const std::string& why) {
    throw BadField("\"" + field + "\" " + why);
}

const Json& Field(const Json& j, const char* name) {
    if (!j.contains(name)) Bad(name, "is missing");
    return j[name];
}

// A whole number in [lo, hi]: 1e300, 2.5, true or "7" are refused, not cast.
template <class T>
T Whole(const Json& v, const std::string& field, T lo, T hi) {
    const std::string bounds =
        "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!v.is_number_integer()) Bad(field, bounds);
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi) || (lo > 0 && u < static_cast<uint64_t>(lo)))
            Bad(field, bounds);
        return static_cast<T>(u);
    }
    const auto s = v.get<int64_t>();
    if (s < 0 && !std::is_signed_v<T>) Bad(field, bounds);
    if (s < static_cast<int64_t>(lo) || (std::is_signed_v<T> && s > static_cast<int64_t>(hi)))
        Bad(field, bounds);
    return static_cast<T>(s);
}

// Seconds of timing: finite, not negative, and short of three years.
double Seconds(const Json& v, const std::string& field) {
    if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 1e8))
        Bad(field, "must be a number of seconds from 0 to 100000000");
    return v.get<double>();
}

std::string Text(const Json& j, const char* name) {
    const Json& v = Field(j, name);
    if (!v.is_string()) Bad(name, "must be a text");
    return v.get<std::string>();
}

RunRecord RecordOf(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 10) Bad(where, "must be a row of ten whole numbers");
    const auto at = [&](size_t k, int hi) {
        return Whole(j[k], where + "[" + std::to_string(k) + "]", 0, hi);
    };
    RunRecord r;
    r.run = at(0, kIntMost);
    r.won = at(1, 1) != 0;
    r.stuck = at(2, 1) != 0;
    r.stars = at(3, 3);
    r.score = at(4, kIntMost);
    r.moves = at(5, kIntMost);
    r.movesLeft = at(6, kIntMost);
    r.reshuffles = at(7, kIntMost);
    r.cascadeWaves = at(8, kIntMost);
    r.invariantFailures = at(9, kIntMost);
    return r;
}

}  // namespace

std::optional<std::pair<int, int>> ReadShard(std::string_view text) {
    const PairResult<int> v = ReadPair(text, "/", 0, kMostShards);
    if (!v || v.second < 1 || v.first >= v.second) return std::nullopt;
    return std::pair(v.first, v.second);
}

std::string ReportJson(const BatchInfo& info, const std::vector<LevelStats>& levels, bool timing) {
    Json j;
    j["tool"] = "velvet-sim";
    j["version"] = 1;
    j["bot"] = info.bot;
    // Only the player model has a skill: the other bots' results read as they always did.
    if (info.skill >= 0) j["skill"] = Round(info.skill);
    j["runsPerLevel"] = info.runs;
    j["seed"] = info.seed;
    j["shard"] = std::to_string(info.shardIndex) + "/" + std::to_string(info.shardCount);
    if (timing)
        j["timing"] = {{"wallSeconds", Round(info.wallSeconds, 1e-3)}, {"threads", info.threads}};
    j["levels"] = Json::array();
    for (const LevelStats& s : levels) {
        const auto [lo, hi] = s.WinInterval();
        const std::array<int, 4> stars = s.Stars();
        Json l;
        l["level"] = s.label;
        l["number"] = s.level;
        l["runs"] = s.Runs();
        l["wins"] = s.Wins();
        l["winRate"] = Round(s.WinRate());
        l["winRate95"] = {Round(lo), Round(hi)};
        l["movesLeftOnWins"] = PercentilesJson(s.MovesLeftOnWins());
        l["stars"] = {stars[0], stars[1], stars[2], stars[3]};
        l["score"] = PercentilesJson(s.Scores());
        l["reshufflesPerRun"] = Round(s.ReshufflesPerRun());
        l["cascadeDepthPerMove"] = Round(s.CascadeDepth());
        l["invariantFailures"] = s.InvariantFailures();
        l["stuck"] = s.Stuck();
        if (timing) {
            l["cpuSeconds"] = Round(s.cpuSeconds, 1e-3);
            l["runsPerSecond"] = s.cpuSeconds > 0 ? Round(s.Runs() / s.cpuSeconds, 0.1) : 0.0;
        }
        l["records"] = Json::array();
        for (const RunRecord& r : s.records)
            l["records"].push_back(RecordJson(r));
        // Beside the records rather than in their rows, so a row keeps the ten numbers every
        // reader of a result knows; one entry per record, in their order.
        if (std::all_of(s.records.begin(), s.records.end(),
                        [](const RunRecord& r) { return r.goalProgress >= 0; })) {
            l["goalProgress"] = Json::array();
            for (const RunRecord& r : s.records)
                l["goalProgress"].push_back(r.goalProgress);
        }
        j["levels"].push_back(std::move(l));
    }
    return j.dump(1) + "\n";
}

bool ReadReport(const std::string& text, BatchInfo& info, std::vector<LevelStats>& levels,
                std::string& error) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("tool", "") != "velvet-sim") {
        error = "not a velvet-sim result (JSON written by velvet-sim run --json)";
        return false;
    }
    try {
        info.bot = Text(j, "bot");
        // Only the player model's results carry a skill.
        info.skill = -1;
        if (j.contains("skill")) {
            const Json& k = j["skill"];
            if (!k.is_number() || !(k.get<double>() >= 0 && k.get<double>() <= 1))
                Bad("skill", "must be a number from 0 to 1");
            info.skill = k.get<double>();
        }
        info.runs = Whole(Field(j, "runsPerLevel"), "runsPerLevel", 1, kIntMost);
        info.seed = Whole(Field(j, "seed"), "seed", uint64_t{0}, UINT64_MAX);
        const std::optional<std::pair<int, int>> shard = ReadShard(Text(j, "shard"));
        if (!shard) Bad("shard", "must be I/N with 0 <= I < N <= " + std::to_string(kMostShards));
        std::tie(info.shardIndex, info.shardCount) = *shard;
        if (j.contains("timing")) {
            const Json& t = j["timing"];
            if (!t.is_object()) Bad("timing", "must be an object");
            info.wallSeconds =
                t.contains("wallSeconds") ? Seconds(t["wallSeconds"], "timing.wallSeconds") : 0.0;
            info.threads =
                t.contains("threads") ? Whole(t["threads"], "timing.threads", 0, kMostThreads) : 1;
        }
        levels.clear();
        const Json& all = Field(j, "levels");
        if (!all.is_array()) Bad("levels", "must be a list");
        for (size_t i = 0; i < all.size(); ++i) {
            const Json& l = all[i];
            const std::string where = "levels[" + std::to_string(i) + "]";
            if (!l.is_object()) Bad(where, "must be an object");
            LevelStats s;
            if (!l.contains("level") || !l["level"].is_string())
                Bad(where + ".level", "must be a text");
            s.label = l["level"].get<std::string>();
            s.level =
                Whole(l.contains("number") ? l["number"] : Json(), where + ".number", 0, kIntMost);
            s.cpuSeconds =
                l.contains("cpuSeconds") ? Seconds(l["cpuSeconds"], where + ".cpuSeconds") : 0.0;
            if (!l.contains("records") || !l["records"].is_array())
                Bad(where + ".records", "must be a list");
            const Json& records = l["records"];
            for (size_t k = 0; k < records.size(); ++k)
                s.records.push_back(
                    RecordOf(records[k], where + ".records[" + std::to_string(k) + "]"));
            if (l.contains("goalProgress")) {
                const Json& g = l["goalProgress"];
                if (!g.is_array() || g.size() != s.records.size())
                    Bad(where + ".goalProgress", "must be a list of one number a record");
                for (size_t k = 0; k < g.size(); ++k)
                    s.records[k].goalProgress =
                        Whole(g[k], where + ".goalProgress[" + std::to_string(k) + "]", 0, 1000);
            }
            levels.push_back(std::move(s));
        }
    } catch (const BadField& e) {
        error = std::string("a velvet-sim result whose field ") + e.what();
        return false;
    } catch (const std::exception&) {
        error = "a velvet-sim result with missing or damaged fields";
        return false;
    }
    return true;
}

bool MergeReports(const std::vector<std::pair<BatchInfo, std::vector<LevelStats>>>& shards,
                  BatchInfo& info, std::vector<LevelStats>& levels, std::string& error) {
    if (shards.empty()) {
        error = "no shard results to join";
        return false;
    }
    info = shards.front().first;
    info.shardIndex = 0;
    info.shardCount = 1;
    info.wallSeconds = 0;
    info.threads = 0;
    levels.clear();
    for (const LevelStats& s : shards.front().second) {
        LevelStats empty;
        empty.label = s.label;
        empty.level = s.level;
        levels.push_back(std::move(empty));
    }
    // Every shard of the split exactly once: a missing one would pass for the whole batch.
    const int count = shards.front().first.shardCount;
    std::vector<int> seen(static_cast<size_t>(std::max(count, 1)), 0);
    for (const auto& [shardInfo, shardLevels] : shards) {
        if (shardInfo.bot != info.bot || shardInfo.skill != info.skill ||
            shardInfo.seed != info.seed || shardInfo.runs != info.runs) {
            error = "the shards come from different batches (bot, skill, seed or runs differ)";
            return false;
        }
        if (shardInfo.shardCount != count || shardInfo.shardIndex < 0 ||
            shardInfo.shardIndex >= count) {
            error = "the shards come from different splits (" + std::to_string(count) + " and " +
                    std::to_string(shardInfo.shardCount) + " shards)";
            return false;
        }
        if (++seen[static_cast<size_t>(shardInfo.shardIndex)] > 1) {
            error = "shard " + std::to_string(shardInfo.shardIndex) + "/" + std::to_string(count) +
                    " is given twice";
            return false;
        }
        if (shardLevels.size() != levels.size()) {
            error = "the shards were run on different levels";
            return false;
        }
        info.wallSeconds = std::max(info.wallSeconds, shardInfo.wallSeconds);
        info.threads += shardInfo.threads;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (shardLevels[i].label != levels[i].label) {
                error = "the shards were run on different levels";
                return false;
            }
            levels[i].records.insert(levels[i].records.end(), shardLevels[i].records.begin(),
                                     shardLevels[i].records.end());
            levels[i].cpuSeconds += shardLevels[i].cpuSeconds;
        }
    }
    for (int i = 0; i < count; ++i)
        if (seen[static_cast<size_t>(i)] == 0) {
            error = "shard " + std::to_string(i) + "/" + std::to_string(count) +
                    " is missing: join every shard of the batch";
            return false;
        }
    for (LevelStats& s : levels) {
        s.Sort();
        for (size_t k = 1; k < s.records.size(); ++k)
            if (s.records[k].run == s.records[k - 1].run) {
                error = "run " + std::to_string(s.records[k].run) + " of level " + s.label +
                        " is in more than one shard";
                return false;
            }
        // Runs are numbered within the batch, so a joined level holds at most `runs` of them
        // and its counts stay within an int however many shards there are.
        if (!s.records.empty() && s.records.back().run >= info.runs) {
            error = "run " + std::to_string(s.records.back().run) + " of level " + s.label +
                    " is beyond the " + std::to_string(info.runs) + " runs of the batch";
            return false;
        }
    }
    return true;
}

void PrintTable(std::ostream& out, const BatchInfo& info, const std::vector<LevelStats>& levels) {
    char line[320];
    std::snprintf(line, sizeof line, "%-8s %5s %6s %15s %17s %19s %20s %5s %5s %5s %6s %5s %7s\n",
                  "level", "runs", "win%", "95% interval", "left mean/p50", "left p10/p90",
                  "stars 0/1/2/3", "score", "shuf", "depth", "broken", "stuck", "runs/s");
    out << line;
    for (const LevelStats& s : levels) {
        const auto [lo, hi] = s.WinInterval();
        const Percentiles left = s.MovesLeftOnWins();
        const std::array<int, 4> st = s.Stars();
        char interval[32], leftA[32], leftB[32], stars[48];
        std::snprintf(interval, sizeof interval, "%5.1f-%5.1f", lo * 100, hi * 100);
        std::snprintf(leftA, sizeof leftA, "%.1f/%d", left.mean, left.p50);
        std::snprintf(leftB, sizeof leftB, "%d/%d", left.p10, left.p90);
        std::snprintf(stars, sizeof stars, "%d/%d/%d/%d", st[0], st[1], st[2], st[3]);
        // Runs per second of one worker: the level's runs over the time spent in them.
        const double rate = s.cpuSeconds > 0 ? s.Runs() / s.cpuSeconds : 0;
        std::snprintf(line, sizeof line,
                      "%-8s %5d %6.1f %15s %17s %19s %20s %5d %5.2f %5.2f %6lld %5d %7.1f\n",
                      Printable(s.label).c_str(), s.Runs(), s.WinRate() * 100, interval, leftA,
                      leftB, stars, s.Scores().p50, s.ReshufflesPerRun(), s.CascadeDepth(),
                      s.InvariantFailures(), s.Stuck(), rate);
        out << line;
    }
    if (info.wallSeconds > 0) {
        size_t runs = 0;
        for (const LevelStats& s : levels)
            runs += s.records.size();
        std::snprintf(line, sizeof line, "%zu runs in %.1f s on %d threads: %.1f runs per second\n",
                      runs, info.wallSeconds, info.threads,
                      static_cast<double>(runs) / info.wallSeconds);
        out << line;
    }
}

}  // namespace vo::sim
