// The LEVELS of the command line: level numbers ("7"), ranges ("1-60") and level files, read
// once into memory so the worker threads only ever read them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/Playthrough.h"

namespace vo::sim {

// The shipped levels folder: `data` when given, else the first of <exe>/data, <exe>/../data,
// <exe>/../../data and ./data that holds a Levels folder. Empty when none does.
std::filesystem::path FindDataFolder(const std::filesystem::path& data,
                                     const std::filesystem::path& exeDir);

// False with one sentence in `error` for an unknown level, a bad range or a file that cannot be
// read.
bool ResolveLevels(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                   std::vector<LevelSource>& out, std::string& error);

}  // namespace vo::sim
