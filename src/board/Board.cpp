/*
 * Answers read-only questions about the grid: where a square or item stands, and what a row, a
 * column or the whole board holds. The list queries read through GetSquare, and those for one row
 * or column ask it to clamp, so row -1 reads row 0. The vectors returned hold plain pointers and
 * own nothing.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"

namespace vo {

Vec2 Board::GetPosition(const Square* s) const {
    return s ? Vec2(static_cast<float>(s->col), static_cast<float>(s->row)) : Vec2{};
}

Vec2 Board::GetPosition(const Item* i) const {
    return i ? GetPosition(i->square.Get()) : Vec2{};
}

std::vector<Item*> Board::GetRow(int row) const {
    std::vector<Item*> out;
    out.reserve(static_cast<size_t>(maxCols));
    for (int c = 0; c < maxCols; ++c) {
        Square* s = GetSquare(c, row, true);
        // An empty square keeps its place as null, so the index in the result is the column.
        out.push_back(s ? s->item.Get() : nullptr);
    }
    return out;
}

std::vector<Item*> Board::GetColumn(int col) const {
    std::vector<Item*> out;
    out.reserve(static_cast<size_t>(maxRows));
    for (int r = 0; r < maxRows; ++r) {
        Square* s = GetSquare(col, r, true);
        out.push_back(s ? s->item.Get() : nullptr);
    }
    return out;
}

std::vector<Square*> Board::GetRowSquaresObstacles(int row) const {
    std::vector<Square*> out;
    for (int c = 0; c < maxCols; ++c)
        if (Square* s = GetSquare(c, row, true); s && s->IsHaveDestroybleObstacle())
            out.push_back(s);
    return out;
}

std::vector<Square*> Board::GetColumnSquaresObstacles(int col) const {
    std::vector<Square*> out;
    for (int r = 0; r < maxRows; ++r)
        if (Square* s = GetSquare(col, r, true); s && s->IsHaveDestroybleObstacle())
            out.push_back(s);
    return out;
}

std::vector<Item*> Board::GetItems() const {
    std::vector<Item*> out;
    out.reserve(squaresArray.size());
    for (int r = 0; r < maxRows; ++r)
        for (int c = 0; c < maxCols; ++c) {
            Square* s = GetSquare(c, r, false);
            out.push_back(s ? s->item.Get() : nullptr);
        }
    return out;
}

std::vector<Square*> Board::GetBottomRow() const {
    std::vector<Square*> out;
    for (int c = 0; c < maxCols; ++c)
        for (int r = maxRows - 1; r >= 0; --r) {
            Square* s = GetSquare(c, r, false);
            // The first square from below that is no hole ends the column; a column of holes adds
            // nothing, so an index here need not be the column.
            if (s && !s->IsNone()) {
                out.push_back(s);
                break;
            }
        }
    return out;
}

Vec3 Board::SquareLocalPosition(int col, int row) const {
    // Rows count downwards, hence the minus: with squares of 1.2, row 3 lies 3.6 below the first.
    return {firstSquarePosition.x + static_cast<float>(col) * squareWidth,
            firstSquarePosition.y - static_cast<float>(row) * squareHeight, 0};
}

}  // namespace vo
