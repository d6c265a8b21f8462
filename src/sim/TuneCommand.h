// `velvet-sim tune`: tunes each level, prints what it measured before and after, and writes the
// tuned file to a folder or over the old one, which is kept beside it as FILE.bak.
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

// Exit codes: 0 every level tuned and written, 1 a file that could not be written, 2 a level that
// cannot be tuned (one line on `err` for it; the other levels are still tuned).
// The goal as a designer names it: "score", "collect", "ingredients" or "layers".
const char* GoalName(Target t);

int RunTune(const std::vector<LevelSource>& levels, const RunSettings& batch,
            const TuneOptions& options, const std::filesystem::path& dataDir,
            const std::string& outDir, std::ostream& out, std::ostream& err);

}  // namespace vo::sim
