// Two specials swapped together, with the pair effects called as the swap calls them: the
// dragged item T already on the square it moved to, the other item O on T's old square.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/BoardFixture.h"

namespace vo::test {
namespace {

using Cell = std::pair<int, int>;

// A board of plain items in a repeating pattern, with some squares written over.
std::vector<std::string> Board(int cols, int rows, const std::map<Cell, std::string>& put) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < cols; ++c) {
            auto it = put.find({c, r});
            line +=
                (c ? " " : "") + (it != put.end() ? it->second : std::to_string((c + 2 * r) % 5));
        }
        out.push_back(line);
    }
    return out;
}

// What the swap does once it stands, for the pair of items it swapped.
void PairEffects(Item* t, Item* o) {
    const auto ingredient = [](Item* i) { return i->currentType == ItemsTypes::INGREDIENT; };
    const auto bomb = [](Item* i) { return i->currentType == ItemsTypes::BOMB; };
    if (!ingredient(t) && !ingredient(o)) {
        t->CheckChocoBomb(t, o);
        if (!(bomb(t) && bomb(o))) t->CheckChocoBomb(o, t);
    }
    if (t->IsStriped() && o->IsStriped()) {
        o->currentType = ItemsTypes::NONE;
        t->DestroyHorizontal();
        t->DestroyVertical();
        o->DestroyItem(false, "", false);
    }
    t->CheckPackageAndStripped(t, o);
    t->CheckPackageAndStripped(o, t);
    t->CheckPackageAndPackage(t, o);
    t->CheckPackageAndPackage(o, t);
}

// Squares a pair effect clears: "." for cleared, "x" for kept.
std::vector<std::string> Mask(const BoardFixture& b) {
    std::vector<std::string> out;
    for (int r = 0; r < b.lm->maxRows; ++r) {
        std::string line;
        for (int c = 0; c < b.lm->maxCols; ++c)
            line += b.ItemAt(c, r) ? 'x' : '.';
        out.push_back(line);
    }
    return out;
}

struct PairCase {
    const char* name;
    std::string t, o;  // tokens of the dragged item (at 3,2) and the other one (at 3,3)
    std::vector<std::string> cleared;
};

class SpecialPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(SpecialPair, ClearsItsArea) {
    const PairCase& c = GetParam();
    BoardFixture b(Board(7, 7, {{{3, 2}, c.t}, {{3, 3}, c.o}, {{1, 1}, "B"}, {{5, 5}, "I1"}}));
    PairEffects(b.ItemAt(3, 2), b.ItemAt(3, 3));
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(Mask(b), c.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SpecialPair,
    ::testing::Values(
        // The dragged item's row and column.
        PairCase{"TwoStriped",
                 "1h",
                 "2v",
                 {"xxx.xxx", "xxx.xxx", ".......", "xxx.xxx", "xxx.xxx", "xxx.xxx", "xxx.xxx"}},
        // The package's block turns striped and fires three rows and three columns.
        PairCase{"StripedOntoPackage",
                 "1v",
                 "2p",
                 {"xx...xx", "xx...xx", ".......", ".......", ".......", "xx...xx", "xx...xx"}},
        // Centred on the package, wherever it came from; line clears spare the colour bomb.
        PairCase{"PackageOntoStriped",
                 "2p",
                 "1h",
                 {"xx...xx", ".x.....", ".......", ".......", "xx...xx", "xx...xx", "xx...xx"}},
        // Five by five around the other item's square; the colour bomb in it stays, the
        // ingredient goes.
        PairCase{"TwoPackages",
                 "2p",
                 "4p",
                 {"xxxxxxx", "xx....x", "x.....x", "x.....x", "x.....x", "x.....x", "xxxxxxx"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourBombPair, WithAPlainItemDestroysItsColourInEitherOrder) {
    for (bool bombDragged : {true, false}) {
        BoardFixture b({"1 B 2  1",  //
                        "2 1 2h 0",  //
                        "0 2 1  2"});
        Item* bomb = b.ItemAt(1, 0);
        Item* plain = b.ItemAt(2, 0);
        if (bombDragged)
            PairEffects(bomb, plain);
        else
            PairEffects(plain, bomb);
        ASSERT_TRUE(b.Settle());
        // The striped 2 fires its row; the colour bomb goes without a score of its own.
        EXPECT_EQ(b.Rows(), (std::vector<std::string>{"1 . . 1", ". . . .", "0 . 1 ."}));
        EXPECT_EQ(LevelManager::Score, 70);
        EXPECT_EQ(b.Played("colorBombExpl"), 1);
    }
}

// The colour turns special in place; nothing of it is destroyed, only the colour bomb.
TEST(ColourBombPair, WithAStripedOrAPackageConvertsTheColour) {
    for (const char* partner : {"3h", "3p"}) {
        BoardFixture b({"B 0 3 0",  //
                        std::string(partner) + " 3 0 3"});
        PairEffects(b.ItemAt(0, 0), b.ItemAt(0, 1));
        ASSERT_TRUE(b.Settle());
        b.hp.Step();
        const std::vector<std::string> rows = b.Rows();
        ASSERT_EQ(rows.size(), 2u);
        int converted = 0;
        for (const Cell& c : std::vector<Cell>{{2, 0}, {0, 1}, {1, 1}, {3, 1}}) {
            Item* it = b.ItemAt(c.first, c.second);
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->COLOR, 3);
            converted +=
                partner[1] == 'p' ? it->currentType == ItemsTypes::PACKAGE : it->IsStriped();
        }
        EXPECT_EQ(converted, 4) << partner;
        EXPECT_EQ(b.ItemAt(0, 0), nullptr);
        EXPECT_EQ(LevelManager::Score, 0);
    }
}

TEST(ColourBombPair, StripesOfAConvertedColourPointBothWays) {
    int horizontal = 0, vertical = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        BoardFixture b({"B 3h 3 3 3 3"}, {}, seed);
        PairEffects(b.ItemAt(0, 0), b.ItemAt(1, 0));
        for (int c = 1; c < 6; ++c) {
            horizontal += b.ItemAt(c, 0)->currentType == ItemsTypes::HORIZONTAL_STRIPPED;
            vertical += b.ItemAt(c, 0)->currentType == ItemsTypes::VERTICAL_STRIPPED;
        }
    }
    EXPECT_EQ(horizontal + vertical, 20);
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(vertical, 0);
}

struct SweepCase {
    int cols, col;
    double cascadeAt;  // when the one cascade starts: the end of the longer sweep
};

class TwoColourBombs : public ::testing::TestWithParam<SweepCase> {};

// The board is cleared one column per 0.3 s outwards from the bombs' column, and exactly one of
// the two sweeps hands over to the cascade.
TEST_P(TwoColourBombs, SweepTheBoardOutwards) {
    const SweepCase& c = GetParam();
    std::map<Cell, std::string> put{{{c.col, 0}, "B"}, {{c.col + 1, 0}, "B"}};
    BoardFixture b(Board(c.cols, 2, put));
    b.lm->noRefill = true;
    b.lm->SetDragBlocked(true);
    PairEffects(b.ItemAt(c.col, 0), b.ItemAt(c.col + 1, 0));

    const double frame = b.hp.frameStep;
    std::vector<double> clearedAt(static_cast<size_t>(c.cols), -1);
    double cascadeAt = -1;
    int most = 0;
    for (double t = 0; t < c.cascadeAt + 0.5; t += frame) {
        for (int col = 0; col < c.cols; ++col)
            if (clearedAt[static_cast<size_t>(col)] < 0 && !b.ItemAt(col, 1))
                clearedAt[static_cast<size_t>(col)] = t;
        if (cascadeAt < 0 && b.lm->cascadesRunning > 0) cascadeAt = t;
        most = std::max(most, b.lm->cascadesRunning);
        b.hp.Step();
    }
    for (int col = 0; col < c.cols; ++col) {
        const double expected = col >= c.col ? (col - c.col) * 0.3 : (c.col - 1 - col) * 0.3;
        EXPECT_NEAR(clearedAt[static_cast<size_t>(col)], expected, 1.5 * frame) << "column " << col;
    }
    EXPECT_NEAR(cascadeAt, c.cascadeAt, 1.5 * frame);
    EXPECT_EQ(most, 1);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, TwoColourBombs,
                         ::testing::Values(SweepCase{9, 2, 2.1},    // forward is longer
                                           SweepCase{9, 5, 1.5},    // backward is longer
                                           SweepCase{8, 4, 1.2}));  // a tie goes backward

}  // namespace
}  // namespace vo::test
