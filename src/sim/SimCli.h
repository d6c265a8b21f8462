// The command line of velvet-sim: "run", "merge" and "check". Streams are parameters so tests can
// run the whole command in-process.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace vo::sim {

// Exit codes: 0 success, 1 a check outside its bands (or a file that could not be written),
// 2 bad usage, with one line on `err`.
int RunSimTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const std::filesystem::path& exeDir = {});

}  // namespace vo::sim
