// The per-level report as a text table for the terminal and as one HTML page that needs nothing
// else (no script, style sheet or picture from elsewhere), so it opens from a mail or a CI
// artefact as it is.
#pragma once

#include <string>
#include <vector>

#include "sim/LevelReport.h"

namespace vo::sim {

std::string ReportText(const std::vector<LevelReport>& levels);

// `curveSvg` is drawn at the top when given (DifficultySvg's picture).
std::string ReportHtml(const std::vector<LevelReport>& levels, const std::string& title,
                       const std::string& curveSvg);

}  // namespace vo::sim
