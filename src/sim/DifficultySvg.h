// The difficulty curve as a self-contained SVG picture: per level in the order played, the win
// rate with its 95% interval as a band, the mean moves left on wins on a second scale, and under
// it a strip per level showing how the runs ended: lost, or won with one, two or three stars. A
// level with a band (data/difficulty.json) has the band drawn behind its point.
#pragma once

#include <string>
#include <vector>

#include "sim/Bands.h"
#include "sim/LevelStats.h"

namespace vo::sim {

std::string DifficultySvg(const std::vector<LevelStats>& levels, const std::string& title,
                          const BandSet* bands = nullptr);

}  // namespace vo::sim
