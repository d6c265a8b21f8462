// The read-only board queries: addressing with and without clamping, neighbours, rows, columns
// and the bottom row, on a board with holes and blocks.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/BoardFixture.h"

namespace vo::test {

namespace {

// Squares as "col,row" in list order; "-" for an entry that is none.
template <class T>
std::string Where(const std::vector<T*>& list) {
    // Serves lists of squares and of items. An item is shown by the square it rests on, so a null
    // item and an item without a square both give "-".
    std::string out;
    for (const T* x : list) {
        const Square* s = nullptr;
        // Has to be decided at compile time: the other branch reads a member called square, which
        // is meant for items and need not exist in Square.
        if constexpr (std::is_same_v<T, Square>)
            s = x;
        else
            s = x ? x->square.Get() : nullptr;
        if (!out.empty()) out += " ";
        out += s ? std::to_string(s->col) + "," + std::to_string(s->row) : "-";
    }
    return out;
}

class BoardQueries : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the queries do not run on a
    // board that failed to load.
    void SetUp() override {
        // Column 1 ends in a hole; column 3 is holes only; a solid block sits at (2,1).
        ASSERT_TRUE(
            f.Build(LevelText("10 10 10 00\n"
                              "10 10 14 00\n"
                              "10 00 10 00\n")));
        f.Place(
            "0 1 2 -\n"
            "3 . - -\n"
            "4 - 5 -");
    }
    // GoogleTest creates a new fixture object for each test, so no test sees changes made by
    // another.
    BoardFixture f;
};

// Clamping treats each axis by itself: (9,-4) becomes (3,0), which is a hole, so a clamped result
// need not be a playing square. The unclamped calls try the first index past the end as well as
// -1.
TEST_F(BoardQueries, GetSquareClampsOnlyWhenSafe) {
    EXPECT_EQ(f.lm->GetSquare(-1, 2, true), f.SquareAt(0, 2));
    EXPECT_EQ(f.lm->GetSquare(9, -4, true), f.SquareAt(3, 0));
    EXPECT_EQ(f.lm->GetSquare(-1, 2, false), nullptr);
    EXPECT_EQ(f.lm->GetSquare(f.lm->maxCols, 0, false), nullptr);
    EXPECT_EQ(f.lm->GetSquare(0, f.lm->maxRows, false), nullptr);
    // The result is column and row, not a place in the world: (2,1) stays (2,1) despite the 1.2
    // spacing.
    EXPECT_EQ(f.lm->GetPosition(f.SquareAt(2, 1)), Vec2(2, 1));
    EXPECT_EQ(f.lm->GetPosition(f.ItemAt(0, 2)), Vec2(0, 2));
}

// With true the missing neighbour is clamped back onto the board: left of (0,0) is column -1,
// which becomes 0, the square itself. A caller walking that way must therefore stop when it gets
// the same square again.
TEST_F(BoardQueries, NeighboursAtTheEdgesAreNoneOrTheSquareItself) {
    Square* corner = f.SquareAt(0, 0);
    EXPECT_EQ(corner->GetNeighborLeft(false), nullptr);
    EXPECT_EQ(corner->GetNeighborLeft(true), corner);
    EXPECT_EQ(corner->GetNeighborTop(false), nullptr);
    EXPECT_EQ(corner->GetNeighborTop(true), corner);
    Square* far = f.SquareAt(3, 2);
    EXPECT_EQ(far->GetNeighborRight(false), nullptr);
    EXPECT_EQ(far->GetNeighborRight(true), far);
    EXPECT_EQ(far->GetNeighborBottom(false), nullptr);
    EXPECT_EQ(far->GetNeighborBottom(true), far);
    EXPECT_EQ(f.SquareAt(1, 1)->GetNeighborTop(), f.SquareAt(1, 0));
    EXPECT_EQ(f.SquareAt(1, 1)->GetNeighborBottom(), f.SquareAt(1, 2));

    // Always bottom, top, left, right; holes count as neighbours.
    EXPECT_EQ(Where(f.SquareAt(0, 0)->GetAllNeghbors()), "0,1 1,0");
    EXPECT_EQ(Where(f.SquareAt(0, 1)->GetAllNeghbors()), "0,2 0,0 1,1");
    EXPECT_EQ(Where(f.SquareAt(1, 1)->GetAllNeghbors()), "1,2 1,0 0,1 2,1");
}

// The search goes upwards only: the block at (2,1) counts for itself and for (2,2) below it, but
// not for (2,0) above it.
TEST_F(BoardQueries, SolidAboveIncludesTheSquareItself) {
    EXPECT_TRUE(f.SquareAt(2, 1)->IsHaveSolidAbove());
    EXPECT_TRUE(f.SquareAt(2, 2)->IsHaveSolidAbove());
    EXPECT_FALSE(f.SquareAt(2, 0)->IsHaveSolidAbove());
    EXPECT_FALSE(f.SquareAt(1, 2)->IsHaveSolidAbove()) << "a hole is not solid";
}

TEST_F(BoardQueries, RowsColumnsAndItems) {
    // Entries without an item are kept, so the position in the list is still the column.
    EXPECT_EQ(Where(f.lm->GetRow(1)), "0,1 - - -");
    EXPECT_EQ(Where(f.lm->GetColumn(2)), "2,0 - 2,2");
    EXPECT_EQ(Where(f.lm->GetRow(7)), Where(f.lm->GetRow(2))) << "rows are clamped";
    const std::vector<Item*> items = f.lm->GetItems();
    ASSERT_EQ(items.size(), 12u) << "one entry per square, holes included";
    // Row by row, at row * 4 + column: the item of (2,2) is entry 10.
    EXPECT_EQ(Where(items), "0,0 1,0 2,0 - 0,1 - - - 0,2 - 2,2 -");
    // Unlike the item lists, these leave out squares without an obstacle, so a position in them
    // says nothing about the column or row. The hole at (3,1) is not listed.
    EXPECT_EQ(Where(f.lm->GetRowSquaresObstacles(1)), "2,1");
    EXPECT_EQ(Where(f.lm->GetColumnSquaresObstacles(2)), "2,1");
    EXPECT_EQ(Where(f.lm->GetColumnSquaresObstacles(0)), "");
}

// Takes the lowest square of each column that is not a hole: column 1 ends in a hole and gives
// (1,1), while column 3 gives no entry at all, so the list can be shorter than the board is wide.
TEST_F(BoardQueries, BottomRowSkipsHolesAndHoleOnlyColumns) {
    EXPECT_EQ(Where(f.lm->GetBottomRow()), "0,2 1,1 2,2");
}

}  // namespace

}  // namespace vo::test
