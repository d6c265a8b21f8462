// The difficulty bands of data/difficulty.json: for each level the range its win rate must stay
// in and, where the level was tuned to one, the aim. `velvet-sim check` measures against the
// ranges, `velvet-sim tune --bands` tunes to the aims, and the curve draws the ranges.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vo::sim {

struct Band {
    std::string level;  // "7" or a file path, as a level is named on the command line
    double lo = 0, hi = 1;
    std::optional<double> target;  // the aimed win rate, when the file gives one
};

struct BandSet {
    std::string bot = "greedy";
    double skill = 0.5;  // the player model's, when the bands are its
    std::vector<Band> bands;
    const Band* Find(const std::string& level) const;
};

// Reads a bands file's text. None with a sentence in `error` that names the field at fault
// ("levels[3].level must be a level number or a file name, not true") or, for a file that is no
// bands file at all, says what one holds. `error` does not name the file: the caller does.
std::optional<BandSet> ReadBands(const std::string& text, std::string& error);

}  // namespace vo::sim
