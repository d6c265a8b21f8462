// The lines of a level text as the loader classifies them, with their line numbers in the file.
// The tools use it to point a warning at the line it is about; the loader itself stays the one
// judge of what the text means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vo::tools {

enum class LineKind { Mode, Size, Limit, ColorLimit, Stars, CollectCount, CollectItems, Row };

// The keyword a line starts with, as the level text writes it ("Row" for a square row).
const char* LineKindName(LineKind kind);

struct CellToken {
    std::string text;
    int index = 0;  // 0-based position in its row
};

struct LevelLine {
    LineKind kind = LineKind::Row;
    int number = 0;                // 1-based line in the file, empty lines counted
    int rowIndex = -1;             // for square rows: 0-based count among the square rows
    std::string text;              // without the line feed and a trailing carriage return
    std::vector<CellToken> cells;  // for square rows: the blank-separated tokens
};

class LevelLines {
  public:
    explicit LevelLines(std::string_view text);

    const std::vector<LevelLine>& lines() const { return lines_; }
    // Every line of that kind, in file order.
    std::vector<const LevelLine*> OfKind(LineKind kind) const;
    // The first line of that kind, or null.
    const LevelLine* First(LineKind kind) const;
    // The square row with that 0-based index, or null.
    const LevelLine* Row(int rowIndex) const;
    int rowCount() const { return rowCount_; }
    // True when the text holds nothing but blanks and line breaks.
    bool blank() const { return lines_.empty(); }

  private:
    std::vector<LevelLine> lines_;
    int rowCount_ = 0;
};

}  // namespace vo::tools
