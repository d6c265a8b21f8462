// `velvet-sim tune`: tunes each level, prints what it measured before and after, and writes the
// tuned file to a folder or over the old one. Every version a write replaces is kept beside it
// as FILE.bak.1, FILE.bak.2, ..., and a file edited while the tune ran is left alone.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "sim/Playthrough.h"
#include "sim/SimRunner.h"
#include "sim/Tune.h"

namespace vo::sim {

// "A/B": the shares of the won runs that reach the second and the third star, each above 0 and
// below 1, the second larger than the third ("0.5/0.167" is the median and the best sixth).
// None for anything else.
std::optional<std::pair<double, double>> ParseStarShares(const std::string& text);

// The goal as a designer names it: "score", "collect", "ingredients" or "layers".
const char* GoalName(Target t);

// Exit codes: 0 every level tuned and written, 1 a file that could not be written (or was edited
// while it was tuned), 2 a level that cannot be tuned (one line on `err` for it; the other levels
// are still tuned).
// `targets`, when not empty, holds each level's own aim in place of options.target. Several
// levels are tuned side by side, the batch's threads shared among them; what each prints comes
// out whole and in the order of `levels`, and the results are the same on any number of threads.
// `keepVersions` false writes without backups (the generator tuning the files it just wrote).
int RunTune(const std::vector<LevelSource>& levels, const RunSettings& batch,
            const TuneOptions& options, const std::filesystem::path& dataDir,
            const std::string& outDir, std::ostream& out, std::ostream& err,
            const std::vector<double>& targets = {}, bool keepVersions = true);

}  // namespace vo::sim
