// The command line of velvet-levels: one subcommand per tool ("check", "show"; the board lab
// adds "play"). Streams are parameters so tests can run the whole command in-process.
#pragma once

#include <iosfwd>

namespace vo::tools {

// Exit codes: 0 success, 1 a level (or path) failed, 2 bad usage.
int RunLevelTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vo::tools
