/*
 * Breaks a level text into lines, labels each by its opening keyword and keeps its number in the
 * file. Blank lines are counted but not stored, and a line without a known keyword is taken as a
 * square row and split into cells. The lookups scan the stored lines and hand out pointers into
 * them, so those pointers must not outlive the LevelLines object.
 */
#include "tools/LevelLines.h"

#include <utility>

#include "board/LevelData.h"
#include "platform/Text.h"

namespace vo::tools {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of a short line, which then simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

// The same order of tests as the loader: the first keyword that starts the line wins.
LineKind Classify(std::string_view line) {
    // Some keywords include the blank after them: "SIZE9/9" is therefore a square row, while
    // "MODE0" is still a MODE line.
    if (StartsWith(line, "MODE")) return LineKind::Mode;
    if (StartsWith(line, "SIZE ")) return LineKind::Size;
    if (StartsWith(line, "LIMIT")) return LineKind::Limit;
    if (StartsWith(line, "COLOR LIMIT ")) return LineKind::ColorLimit;
    if (StartsWith(line, "STARS")) return LineKind::Stars;
    if (StartsWith(line, "COLLECT COUNT ")) return LineKind::CollectCount;
    if (StartsWith(line, "COLLECT ITEMS ")) return LineKind::CollectItems;
    return LineKind::Row;
}

// Split at blanks, as the loader splits a square row.
std::vector<CellToken> SplitCells(std::string_view line) {
    std::vector<CellToken> cells;
    for (const std::string_view word : SplitWords(line))
        cells.push_back({std::string(word), static_cast<int>(cells.size())});
    return cells;
}

}  // namespace

const char* LineKindName(LineKind kind) {
    switch (kind) {
        case LineKind::Mode:
            return "MODE";
        case LineKind::Size:
            return "SIZE";
        case LineKind::Limit:
            return "LIMIT";
        case LineKind::ColorLimit:
            return "COLOR LIMIT";
        case LineKind::Stars:
            return "STARS";
        case LineKind::CollectCount:
            return "COLLECT COUNT";
        case LineKind::CollectItems:
            return "COLLECT ITEMS";
        case LineKind::Row:
            return "square row";
    }
    return "?";
}

LevelLines::LevelLines(std::string_view text) {
    // A byte order mark left in place would hide the keyword on the first line.
    text = WithoutByteOrderMark(text);
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        // Counted before the blank test, so "MODE 0", an empty line and "SIZE 9/9" get 1, skipped
        // 2, and 3.
        ++number;
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (Trim(raw).empty()) {
            // Without this exit `pos` would pass the end of the text; the same test after the push
            // serves a last line without a line feed.
            if (end == text.size()) break;
            continue;
        }
        LevelLine line;
        line.kind = Classify(raw);
        line.number = number;
        line.text = std::string(raw);
        if (line.kind == LineKind::Row) {
            // Counts square rows only, so keyword lines between them do not shift the index.
            line.rowIndex = rowCount_++;
            line.cells = SplitCells(raw);
        }
        lines_.push_back(std::move(line));
        if (end == text.size()) break;
    }
}

std::vector<const LevelLine*> LevelLines::OfKind(LineKind kind) const {
    std::vector<const LevelLine*> out;
    for (const LevelLine& l : lines_)
        if (l.kind == kind) out.push_back(&l);
    return out;
}

const LevelLine* LevelLines::First(LineKind kind) const {
    for (const LevelLine& l : lines_)
        if (l.kind == kind) return &l;
    return nullptr;
}

const LevelLine* LevelLines::Row(int rowIndex) const {
    for (const LevelLine& l : lines_)
        if (l.kind == LineKind::Row && l.rowIndex == rowIndex) return &l;
    return nullptr;
}

}  // namespace vo::tools
