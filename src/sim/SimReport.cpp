/*
 * Turns batch results into JSON or a terminal table, reads the JSON back, and joins shard results
 * into one batch. ReportJson writes derived figures beside the raw run records, but for each level
 * ReadReport takes back only the label, number, CPU seconds and records, so the figures are worked
 * out afresh. MergeReports builds on this: it pools the records of each level and leaves the
 * joined win rates and percentiles to LevelStats. ReadReport and MergeReports may already have
 * changed their outputs when they return false, so callers must check the result first.
 */
#include "sim/SimReport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

namespace vo::sim {

namespace {

using Json = nlohmann::ordered_json;

// Rounds to the nearest multiple of `unit`: with 1e-4, 0.123456 is 1234.56 steps, which rounds to
// 1235 and gives about 0.1235.
double Round(double v, double unit = 1e-4) {
    return std::round(v / unit) * unit;
}

Json PercentilesJson(const Percentiles& p) {
    return {{"mean", Round(p.mean)}, {"p10", p.p10}, {"p50", p.p50}, {"p90", p.p90}};
}

// Runs as rows of numbers: run, won, stuck, stars, score, moves, movesLeft, reshuffles,
// cascade waves, invariant failures.
Json RecordJson(const RunRecord& r) {
    // Values are found by place alone, so a change here needs the same change in RecordOf,
    // including its size check of 10.
    return Json::array({r.run, r.won ? 1 : 0, r.stuck ? 1 : 0, r.stars, r.score, r.moves,
                        r.movesLeft, r.reshuffles, r.cascadeWaves, r.invariantFailures});
}

std::optional<RunRecord> RecordOf(const Json& j) {
    // Shape and types are checked before any get, so a row of nine numbers, or one holding 1.0,
    // yields nothing and ReadReport refuses the whole file.
    if (!j.is_array() || j.size() != 10) return std::nullopt;
    for (const Json& v : j)
        if (!v.is_number_integer()) return std::nullopt;
    RunRecord r;
    r.run = j[0].get<int>();
    r.won = j[1].get<int>() != 0;
    r.stuck = j[2].get<int>() != 0;
    r.stars = j[3].get<int>();
    r.score = j[4].get<int>();
    r.moves = j[5].get<int>();
    r.movesLeft = j[6].get<int>();
    r.reshuffles = j[7].get<int>();
    r.cascadeWaves = j[8].get<int>();
    r.invariantFailures = j[9].get<int>();
    return r;
}

}  // namespace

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
            // A level with no measured time gets 0 instead of a division by zero; 300 runs in 12 s
            // give 25.
            l["runsPerSecond"] = s.cpuSeconds > 0 ? Round(s.Runs() / s.cpuSeconds, 0.1) : 0.0;
        }
        // Percentiles of two shards cannot be combined into those of the whole batch, so the raw
        // rows are stored too.
        l["records"] = Json::array();
        for (const RunRecord& r : s.records)
            l["records"].push_back(RecordJson(r));
        j["levels"].push_back(std::move(l));
    }
    return j.dump(1) + "\n";
}

bool ReadReport(const std::string& text, BatchInfo& info, std::vector<LevelStats>& levels,
                std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("tool", "") != "velvet-sim") {
        error = "not a velvet-sim result (JSON written by velvet-sim run --json)";
        return false;
    }
    try {
        info.bot = j.at("bot").get<std::string>();
        // A missing skill reads as -1, a value for which ReportJson leaves the key out, so writing
        // and reading agree.
        info.skill = j.contains("skill") ? j.at("skill").get<double>() : -1;
        info.runs = j.at("runsPerLevel").get<int>();
        info.seed = j.at("seed").get<uint64_t>();
        const std::string shard = j.at("shard").get<std::string>();
        // from_chars, not sscanf: a number too big for an int is refused rather than undefined.
        const size_t slash = shard.find('/');
        if (slash == std::string::npos) throw std::runtime_error("bad shard");
        const char* text = shard.data();
        const char* end = text + shard.size();
        // Each number must end exactly at the slash or at the end of the text: "2/8" gives index 2
        // and count 8, while "2/8x" and "/8" are refused. The range is left to MergeReports, so
        // "9/8" passes here.
        const auto index = std::from_chars(text, text + slash, info.shardIndex);
        const auto count = std::from_chars(text + slash + 1, end, info.shardCount);
        if (index.ec != std::errc() || index.ptr != text + slash || count.ec != std::errc() ||
            count.ptr != end)
            throw std::runtime_error("bad shard");
        if (j.contains("timing")) {
            info.wallSeconds = j["timing"].value("wallSeconds", 0.0);
            info.threads = j["timing"].value("threads", 1);
        }
        levels.clear();
        for (const Json& l : j.at("levels")) {
            LevelStats s;
            s.label = l.at("level").get<std::string>();
            s.level = l.at("number").get<int>();
            s.cpuSeconds = l.value("cpuSeconds", 0.0);
            for (const Json& r : l.at("records")) {
                std::optional<RunRecord> rec = RecordOf(r);
                if (!rec) throw std::runtime_error("bad record");
                s.records.push_back(*rec);
            }
            levels.push_back(std::move(s));
        }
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
    // Levels start empty, in the first shard's order. The loop below adds the first shard's
    // records along with the others, so copying them here would count them twice.
    for (const LevelStats& s : shards.front().second) {
        LevelStats empty;
        empty.label = s.label;
        empty.level = s.level;
        levels.push_back(std::move(empty));
    }
    // Every shard of the split exactly once: a missing one would pass for the whole batch.
    const int count = shards.front().first.shardCount;
    // A count of 0 or less still gets one slot, so the size stays valid; the range check below
    // then refuses the shard, since no index can be 0 or more and also below such a count.
    std::vector<int> seen(static_cast<size_t>(std::max(count, 1)), 0);
    for (const auto& [shardInfo, shardLevels] : shards) {
        if (shardInfo.bot != info.bot || shardInfo.skill != info.skill ||
            shardInfo.seed != info.seed || shardInfo.runs != info.runs) {
            error = "the shards come from different batches (bot, skill, seed or runs differ)";
            return false;
        }
        // This must come before `seen` is indexed, as it keeps shardIndex between 0 and count - 1.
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
        // Shards are taken to run side by side: 10 s on 4 threads and 12 s on 4 threads join to 12
        // s on 8 threads.
        info.wallSeconds = std::max(info.wallSeconds, shardInfo.wallSeconds);
        info.threads += shardInfo.threads;
        // Levels are matched by position, so the same levels in another order are refused.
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
    // Duplicates and indexes out of range are already refused, so a zero here means a shard that
    // was not given: with only shards 0 and 2 of 3, this reports 1/3.
    for (int i = 0; i < count; ++i)
        if (seen[static_cast<size_t>(i)] == 0) {
            error = "shard " + std::to_string(i) + "/" + std::to_string(count) +
                    " is missing: join every shard of the batch";
            return false;
        }
    for (LevelStats& s : levels) {
        s.Sort();
        // Only neighbours are compared, which relies on Sort putting equal run numbers together.
        // This catches shards with different indexes whose runs still overlap.
        for (size_t k = 1; k < s.records.size(); ++k)
            if (s.records[k].run == s.records[k - 1].run) {
                error = "run " + std::to_string(s.records[k].run) + " of level " + s.label +
                        " is in more than one shard";
                return false;
            }
    }
    return true;
}

void PrintTable(std::ostream& out, const BatchInfo& info, const std::vector<LevelStats>& levels) {
    char line[320];
    // The widths in this header and in the row format below must stay equal, or the columns drift
    // apart.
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
                      "%-8s %5d %6.1f %15s %17s %19s %20s %5d %5.2f %5.2f %6d %5d %7.1f\n",
                      s.label.c_str(), s.Runs(), s.WinRate() * 100, interval, leftA, leftB, stars,
                      s.Scores().p50, s.ReshufflesPerRun(), s.CascadeDepth(), s.InvariantFailures(),
                      s.Stuck(), rate);
        out << line;
    }
    // Skipped when no wall time is known, which also keeps the division below from dividing by
    // zero. Unlike the table's last column, this rate covers all threads together: 1200 runs in 8
    // s give 150 per second.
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
