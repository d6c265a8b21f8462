/*
 * Converts between a live board, a snapshot object and text. Capture reads the level controller
 * and its squares, and ToText writes the result out; on the way back Parse builds a snapshot from
 * text, Fits compares it with the board, and ApplyTo changes the pieces. Pieces are stored row by
 * row in both directions, which is the order At relies on. Fits has to succeed before ApplyTo,
 * because ApplyTo makes no checks of size, ingredients or colours. Parse and Fits explain a
 * refusal through `problem` and leave that string alone on success.
 */
#include "dev/BoardSnapshot.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "dev/PieceEdit.h"
#include "platform/Text.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

// A dump's words part at spaces and tabs; its lines and numbers lose a carriage return too.
constexpr std::string_view kWordBlanks = " \t";

std::string Pair(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// The types whose own object CellCode takes off the count of live blocks; each of them also needs
// a case in its switch, or the obstacle would be lost from the code.
bool IsObstacle(SquareTypes t) {
    return t == SquareTypes::WIREBLOCK || t == SquareTypes::SOLIDBLOCK ||
           t == SquareTypes::UNDESTROYABLE || t == SquareTypes::THRIVING || t == SquareTypes::CRATE;
}

// The level-file code of a square as it stands now: the layers left and the obstacle on it.
std::string CellCode(const Square* s) {
    if (!s || s->type == SquareTypes::NONE) return "00";
    int live = 0;
    // Objects already on their way out are not counted, so the code shows the square as it will be
    // once they are gone.
    for (const Ref<GameObject>& b : s->block)
        live += b && !b->isDestroying() ? 1 : 0;
    // The obstacle's own object is one of the live ones and is no layer. A SOLIDBLOCK square with
    // two live objects therefore has one layer and gives "24". The floor of 0 covers an obstacle
    // with no live object left.
    const bool obstacle = IsObstacle(s->type);
    const int layers = std::max(0, live - (obstacle ? 1 : 0));
    // Two layers and more share the digit '5'. The jam digit can only replace '1', so a square
    // with layers left keeps its layer digit.
    char base = layers == 0 ? '1' : layers == 1 ? '2' : '5';
    if (s->HasJam() && layers == 0) base = kJamDigit;
    char top = '0';
    switch (s->type) {
        case SquareTypes::WIREBLOCK:
            top = '3';
            break;
        case SquareTypes::SOLIDBLOCK:
            top = '4';
            break;
        case SquareTypes::UNDESTROYABLE:
            top = '6';
            break;
        case SquareTypes::THRIVING:
            top = '7';
            break;
        case SquareTypes::CRATE:
            top = '8';  // a reload builds it whole again
            break;
        default:
            // A portal end keeps its digit while no obstacle stands on it.
            if (s->portal != PortalEnd::NONE) top = s->portal == PortalEnd::ENTRY ? '1' : '2';
            break;
    }
    return std::string{base, top};
}

// Columns and rows are given as the board indexes them, from 0, whereas Parse counts item rows
// from 1 in its message.
std::string Where(int col, int row) {
    return "column " + std::to_string(col) + ", row " + std::to_string(row);
}

}  // namespace

BoardSnapshot BoardSnapshot::Capture(const LevelManager& lm) {
    BoardSnapshot snap;
    snap.cols = std::max(0, lm.maxCols);
    snap.rows = std::max(0, lm.maxRows);
    // Only these two targets have goal items to write; for other targets the line reads 0/0.
    const auto goalItems = [&]() -> std::pair<int, int> {
        if (lm.target == Target::COLLECT)
            return {static_cast<int>(lm.collectItems[0]), static_cast<int>(lm.collectItems[1])};
        if (lm.target == Target::INGREDIENT)
            return {static_cast<int>(lm.ingrTarget[0]), static_cast<int>(lm.ingrTarget[1])};
        return {0, 0};
    }();
    snap.levelLines = {
        "MODE " + std::to_string(static_cast<int>(lm.target)),
        "SIZE " + Pair(snap.cols, snap.rows),
        "LIMIT " + Pair(static_cast<int>(lm.limitType), std::max(0, lm.Limit)),
        "COLOR LIMIT " + std::to_string(lm.colorLimit),
        "STARS " + std::to_string(lm.star1) + "/" + std::to_string(lm.star2) + "/" +
            std::to_string(lm.star3),
        "COLLECT COUNT " +
            Pair(std::max(0, lm.ingrCountTarget[0]), std::max(0, lm.ingrCountTarget[1])),
        "COLLECT ITEMS " + Pair(goalItems.first, goalItems.second),
    };
    for (int r = 0; r < snap.rows; ++r) {
        std::string line;
        for (int c = 0; c < snap.cols; ++c)
            line += (c ? " " : "") + CellCode(lm.GetSquare(c, r, false));
        snap.levelLines.push_back(line);
    }
    // Row outside, column inside: At finds a piece at row * cols + col, so swapping the loops
    // would turn the board on its side.
    for (int r = 0; r < snap.rows; ++r)
        for (int c = 0; c < snap.cols; ++c)
            snap.pieces.push_back(Piece::On(lm.GetSquare(c, r, false)));
    return snap;
}

std::string BoardSnapshot::ToText() const {
    std::string out;
    for (const std::string& line : levelLines)
        out += line + "\n";
    out += "ITEMS\n";
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c) {
            std::string t = At(c, r).Text();
            // The last column is not padded, so lines end without blanks: "0", "2h" and "B" become
            // "0  2h B".
            if (c + 1 < cols) t.resize(3, ' ');  // a grid of columns: tokens are 1 or 2 wide
            line += t;
        }
        out += line + "\n";
    }
    return out;
}

// Reads in two phases, header lines until ITEMS and item rows after it. The first bad line ends
// the reading with its number in `problem`; faults of the text as a whole are found after the loop
// and carry no line number.
std::optional<BoardSnapshot> BoardSnapshot::Parse(std::string_view text, std::string& problem) {
    BoardSnapshot snap;
    bool sawSize = false, inItems = false, sawSteps = false;
    int lineNo = 0;
    const auto fail = [&](const std::string& why) {
        problem = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    for (std::string_view raw : SplitLines(text)) {
        const std::string_view line = Trim(raw, kLineBlanks);
        ++lineNo;
        if (!inItems) {
            if (line == "ITEMS") {
                // The item rows are counted by dividing by cols, which is 0 until a SIZE line has
                // been read. The lower bound of 1 on SIZE keeps the divisor above 0 from then on.
                if (!sawSize) return fail("ITEMS comes before any SIZE line");
                inItems = true;
            } else if (line.starts_with("SIZE ")) {
                const PairResult<int> size =
                    ReadPair(line.substr(5), "/", 1, kMaxBoardSide, {kLineBlanks});
                if (!size)
                    return fail("SIZE needs columns/rows of 1 to " + std::to_string(kMaxBoardSide) +
                                ", as in SIZE 9/9");
                snap.cols = size.first;
                snap.rows = size.second;
                sawSize = true;
            } else if (!line.empty()) {
                // Other header lines are kept as they are, without a check of their content.
                snap.levelLines.emplace_back(line);
            }
            continue;
        }
        if (line.empty()) continue;
        const std::vector<std::string_view> words = SplitWords(line, kWordBlanks);
        if (words.front() == "SWAP" || words.front() == "BOOST") {
            sawSteps = true;  // a scenario's steps; the reload only wants the board
            continue;
        }
        if (sawSteps) return fail("an item row after the SWAP and BOOST lines");
        // Each accepted row adds exactly cols pieces, so the division gives the index of the row
        // being read: with 9 columns, 18 pieces mean row 2, the third. The width check below keeps
        // this true.
        const int row = static_cast<int>(snap.pieces.size()) / snap.cols;
        if (row >= snap.rows)
            return fail("item row " + std::to_string(row + 1) + " is beyond the " +
                        std::to_string(snap.rows) + " rows of SIZE");
        if (static_cast<int>(words.size()) != snap.cols)
            return fail("the row has " + std::to_string(words.size()) + " pieces; SIZE says " +
                        std::to_string(snap.cols));
        for (std::string_view w : words) {
            std::string why;
            const std::optional<Piece> piece = ParsePiece(w, &why);
            if (!piece) return fail(why);
            snap.pieces.push_back(*piece);
        }
    }
    // Surplus rows were refused inside the loop, so a count that differs here means too few.
    // Without a SIZE line the division is skipped, as cols would be 0.
    const int got = sawSize ? static_cast<int>(snap.pieces.size()) / snap.cols : 0;
    if (!sawSize)
        problem = "there is no SIZE line";
    else if (!inItems)
        problem = "there is no ITEMS line before the item rows";
    else if (got != snap.rows)
        problem = "there are " + std::to_string(got) + " item rows; SIZE says " +
                  std::to_string(snap.rows);
    else
        return snap;
    return std::nullopt;
}

// Changes nothing on the board and stops at the first mismatch. The size is compared first, so the
// loops below visit the same squares in the snapshot and on the board.
bool BoardSnapshot::Fits(const LevelManager& lm, std::string& problem) const {
    if (cols != lm.maxCols || rows != lm.maxRows) {
        problem = "it is for a board of " + std::to_string(cols) + " x " + std::to_string(rows) +
                  " squares, this level's board is " + std::to_string(lm.maxCols) + " x " +
                  std::to_string(lm.maxRows);
        return false;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const Piece& want = At(c, r);
            const Piece now = Piece::On(lm.GetSquare(c, r, false));
            if (want.slot != now.slot) {
                problem = Where(c, r) + " holds \"" + now.Text() + "\" on the board but \"" +
                          want.Text() + "\" in the file (only the pieces' colours and kinds load)";
                return false;
            }
            if (want.slot != Piece::Slot::Item) continue;
            // An ingredient on either side is enough to demand equality, so a file can neither
            // add, remove nor renumber one.
            const bool ingredient =
                want.kind == ItemsTypes::INGREDIENT || now.kind == ItemsTypes::INGREDIENT;
            if (ingredient && want != now) {
                problem = Where(c, r) + " holds \"" + now.Text() + "\" on the board but \"" +
                          want.Text() + "\" in the file; ingredients stay where they are";
                return false;
            }
            // Colours count from 0: a limit of 5 admits 0 to 4. A bomb has no fruit colour and is
            // exempt.
            if (!ingredient && want.kind != ItemsTypes::BOMB && want.color >= lm.colorLimit) {
                problem = Where(c, r) + ": colour " + std::to_string(want.color) +
                          " is not one of this level's " + std::to_string(lm.colorLimit) +
                          " colours (0 to " + std::to_string(lm.colorLimit - 1) + ")";
                return false;
            }
        }
    }
    return true;
}

void BoardSnapshot::ApplyTo(LevelManager& lm) const {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Piece& want = At(c, r);
            Square* s = lm.GetSquare(c, r, false);
            Item* item = s ? s->item.Get() : nullptr;
            if (!item || want.slot != Piece::Slot::Item) continue;
            // Pieces that already match are left untouched. After a successful Fits this includes
            // every ingredient, so SetPiece is called for fruits and bombs only.
            if (Piece::On(s) != want) SetPiece(*item, want.kind, want.color);
        }
}

}  // namespace vo
