/*
 * Converts a swap direction to and from its name, its screen step and the neighbour's column or
 * row, without keeping any state.
 */
#include "match/SwapDir.h"

namespace vo {

const char* SwapDirName(SwapDir d) {
    switch (d) {
        case SwapDir::Left:
            return "left";
        case SwapDir::Right:
            return "right";
        case SwapDir::Up:
            return "up";
        case SwapDir::Down:
            return "down";
    }
    return "?";
}

std::optional<SwapDir> SwapDirByName(std::string_view name) {
    // Parsing compares against SwapDirName itself, so a renamed direction still round-trips; case
    // matters.
    for (SwapDir d : {SwapDir::Left, SwapDir::Right, SwapDir::Up, SwapDir::Down})
        if (name == SwapDirName(d)) return d;
    return std::nullopt;
}

Vec2 ScreenStep(SwapDir d) {
    switch (d) {
        case SwapDir::Left:
            return {-1, 0};
        case SwapDir::Right:
            return {1, 0};
        case SwapDir::Up:
            return {0, 1};
        case SwapDir::Down:
            return {0, -1};
    }
    return {};
}

SwapDir SwapDirOf(Vec2 step) {
    // Left is tested first, so (-1, 1) gives Left, while (1, 1) gives Up.
    if (step.x < -0.5f) return SwapDir::Left;
    if (step.y > 0.5f) return SwapDir::Up;
    if (step.y < -0.5f) return SwapDir::Down;
    return SwapDir::Right;
}

int ColumnTowards(int col, SwapDir d) {
    // Each comparison counts as 0 or 1; nothing is clamped, so Left from column 0 gives -1.
    return col + (d == SwapDir::Right) - (d == SwapDir::Left);
}

int RowTowards(int row, SwapDir d) {
    return row + (d == SwapDir::Down) - (d == SwapDir::Up);
}

}  // namespace vo
