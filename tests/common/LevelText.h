// The one way tests write a level file: header lines, then the square rows (level-file codes, one
// line per row, blank between cells); SIZE is counted from the rows.
//
//   LevelText("10 10 10\n"
//             "10 00 14", "MODE 0\nCOLOR LIMIT 4\n");
//   LevelText(PlainSquares(6, 6), kSmallLevelHeader);
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace vo::test {

using Rows = std::vector<std::string>;

// The words of a line, split at blanks.
inline std::vector<std::string> Tokens(const std::string& line) {
    const std::vector<std::string_view> words = SplitWords(line);
    return {words.begin(), words.end()};
}

inline constexpr std::string_view kDefaultHeader =
    "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n";

// `cols` x `rows` plain squares ("10").
inline std::string PlainSquares(int cols, int rows) {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            out += c ? " 10" : "10";
        out += "\n";
    }
    return out;
}

// A level text whose SIZE is taken from the square rows, after the given header lines.
inline std::string LevelText(std::string_view rows, std::string_view header = kDefaultHeader) {
    int cols = 0, count = 0;
    std::string body;
    size_t start = 0;
    while (start < rows.size()) {
        size_t end = rows.find('\n', start);
        if (end == std::string_view::npos) end = rows.size();
        const std::string_view line = rows.substr(start, end - start);
        start = end + 1;
        int cells = 0;
        bool inToken = false;
        for (char ch : line) {
            const bool blank = ch == ' ' || ch == '\t';
            if (!blank && !inToken) ++cells;
            inToken = !blank;
        }
        if (cells == 0) continue;
        cols = std::max(cols, cells);
        ++count;
        body.append(line).push_back('\n');
    }
    std::string text(header);
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    return text + "SIZE " + std::to_string(cols) + "/" + std::to_string(count) + "\n" + body;
}

// The square rows for a board of items: `squares` row by row where given, plain squares for the
// rest, as wide as the first item row.
inline std::string SquaresFor(const Rows& items, const Rows& squares) {
    const int cols = items.empty() ? 0 : static_cast<int>(Tokens(items[0]).size());
    std::string out;
    for (size_t r = 0; r < items.size(); ++r)
        out += r < squares.size() ? squares[r] + "\n" : PlainSquares(cols, 1);
    return out;
}

// The level text with its header line that starts with `key` (e.g. "STARS ") replaced by
// `line`; unchanged when it has none.
inline std::string WithHeaderLine(std::string text, std::string_view key, std::string_view line) {
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        if (std::string_view(text).substr(at, end - at).starts_with(key))
            return text.replace(at, end - at, line);
        at = end + 1;
    }
    return text;
}

}  // namespace vo::test
