// `velvet-levels generate`: writes new level files from a seed, proves each with the level
// checker, and tunes each to an aimed win rate with the simulator's tuner.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/Bot.h"
#include "tools/LevelGenerator.h"

namespace vo::tools {

struct GenerateRequest {
    GeneratorSettings settings;
    uint64_t seed = 1;
    int count = 1;
    double target = 0.6;
    bool tune = true;
    int runs = 400;                           // of a full probe of the tuner
    sim::BotKind bot = sim::BotKind::Greedy;  // the one the tuner aims with
    double skill = 0.5;                       // the player model's
    int threads = 0;                          // 0: one per core
    std::string outDir;
    // Folders (or files) of levels a new one must not repeat: no two levels of a batch, nor a
    // new one and one of these, have the same board and goal (as `velvet-levels check` compares
    // them). Empty: none.
    std::vector<std::string> against;
};

// The file name of level `index` (from 1) of a request: "collect-7-2.txt".
std::string GeneratedName(const GenerateRequest& request, int index);

// Exit codes: 0 every level written (and tuned), 1 a file that could not be written, a level
// that failed its check or no new board left to draw, 2 a level the tuner refused. A file that is
// there already is kept as FILE.bak.1, .bak.2, ... before it is replaced.
int RunGenerate(const GenerateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vo::tools
