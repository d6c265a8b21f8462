/*
 * Checks that the belts on a board form closed loops and finds which cell feeds a given belt. One
 * table ties each direction to its step, name and arrow, and the small lookups read from it, so
 * movement and fault messages can't disagree about a direction. The fault search follows each belt
 * one step forward and counts arrivals per cell, while the feeder search looks back from a cell to
 * its four neighbours. Cells are stored row by row, so index r * cols + c is column c of row r.
 */
#include "board/Belts.h"

namespace vo {

namespace {

struct BeltLook {
    BeltDir dir;
    BeltStep step;
    const char* name;
    char arrow;
};

// Rows grow downwards, so Down is +1 in drow and Up is -1.
constexpr BeltLook kBelts[] = {{BeltDir::Right, {1, 0}, "right", '>'},
                               {BeltDir::Down, {0, 1}, "down", 'v'},
                               {BeltDir::Left, {-1, 0}, "left", '<'},
                               {BeltDir::Up, {0, -1}, "up", '^'}};
constexpr BeltLook kNoBelt{BeltDir::None, {0, 0}, "none", ' '};

// A direction missing from the table gets the kNoBelt entry, with a zero step, so callers need no
// check of their own.
const BeltLook& LookOf(BeltDir dir) {
    for (const BeltLook& b : kBelts)
        if (b.dir == dir) return b;
    return kNoBelt;
}

}  // namespace

BeltStep BeltOffset(BeltDir dir) {
    return LookOf(dir).step;
}

// The cast relies on the BeltDir enumerators having the cell-code digits 6 to 9 as their values;
// renumbering them would break it.
BeltDir BeltFromDigit(int digit) {
    return digit >= 6 && digit <= 9 ? static_cast<BeltDir>(digit) : BeltDir::None;
}

const char* BeltName(BeltDir dir) {
    return LookOf(dir).name;
}

char BeltArrow(BeltDir dir) {
    return LookOf(dir).arrow;
}

namespace {

std::string At(int col, int row) {
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

}  // namespace

std::vector<BeltFault> FindBeltFaults(const std::vector<SquareBlocks>& cells, int cols, int rows) {
    std::vector<BeltFault> faults;
    // Bad dimensions or too few cells also give an empty list, so that result alone doesn't prove
    // a track was checked.
    if (cols <= 0 || rows <= 0 || cells.size() < static_cast<size_t>(cols) * rows) return faults;
    const auto cell = [&](int c, int r) -> const SquareBlocks& {
        return cells[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
    };
    std::vector<int> feeders(cells.size(), 0);
    std::vector<int> firstFeeder(cells.size(), -1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const SquareBlocks& b = cell(c, r);
            if (b.belt == BeltDir::None) continue;
            const std::string here = "belt at " + At(c, r) + " (" + BeltName(b.belt) + ")";
            // No continue here: an obstacle doesn't stop the belt from feeding its target, which
            // must still be counted.
            if (b.obstacle != SquareTypes::NONE)
                faults.push_back({c, r,
                                  here + " carries an obstacle: a belt square holds only "
                                         "its item (second digit 0)"});
            const BeltStep d = BeltOffset(b.belt);
            const int tc = c + d.dcol, tr = r + d.drow;
            if (tc < 0 || tr < 0 || tc >= cols || tr >= rows) {
                faults.push_back({c, r, here + " points off the board"});
                continue;
            }
            const SquareBlocks& t = cell(tc, tr);
            if (t.block == SquareTypes::NONE) {
                faults.push_back({c, r, here + " points at a hole at " + At(tc, tr)});
                continue;
            }
            if (t.belt == BeltDir::None) {
                faults.push_back({c, r,
                                  here + " points off the track, at " + At(tc, tr) +
                                      ", which is no belt: a track must close into loops"});
                continue;
            }
            const size_t ti =
                static_cast<size_t>(tr) * static_cast<size_t>(cols) + static_cast<size_t>(tc);
            // The first belt to arrive is only remembered; each later one is reported against it.
            // With 5 columns, a first feeder at (2, 1) is stored as 7 and read back as 7 % 5 = 2,
            // 7 / 5 = 1.
            if (++feeders[ti] == 1) {
                firstFeeder[ti] = r * cols + c;
            } else {
                const int f = firstFeeder[ti];
                faults.push_back({c, r,
                                  here + " and the belt at " + At(f % cols, f / cols) +
                                      " both point at " + At(tc, tr) +
                                      ": each belt is fed by exactly one"});
            }
        }
    // Every belt points at a belt and none is fed twice: then, counting, every belt is fed exactly
    // once, and the track is closed loops. A belt nobody feeds shows only with another fault.
    if (faults.empty()) return faults;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const size_t i =
                static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c);
            if (cell(c, r).belt != BeltDir::None && feeders[i] == 0)
                faults.push_back({c, r,
                                  "belt at " + At(c, r) + " (" + BeltName(cell(c, r).belt) +
                                      ") is fed by no belt: a track must close into loops"});
        }
    return faults;
}

int BeltFeeder(const std::vector<SquareBlocks>& cells, int cols, int rows, int col, int row) {
    if (cols <= 0 || rows <= 0 || cells.size() < static_cast<size_t>(cols) * rows) return -1;
    // The first match in the order left, right, above, below wins, which matters only when several
    // belts point here. For (2, 1) on 5 columns, a Right belt at (1, 1) steps to column 2 and
    // gives index 6.
    for (const BeltStep d : {BeltStep{-1, 0}, BeltStep{1, 0}, BeltStep{0, -1}, BeltStep{0, 1}}) {
        const int c = col + d.dcol, r = row + d.drow;
        if (c < 0 || r < 0 || c >= cols || r >= rows) continue;
        const BeltStep s = BeltOffset(cells[static_cast<size_t>(r * cols + c)].belt);
        if ((s.dcol != 0 || s.drow != 0) && c + s.dcol == col && r + s.drow == row)
            return r * cols + c;
    }
    return -1;
}

}  // namespace vo
