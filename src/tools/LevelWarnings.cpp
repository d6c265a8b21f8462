/*
 * Looks for things in a level that would not play as the text suggests, and adds a finding with a
 * line number for each. The level manager holds the values the loader arrived at and the built
 * squares, while the classified lines tell where in the text they came from; a check can judge a
 * value in the one and find its line in the other. Headers, goal, limits and board are examined in
 * turn, so findings come out by subject and not by line. The level has to be loaded and its board
 * built beforehand.
 */
#include "tools/LevelWarnings.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/Board.h"
#include "board/Square.h"
#include "board/StarSpacing.h"
#include "platform/PrintableText.h"
#include "play/LevelManager.h"

namespace vo::tools {

namespace {

const char* const kSlot[2] = {"first", "second"};

// Made for a single pass. It holds only references, so the level, the lines and the list of
// findings have to outlive it; the first two are read and never changed.
class Warnings {
  public:
    Warnings(const LevelManager& level, const LevelLines& lines, std::vector<Finding>& out)
        : lm_(level), lines_(lines), out_(out) {}

    void Run() {
        Headers();
        Goal();
        LimitAndStars();
        Board();
    }

  private:
    // The middle field of a finding is true for a warning and false for an error.
    void Warn(int line, std::string message) { out_.push_back({line, true, std::move(message)}); }
    void Error(int line, std::string message) { out_.push_back({line, false, std::move(message)}); }
    int LineOf(LineKind kind, int fallback = 1) const {
        const LevelLine* l = lines_.First(kind);
        return l ? l->number : fallback;
    }
    // The last line of a kind: the one whose value the loader kept.
    int LastLineOf(LineKind kind, int fallback) const {
        const auto all = lines_.OfKind(kind);
        return all.empty() ? fallback : all.back()->number;
    }

    void Headers() {
        // Lines whose absence leaves an older value standing. The two collect lines are not among
        // them, as a score or cover-layer goal does without them.
        static constexpr std::array<std::pair<LineKind, const char*>, 5> kNeeded{{
            {LineKind::Mode, "goal"},
            {LineKind::Size, "board size"},
            {LineKind::Limit, "moves or seconds"},
            {LineKind::ColorLimit, "number of colours"},
            {LineKind::Stars, "star thresholds"},
        }};
        for (const auto& [kind, what] : kNeeded)
            if (!lines_.First(kind))
                Warn(1, std::string("no ") + LineKindName(kind) +
                            " line: the level would keep the " + what +
                            " of the level played before it");

        // The loader refuses a second SIZE; a second of any other line silently wins.
        for (LineKind kind : {LineKind::Mode, LineKind::Limit, LineKind::ColorLimit,
                              LineKind::Stars, LineKind::CollectCount, LineKind::CollectItems}) {
            const auto all = lines_.OfKind(kind);
            for (size_t i = 1; i < all.size(); ++i)
                Warn(all[i]->number, std::string(LineKindName(kind)) + " again: it replaces line " +
                                         std::to_string(all[0]->number));
        }

        const LevelLine* mode = lines_.First(LineKind::Mode);
        const LevelLine* items = lines_.First(LineKind::CollectItems);
        // Needs both lines; a missing MODE has had its own warning above.
        if (mode && items && items->number < mode->number)
            Warn(items->number,
                 "COLLECT ITEMS before MODE is ignored by the loader: put MODE first");
    }

    void Goal() {
        const int modeLine = LineOf(LineKind::Mode);
        const int itemsLine =
            LastLineOf(LineKind::CollectItems, LastLineOf(LineKind::CollectCount, modeLine));
        const int countLine = LastLineOf(LineKind::CollectCount, itemsLine);
        const auto& counts = lm_.ingrCountTarget;

        // The checks further down are about slots, which these goals do not use, so the method
        // ends here with or without a warning.
        if (lm_.target != Target::COLLECT && lm_.target != Target::INGREDIENT) {
            if (counts[0] != 0 || counts[1] != 0)
                Warn(countLine,
                     "COLLECT COUNT " + std::to_string(counts[0]) + "/" +
                         std::to_string(counts[1]) +
                         " on a level without a collect or ingredient goal: the goal panel "
                         "would show counts that nothing lowers");
            return;
        }
        const bool collect = lm_.target == Target::COLLECT;
        // Does not return, so a negative count still gets its own warning in the loop.
        if (counts[0] <= 0 && counts[1] <= 0) {
            Warn(countLine,
                 std::string(collect ? "the collect goal has nothing to collect"
                                     : "the ingredient goal has no ingredient to bring down") +
                     " (COLLECT COUNT " + std::to_string(counts[0]) + "/" +
                     std::to_string(counts[1]) + ")");
        }
        // A slot is a count and an item number, where 0 means no item. A slot with 0 for both is
        // unused and passes in silence; a count without an item, or an item without a count, is
        // reported.
        for (int i = 0; i < 2; ++i) {
            const int count = counts[static_cast<size_t>(i)];
            const int what = collect ? static_cast<int>(lm_.collectItems[static_cast<size_t>(i)])
                                     : static_cast<int>(lm_.ingrTarget[static_cast<size_t>(i)]);
            const std::string slot =
                std::string(kSlot[i]) + (collect ? " collect slot" : " ingredient slot");
            if (count < 0) Warn(countLine, slot + " has a negative count " + std::to_string(count));
            if (count > 0 && what == 0)
                Warn(itemsLine, slot + " asks for " + std::to_string(count) +
                                    (collect ? " items of no colour" : " ingredients of no kind") +
                                    ": it can never be met");
            if (count == 0 && what != 0)
                Warn(countLine, slot + " names " + (collect ? "fruit " : "ingredient ") +
                                    std::to_string(what) + " but its count is 0");
            // Only a slot that really asks for an item goes on to the colour test.
            if (count <= 0 || what == 0) continue;
            // Fruit numbers run from 1 to the colour limit: with a limit of 4, fruit 4 passes and
            // fruit 5 is reported. Ingredients are not colours, so the limit is not applied to
            // them.
            if (collect && (what < 0 || what > lm_.colorLimit))
                Warn(itemsLine, slot + " names fruit " + std::to_string(what) +
                                    ", beyond the colour limit " + std::to_string(lm_.colorLimit) +
                                    ": no such item ever appears");
        }
        if (!collect) IngredientExit();
    }

    void IngredientExit() {
        // One real square anywhere in the last row is enough to leave early.
        for (int c = 0; c < lm_.maxCols; ++c)
            if (const Square* s = lm_.GetSquare(c, lm_.maxRows - 1, false); s && !s->IsNone())
                return;
        Warn(LineOf(LineKind::Size),
             "ingredients leave the board through the last row, and it has no square");
    }

    void LimitAndStars() {
        // The loader itself refuses a limit outside what a level can use.
        if (lm_.colorLimit < 2)
            Warn(LineOf(LineKind::ColorLimit),
                 "COLOR LIMIT " + std::to_string(lm_.colorLimit) +
                     " is outside 2..6: with one colour every row is a line and the first board "
                     "never settles");
        const int starsLine = LineOf(LineKind::Stars);
        const std::string stars = std::to_string(lm_.star1) + "/" + std::to_string(lm_.star2) +
                                  "/" + std::to_string(lm_.star3);
        // At most one star warning is given, because each test builds on the one before: spacing
        // is worth measuring only on thresholds that are positive and rising. 100/100/300 stops at
        // the second test, since 100 is not less than 100.
        if (lm_.star1 <= 0 || lm_.star2 <= 0 || lm_.star3 <= 0)
            Warn(starsLine, "star thresholds " + stars + " must all be above 0");
        else if (!(lm_.star1 < lm_.star2 && lm_.star2 < lm_.star3))
            Warn(starsLine, "star thresholds " + stars +
                                " do not rise: each must be higher than the one before");
        else if (!StarsSpread({lm_.star1, lm_.star2, lm_.star3})) {
            const std::array<int, 3> apart = SpreadStars({lm_.star1, lm_.star2, lm_.star3});
            // Adding 0.5 before the cast rounds the percentage; a product of 28.9999 would
            // otherwise show as 28.
            Warn(starsLine, "star thresholds " + stars + " lie closer than " +
                                std::to_string(static_cast<int>(kLeastStarGap * 100 + 0.5)) +
                                "% of the score bar apart, and their markers touch on a small "
                                "screen: try " +
                                std::to_string(apart[0]) + "/" + std::to_string(apart[1]) + "/" +
                                std::to_string(apart[2]));
        }
    }

    void Board() {
        const int sizeLine = LineOf(LineKind::Size);
        const std::string size = std::to_string(lm_.maxCols) + " x " + std::to_string(lm_.maxRows);
        if (lm_.maxCols > kMaxScreenCols || lm_.maxRows > kMaxScreenRows)
            Warn(sizeLine, "a board of " + size + " is bigger than the screen can show (at most " +
                               std::to_string(kMaxScreenCols) + " columns and " +
                               std::to_string(kMaxScreenRows) + " rows)");
        Rows();
        Portals();
        // Counted on the built board: a square's stack is its layers, then at most one obstacle.
        int playable = 0, layers = 0, buried = 0, jam = 0;
        for (int r = 0; r < lm_.maxRows; ++r)
            for (int c = 0; c < lm_.maxCols; ++c) {
                const Square* s = lm_.GetSquare(c, r, false);
                if (!s || s->IsNone()) continue;
                const int stack = static_cast<int>(s->block.size());
                // On a cover-layer square the whole stack is layers; on any other the top entry is
                // not one. A crate with a stack of 3 has 2 layers below it, and max turns an empty
                // stack into 0 instead of -1.
                const int here = s->type == SquareTypes::BLOCK ? stack : std::max(0, stack - 1);
                layers += here;
                // Counted in layers and not in squares, to match the total it is set against in
                // the message.
                if (s->type == SquareTypes::UNDESTROYABLE) buried += here;
                if (s->CanGoInto()) ++playable;
                if (s->HasJam()) ++jam;
            }
        Jam(jam);
        if (playable == 0) Warn(sizeLine, "the board has no square an item can rest on");
        if (lm_.target == Target::BLOCKS) {
            // Jam alone is enough to give this goal something to clear, so both counts have to be
            // 0 for the first warning.
            if (layers == 0 && jam == 0)
                Warn(LineOf(LineKind::Mode), "a cover-layer goal on a board without cover layers");
            else if (buried > 0)
                Warn(LineOf(LineKind::Mode),
                     std::to_string(buried) + " of the " + std::to_string(layers) +
                         " cover layers lie under undestroyable blocks: the goal "
                         "can never be met");
        } else if ((lm_.target == Target::COLLECT || lm_.target == Target::INGREDIENT) &&
                   layers > 0) {
            Warn(LineOf(LineKind::Mode),
                 "cover layers on a collect or ingredient level: the goal panel "
                 "shows the layers instead, and each cleared layer counts for "
                 "the first slot");
        }
    }

    // Jam is a cover goal: elsewhere it spreads and is cleared for points but counts for nothing.
    // Under a stone no fruit ever reaches it, so no move can clear it.
    void Jam(int jam) {
        // One warning for the whole board, placed on the MODE line because the goal is what does
        // not fit.
        if (jam > 0 && lm_.target != Target::BLOCKS)
            Warn(LineOf(LineKind::Mode),
                 std::to_string(jam) + (jam == 1 ? " jam square" : " jam squares") +
                     " on a level without the cover-layer goal (MODE 3): it spreads and "
                     "scores but is no part of the goal");
        // Goes back to the text and not to the built squares, since a token knows its line and its
        // place in the row. Places are stored from 0 and reported from 1. The length is tested
        // before the second character is read.
        for (const LevelLine& l : lines_.lines()) {
            if (l.kind != LineKind::Row) continue;
            for (const CellToken& t : l.cells)
                if (t.text.size() >= 2 && t.text[0] == kJamDigit && t.text[1] == '6')
                    Error(l.number, "cell " + std::to_string(t.index + 1) +
                                        " (36): jam under an undestroyable block lies where no "
                                        "fruit can ever be, so nothing can clear it");
        }
    }

    void Fail(int line, std::string message) { out_.push_back({line, false, std::move(message)}); }
    // The file line of a board row, or the SIZE line for a row the file leaves out.
    int RowLine(int row) const {
        // Board rows and written square rows run in step, so row 2 belongs to the third square
        // row. On a board of 9 rows with only 5 written, row 7 has no line of its own and the SIZE
        // line that asked for it is named.
        const auto rows = lines_.OfKind(LineKind::Row);
        return row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)]->number
                                                   : LineOf(LineKind::Size);
    }
    // Column first, then row, as the show command prints portal squares.
    static std::string Cell(const Square& s) {
        return "(" + std::to_string(s.col) + ", " + std::to_string(s.row) + ")";
    }

    // Portal pairs work only as the file's reading order pairs them, an entry at the foot of its
    // column and an exit at the head of its own, and a chain of them must end somewhere.
    void Portals() {
        // Both lists have to be filled row by row and left to right, because entries and exits are
        // matched by their position in them.
        std::vector<const Square*> entries, exits;
        for (int r = 0; r < lm_.maxRows; ++r)
            for (int c = 0; c < lm_.maxCols; ++c)
                if (const Square* s = lm_.GetSquare(c, r, false); s && !s->IsNone()) {
                    if (s->portal == PortalEnd::ENTRY) entries.push_back(s);
                    if (s->portal == PortalEnd::EXIT) exits.push_back(s);
                }
        if (entries.empty() && exits.empty()) return;
        const vo::Board& board = lm_.board;
        // The last square of the longer list is certain to lack a partner: with 3 entries and 2
        // exits it is the third entry. The checks below still run on the squares there are.
        if (entries.size() != exits.size())
            Fail(RowLine((entries.size() > exits.size() ? entries : exits).back()->row),
                 std::to_string(entries.size()) + " portal entries for " +
                     std::to_string(exits.size()) +
                     " exits: the k-th entry in reading order leads to the k-th exit, so each "
                     "needs one");
        // Squares are compared by address: the foot of the column has to be this very square.
        for (const Square* s : entries)
            if (board.BottomOfColumn(s->col) != s)
                Fail(RowLine(s->row), "portal entry at " + Cell(*s) +
                                          " has squares below it: an entry must be the lowest "
                                          "square of its column");
        for (const Square* s : exits) {
            // The second case is reached only by an exit that is properly at the head of its
            // column, so it is a warning and not an error.
            if (board.TopOfColumn(s->col) != s)
                Fail(RowLine(s->row), "portal exit at " + Cell(*s) +
                                          " has squares above it: an exit must be the highest "
                                          "square of its column");
            else if (board.BottomOfColumn(s->col) == s)
                Warn(RowLine(s->row), "portal exit at " + Cell(*s) +
                                          " is the only square of its column: the portal feeds "
                                          "a single square");
        }
        // Follow each pair's chain as the file pairs them: exit column's foot, its entry, ...
        const size_t pairs = std::min(entries.size(), exits.size());
        // Gives the number of the pair this square is the entry of, or -1, which ends a chain. An
        // entry left over without an exit also gives -1, so the walk never reads past the exits.
        const auto pairOf = [&](const Square* entry) -> int {
            for (size_t k = 0; k < pairs; ++k)
                if (entries[k] == entry) return static_cast<int>(k);
            return -1;
        };
        // From a pair's exit the walk drops to the foot of that column and, if a paired entry sits
        // there, goes on with its pair. Say pair 0 leads from column 0 to column 1, and pair 1
        // from column 1 to column 0: starting at 0 the walk reaches 1, then 0 again, which is a
        // loop. Each pair on a loop gets its own error.
        for (size_t k = 0; k < pairs; ++k) {
            int at = static_cast<int>(k);
            bool loops = false;
            // The step limit is for a walk that runs into a loop k is not part of: it would
            // neither return to k nor reach -1. The pairs on that loop are found when their own
            // turn comes.
            for (size_t step = 0; step <= pairs && at >= 0 && !loops; ++step) {
                at = pairOf(board.BottomOfColumn(exits[static_cast<size_t>(at)]->col));
                loops = at == static_cast<int>(k);
            }
            if (loops)
                Fail(RowLine(entries[k]->row),
                     "portal entry at " + Cell(*entries[k]) +
                         " starts a chain of portals that leads back to itself: its items "
                         "would go round for ever");
        }
    }

    // Rows the file leaves short, and cell codes that are not what they seem. (The loader itself
    // refuses rows before SIZE and rows longer than the board is wide.)
    void Rows() {
        // Kept as the place to report the rows that are missing after it.
        const LevelLine* lastRow = nullptr;
        for (const LevelLine& l : lines_.lines()) {
            if (l.kind != LineKind::Row) continue;
            lastRow = &l;
            const int n = static_cast<int>(l.cells.size());
            if (n < lm_.maxCols)
                Warn(l.number, "square row of " + std::to_string(n) + " cells for " +
                                   std::to_string(lm_.maxCols) +
                                   " columns: the rest of the row is plain squares");
            for (const CellToken& t : l.cells)
                Token(l.number, t);
        }
        // With 7 rows written for a board of 9, the warning goes on the seventh. A text without
        // square rows has no line to point at and gets none here.
        if (lastRow && lines_.rowCount() < lm_.maxRows)
            Warn(lastRow->number, std::to_string(lines_.rowCount()) +
                                      " square rows for a board of " + std::to_string(lm_.maxRows) +
                                      " rows: the rows below are plain squares");
    }

    void Token(int line, const CellToken& t) {
        if (t.text.size() < 2) return;  // the loader refuses those
        const std::string where =
            "cell " + std::to_string(t.index + 1) + " (" + t.text.substr(0, 2) + ")";
        const char block = t.text[0], obstacle = t.text[1];
        // A long token is still judged by its first two characters afterwards, so one cell can
        // bring several findings.
        if (t.text.size() > 2)
            Warn(line, "cell " + std::to_string(t.index + 1) + " \"" + Excerpt(t.text) +
                           "\": only the first two characters count");
        // The first character says what the square is, the second what it carries. They are tested
        // separately, so 49 is reported twice.
        const bool jam = block == kJamDigit, crate = obstacle == '8';
        const bool belt = block >= '6' && block <= '9';  // 6 right, 7 down, 8 left, 9 up
        if (block != '0' && block != '1' && block != '2' && block != '5' && !jam && !belt)
            Warn(line, where + ": " + block +
                           " is no square kind (0 hole, 1 plain, 2 one layer, 5 two "
                           "layers, 3 jam, 6-9 belts); it is built as a plain square");
        // The order of the two cases decides what a hole is told: 03 is reported as a hole with an
        // obstacle, 09 only for its unknown obstacle.
        if (obstacle != '0' && obstacle != '1' && obstacle != '2' && obstacle != '3' &&
            obstacle != '4' && obstacle != '6' && obstacle != '7' && !crate)
            Warn(line, where + ": " + obstacle +
                           " is no obstacle (0 none, 1 portal entry, 2 portal exit, 3 cage, 4 "
                           "solid, 6 undestroyable, 7 thriving, 8 crate); none is placed");
        else if (block == '0' && obstacle != '0')
            Warn(line, where + ": a hole carries no obstacle; it is ignored");
    }

    const LevelManager& lm_;
    const LevelLines& lines_;
    std::vector<Finding>& out_;
};

}  // namespace

// Findings already in out stay where they are and the new ones follow them, so a caller can gather
// several sources in one list.
void AddLevelWarnings(const LevelManager& level, const LevelLines& lines,
                      std::vector<Finding>& out) {
    Warnings(level, lines, out).Run();
}

}  // namespace vo::tools
