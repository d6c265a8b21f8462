// `velvet-levels check`: loads level files with the game's own loader and reports, compiler
// style, the error that stopped a load ("FILE:LINE: message") and whatever makes a loaded level
// unplayable or surprising ("FILE:LINE: warning: message").
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vo::tools {

struct Finding {
    int line = 0;  // 1-based line of the file; 0 when the finding is about the file as a whole
    bool warning = false;
    std::string message;
};

struct CheckResult {
    bool loaded = false;  // the loader read the whole text
    std::vector<Finding> findings;
    // The goal and the size with where the holes are (`outline`), or with every cell's code
    // (`board`), each as one text. Two levels of one board and goal play alike, so a folder
    // check points out the second; a new level should not even share its outline and goal.
    std::string outline, board;
};

// Everything the checker has to say about one level text.
[[nodiscard]] CheckResult CheckLevelText(std::string_view text);

// "FILE:LINE: message" or "FILE:LINE: warning: message", with any control character of the
// file's own text shown as an escape so a broken file cannot drive the terminal.
std::string FormatFinding(const std::string& file, const Finding& f);

// How many findings of one kind a file's report shows before it counts the rest.
inline constexpr size_t kShownAlike = 3;

// The whole command: every file of `paths` (files or folders). Findings and a summary go to
// `out`. Returns 0 when every file loaded without an error, 1 otherwise. A file with the same board
// and goal as one before it is warned about.
int RunCheck(const std::vector<std::string>& paths, std::ostream& out);

}  // namespace vo::tools
