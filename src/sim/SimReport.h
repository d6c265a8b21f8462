// The results of a batch as JSON (the figures of each level and its run records, so shards can
// be joined), as a table for the terminal, and the joining of shard files.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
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

// The JSON of a batch. `timing` false leaves out everything measured in seconds, so two results
// can be compared as text.
std::string ReportJson(const BatchInfo& info, const std::vector<LevelStats>& levels,
                       bool timing = true);
// Reads a report back. None with a sentence in `error` for a file that is not one.
bool ReadReport(const std::string& text, BatchInfo& info, std::vector<LevelStats>& levels,
                std::string& error);
// Joins the shard results of one batch: the same bot, seed, runs per level and levels in the same
// order, and every shard of the split exactly once. False with a sentence in `error` otherwise.
bool MergeReports(const std::vector<std::pair<BatchInfo, std::vector<LevelStats>>>& shards,
                  BatchInfo& info, std::vector<LevelStats>& levels, std::string& error);

void PrintTable(std::ostream& out, const BatchInfo& info, const std::vector<LevelStats>& levels);

}  // namespace vo::sim
