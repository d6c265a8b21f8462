// The results of a batch as JSON (the figures of each level and its run records, so shards can
// be joined), as a table for the terminal, and the joining of shard files.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/LevelStats.h"

namespace vo::sim {

struct BatchInfo {
    std::string bot = "greedy";
    int runs = 0;  // per level
    uint64_t seed = 1;
    int shardIndex = 0, shardCount = 1;
    double wallSeconds = 0;  // timing only
    int threads = 1;
    double skill = -1;  // the player model's skill; below 0 for the other bots, which have none
};

// The most shards a batch is split into and threads a run uses: far past this machine's cores, and
// few enough that joining shards keeps one counter each and their threads add up in an int.
inline constexpr int kMostShards = 4096;
inline constexpr int kMostThreads = 1024;
// The most bytes of one results file (about a quarter of a million runs as run --json writes
// them): reading one holds some fifteen times its size for a moment, under half a GiB.
inline constexpr std::uintmax_t kMostReportBytes = 32u << 20;

// "I/N" with 0 <= I < N <= kMostShards, as --shard takes it and a result stores it.
std::optional<std::pair<int, int>> ReadShard(std::string_view text);

// The JSON of a batch. `timing` false leaves out everything measured in seconds, so two results
// can be compared as text.
std::string ReportJson(const BatchInfo& info, const std::vector<LevelStats>& levels,
                       bool timing = true);
// Reads a report back. None with a sentence in `error` for a file that is not one, naming the
// field that is missing, of the wrong type or out of its bounds.
bool ReadReport(const std::string& text, BatchInfo& info, std::vector<LevelStats>& levels,
                std::string& error);
// Joins the shard results of one batch: the same bot, seed, runs per level and levels in the same
// order, and every shard of the split exactly once. False with a sentence in `error` otherwise.
bool MergeReports(const std::vector<std::pair<BatchInfo, std::vector<LevelStats>>>& shards,
                  BatchInfo& info, std::vector<LevelStats>& levels, std::string& error);

void PrintTable(std::ostream& out, const BatchInfo& info, const std::vector<LevelStats>& levels);

}  // namespace vo::sim
