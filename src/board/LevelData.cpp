// Reading a level file: keyword lines for the goal, limit, colours, stars and targets, and square
// rows of two-digit cell codes. A broken file stops at the faulty line and says why.
#include "board/LevelData.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "board/Belts.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"

namespace vo {

namespace {

// The keywords the goal and its limit are read from; the rest of the line gives their numbers.
constexpr std::string_view kModeWord = "MODE";
constexpr std::string_view kLimitWord = "LIMIT";

// A piece of the file in a message: a cell of a hundred megabytes is quoted by its beginning.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    out.append(Excerpt(s)).append("\"");
    return out;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A text saved as UTF-16 starts with its byte-order mark, or has a NUL byte beside every letter.
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0' || text[1] == '\0');
}

// One pass over a level text. Every Fail() stops the load: the fields already set keep their
// new values, as a half-read file leaves them.
class LevelParser {
  public:
    explicit LevelParser(LevelData& lm) : lm_(lm) {}

    bool Run(std::string_view text) {
        if (LooksLikeUtf16(text)) {
            lineNo_ = 1;
            return Fail("UTF-16 is not supported, save as UTF-8");
        }
        for (std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
            ++lineNo_;
            // A line of blanks (or a lone carriage return) is as empty as an empty one.
            if (!Trim(line).empty() && !Line(line)) return false;
        }
        return BeltTrackRuns();
    }

  private:
    bool Fail(std::string message) {
        lm_.loadError = std::move(message);
        lm_.loadErrorLine = lineNo_;
        return false;
    }

    std::optional<int> Int(std::string_view piece, std::string_view what) {
        const NumberResult<int> v = ReadLevelNumber(piece);
        if (v) return v.value;
        const bool tooLarge =
            v.problem == NumberProblem::TooLarge || v.problem == NumberProblem::TooSmall;
        Fail(std::string(what) + ": " + Quoted(Trim(piece)) +
             (tooLarge ? " is too large" : " is not a whole number"));
        return std::nullopt;
    }

    // The values of a keyword line: the keyword removed wherever it occurs, the rest split at "/".
    std::optional<std::vector<int>> Values(std::string_view line, std::string_view keyword) {
        const std::string rest = RemoveAll(line, keyword);
        std::vector<int> out;
        std::string_view r = Trim(rest);
        while (!r.empty()) {
            const size_t slash = r.find('/');
            const std::string_view piece = r.substr(0, slash);
            if (!piece.empty()) {
                auto v = Int(piece, keyword);
                if (!v) return std::nullopt;
                out.push_back(*v);
            }
            if (slash == std::string_view::npos) break;
            r.remove_prefix(slash + 1);
        }
        return out;
    }

    // MODE and COLOR LIMIT take the whole remainder as one number.
    std::optional<int> Single(std::string_view line, std::string_view keyword) {
        const std::string rest = RemoveAll(line, keyword);
        if (Trim(rest).empty()) {
            Fail(std::string(keyword) + " needs a number");
            return std::nullopt;
        }
        return Int(rest, keyword);
    }

    std::optional<std::vector<int>> AtLeast(std::string_view line, std::string_view keyword,
                                            size_t n, std::string_view form) {
        auto v = Values(line, keyword);
        if (v && v->size() < n) {
            Fail(std::string(keyword) + " needs " + std::string(form));
            return std::nullopt;
        }
        return v;
    }

    std::optional<std::vector<int>> AtMostTwo(std::string_view line, std::string_view keyword) {
        auto v = Values(line, keyword);
        if (v && v->size() > 2) {
            Fail(std::string(keyword) + " has " + std::to_string(v->size()) +
                 " values; it takes at most two");
            return std::nullopt;
        }
        return v;
    }

    bool Line(std::string_view line) {
        if (line.starts_with(kModeWord)) return OnMode(line);
        if (line.starts_with("SIZE ")) return OnSize(line);
        if (line.starts_with(kLimitWord)) {
            lm_.limitLine = lineNo_;
            return OnLimit(line);
        }
        if (line.starts_with("COLOR LIMIT ")) return OnColorLimit(line);
        if (line.starts_with("STARS")) {
            lm_.starsLine = lineNo_;
            return OnStars(line);
        }
        if (line.starts_with("COLLECT COUNT ")) return OnCollectCount(line);
        if (line.starts_with("COLLECT ITEMS ")) return OnCollectItems(line);
        return OnSquareRow(line);
    }

    bool OnMode(std::string_view line) {
        auto v = Single(line, kModeWord);
        if (!v) return false;
        if (*v < 0 || *v > 3) return Fail("MODE " + std::to_string(*v) + " is not a goal (0 to 3)");
        lm_.target = static_cast<Target>(*v);
        return true;
    }

    bool OnSize(std::string_view line) {
        auto v = AtLeast(line, "SIZE", 2, "columns/rows");
        if (!v) return false;
        const int cols = (*v)[0], rows = (*v)[1];
        if (cols < 1 || cols > kMaxBoardSide || rows < 1 || rows > kMaxBoardSide)
            return Fail("SIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                        " is outside 1 to " + std::to_string(kMaxBoardSide) + " a side");
        // A second size would throw away the cells read so far while the rows count on.
        if (sawSize_) return Fail("a second SIZE line");
        sawSize_ = true;
        lm_.maxCols = cols;
        lm_.maxRows = rows;
        lm_.sized = true;
        lm_.levelSquaresFile.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows),
                                    SquareBlocks{});
        return true;
    }

    bool OnLimit(std::string_view line) {
        auto v = AtLeast(line, kLimitWord, 2, "kind/amount (0 moves, 1 seconds)");
        if (!v) return false;
        if ((*v)[0] != 0 && (*v)[0] != 1)
            return Fail("LIMIT kind " + std::to_string((*v)[0]) +
                        " is neither 0 (moves) nor 1 (seconds)");
        const bool seconds = (*v)[0] == 1;
        const int most = seconds ? kMostSeconds : kMostMoves;
        if ((*v)[1] < 1 || (*v)[1] > most)
            return Fail("LIMIT " + std::to_string((*v)[1]) + (seconds ? " seconds" : " moves") +
                        " is outside 1 to " + std::to_string(most));
        lm_.limitType = static_cast<LIMIT>((*v)[0]);
        lm_.Limit = (*v)[1];
        return true;
    }

    bool OnColorLimit(std::string_view line) {
        auto v = Single(line, "COLOR LIMIT");
        if (!v) return false;
        if (*v < 1 || *v > kItemColorCount)
            return Fail("COLOR LIMIT " + std::to_string(*v) + " is outside 1 to " +
                        std::to_string(kItemColorCount));
        lm_.colorLimit = *v;
        return true;
    }

    bool OnStars(std::string_view line) {
        auto v = AtLeast(line, "STARS", 3, "three scores, one/two/three");
        if (!v) return false;
        for (size_t j = 0; j < 3; ++j)
            if ((*v)[j] < 0 || (*v)[j] > kMostStarScore)
                return Fail("STARS " + std::to_string((*v)[j]) + " is outside 0 to " +
                            std::to_string(kMostStarScore));
        lm_.star1 = (*v)[0];
        lm_.star2 = (*v)[1];
        lm_.star3 = (*v)[2];
        return true;
    }

    bool OnCollectCount(std::string_view line) {
        auto v = AtMostTwo(line, "COLLECT COUNT");
        if (!v) return false;
        for (size_t j = 0; j < v->size(); ++j) {
            if ((*v)[j] < 0 || (*v)[j] > kMostCollect)
                return Fail("COLLECT COUNT " + std::to_string((*v)[j]) + " is outside 0 to " +
                            std::to_string(kMostCollect));
            lm_.ingrCountTarget[j] = (*v)[j];
        }
        return true;
    }

    bool OnCollectItems(std::string_view line) {
        auto v = AtMostTwo(line, "COLLECT ITEMS");
        if (!v) return false;
        // The goal read so far decides what the values mean; other goals ignore the line.
        const bool collect = lm_.target == Target::COLLECT;
        const bool ingredient = lm_.target == Target::INGREDIENT;
        const int top = collect ? static_cast<int>(CollectItems::Item6)
                                : static_cast<int>(Ingredients::Ingredient2);
        for (size_t j = 0; j < v->size(); ++j) {
            const int x = (*v)[j];
            if ((collect || ingredient) && (x < 0 || x > top))
                return Fail("COLLECT ITEMS " + std::to_string(x) + " is outside 0 to " +
                            std::to_string(top));
            if (collect) lm_.collectItems[j] = static_cast<CollectItems>(x);
            if (ingredient) lm_.ingrTarget[j] = static_cast<Ingredients>(x);
        }
        return true;
    }

    bool OnSquareRow(std::string_view line) {
        if (line.starts_with("SIZE")) return Fail("SIZE needs a blank before columns/rows");
        const int r = row_++;
        if (!sawSize_) return Fail("square row before the SIZE line");
        if (r >= lm_.maxRows)
            return Fail("square row " + std::to_string(r + 1) + " is beyond the " +
                        std::to_string(lm_.maxRows) + " rows of SIZE");
        int j = 0;
        for (const std::string_view token : SplitWords(line)) {
            // Cells past the row's width would spill into the next row.
            if (j >= lm_.maxCols)
                return Fail("square row " + std::to_string(r + 1) + " has more than the " +
                            std::to_string(lm_.maxCols) + " cells of SIZE");
            if (token.size() < 2) return Fail("cell " + Quoted(token) + " needs two digits");
            for (int k = 0; k < 2; ++k)
                if (token[static_cast<size_t>(k)] < '0' || token[static_cast<size_t>(k)] > '9')
                    return Fail("cell " + Quoted(token) + " is not two digits");
            SquareBlocks& cell = lm_.levelSquaresFile[static_cast<size_t>(r * lm_.maxCols + j)];
            cell.block = static_cast<SquareTypes>(token[0] - '0');
            // Jam is a cover of its own kind: the digit 3 stands for it, not for a cage.
            if (token[0] == kJamDigit) cell.block = SquareTypes::JAM;
            cell.obstacle = static_cast<SquareTypes>(token[1] - '0');
            // A portal end stands in the obstacle's place but is no obstacle.
            if (token[1] == '1' || token[1] == '2') {
                cell.portal = token[1] == '1' ? PortalEnd::ENTRY : PortalEnd::EXIT;
                cell.obstacle = SquareTypes::NONE;
            }
            // A belt lies on a plain square; its first digit says which way it runs.
            cell.belt = BeltFromDigit(token[0] - '0');
            if (cell.belt != BeltDir::None) cell.block = SquareTypes::EMPTY;
            ++j;
        }
        rowLines_.resize(static_cast<size_t>(r) + 1);
        rowLines_[static_cast<size_t>(r)] = lineNo_;
        return true;
    }

    // A belt track that does not close into loops would push items off it or two onto one
    // square: the level cannot be played, so it is refused at the row of the first broken belt.
    bool BeltTrackRuns() {
        if (!sawSize_) return true;
        const std::vector<BeltFault> faults =
            FindBeltFaults(lm_.levelSquaresFile, lm_.maxCols, lm_.maxRows);
        if (faults.empty()) return true;
        const size_t r = static_cast<size_t>(faults.front().row);
        lineNo_ = r < rowLines_.size() ? rowLines_[r] : lineNo_;
        return Fail(faults.front().message);
    }

    LevelData& lm_;
    int lineNo_ = 0;
    int row_ = 0;
    bool sawSize_ = false;
    std::vector<int> rowLines_;  // the line of each square row read
};

}  // namespace

NumberResult<int> ReadLevelNumber(std::string_view piece) {
    return ReadNumber(piece, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                      NumberForm{kBlanks, true, true});
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // Some editors start a UTF-8 file with it; it is no part of the first line.
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    return text;
}

LevelGoal ReadLevelGoal(std::string_view text) {
    LevelGoal goal;
    for (std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
        if (line.starts_with(kModeWord)) {
            if (const auto v = ReadLevelNumber(RemoveAll(line, kModeWord))) goal.target = v.value;
        } else if (line.starts_with(kLimitWord)) {
            const std::string rest(Trim(RemoveAll(line, kLimitWord)));
            if (const auto v = ReadLevelNumber(std::string_view(rest).substr(0, rest.find('/'))))
                goal.limitKind = v.value;
        }
    }
    return goal;
}

bool ReadLevelData(std::string_view text, LevelData& data) {
    data.loadError.clear();
    data.loadErrorLine = 0;
    data.sized = false;
    data.limitLine = data.starsLine = 0;
    LevelParser parser(data);
    return parser.Run(text);
}

}  // namespace vo
