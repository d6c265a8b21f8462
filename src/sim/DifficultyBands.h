// The difficulty bands `velvet-sim check` holds the levels to: for each level, the share of runs
// the bot should win, as data/difficulty.json records them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vo::sim {

struct Band {
    std::string level;  // a level number ("7") or a level file's name
    double lo = 0, hi = 1;
};

struct DifficultyBands {
    std::string bot = "greedy";
    std::vector<Band> bands;
};

// Reads a bands file's text. None with a sentence in `error` that names the field at fault
// ("levels[3].level must be a level number or a file name, not true") or, for a file that is no
// bands file at all, says what one holds. `error` does not name the file: the caller does.
std::optional<DifficultyBands> ReadBands(const std::string& text, std::string& error);

}  // namespace vo::sim
