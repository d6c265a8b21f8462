/*
 * Turns a move's direction into its word and back, and works out the square a move leads to.
 */
#include "sim/SimMove.h"

namespace vo::sim {

const char* MoveDirName(MoveDir d) {
    switch (d) {
        case MoveDir::Left:
            return "left";
        case MoveDir::Right:
            return "right";
        case MoveDir::Up:
            return "up";
        case MoveDir::Down:
            return "down";
    }
    return "right";
}

// Asks MoveDirName for each spelling, so the words live in one place; matching is exact, and
// "Left" gives none.
std::optional<MoveDir> MoveDirByName(std::string_view name) {
    for (MoveDir d : {MoveDir::Left, MoveDir::Right, MoveDir::Up, MoveDir::Down})
        if (name == MoveDirName(d)) return d;
    return std::nullopt;
}

// The comparisons count as 0 or 1: column 3 dragged right gives 4. Board edges aren't checked, so
// column 0 dragged left gives -1.
int TargetCol(const SimMove& m) {
    return m.col + (m.dir == MoveDir::Right) - (m.dir == MoveDir::Left);
}

int TargetRow(const SimMove& m) {
    return m.row + (m.dir == MoveDir::Down) - (m.dir == MoveDir::Up);
}

std::string MoveText(const SimMove& m) {
    return std::to_string(m.col) + " " + std::to_string(m.row) + " " + MoveDirName(m.dir);
}

}  // namespace vo::sim
