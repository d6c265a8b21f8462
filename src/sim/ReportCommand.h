// `velvet-sim report`: the per-level report of a batch, as a text table on the terminal (and in
// a file when asked) and as an HTML page.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "sim/Bands.h"
#include "sim/SimReport.h"

namespace vo::sim {

struct ReportOutputs {
    std::string html, text;  // files to write; empty: none
};

// Reads each level's file (a number from `dataDir`'s Levels, anything else as a path) for its
// limit and stars, builds the reports and writes them. 0 when everything was written, 1 when a
// file could not be.
int WriteLevelReports(const BatchInfo& info, const std::vector<LevelStats>& stats,
                      const std::filesystem::path& dataDir, const std::optional<BandSet>& bands,
                      const ReportOutputs& outputs, std::ostream& out, std::ostream& err);

}  // namespace vo::sim
