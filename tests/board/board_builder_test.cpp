// Building a loaded level into squares, layers, obstacles, outline and exit arrows; the slide-in;
// the explosion pool; clearing the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "common/BoardFixture.h"
#include "platform/Animator.h"

namespace vo::test {

namespace {

// Rounds to thousandths so that float noise does not reach the expected strings: 0.42500001 prints
// as 0.425 and a whole number without decimals, as 270. A tiny negative such as -0.0001 rounds to
// negative zero and prints as "-0", which would not match an expected "0".
std::string Num(float v) {
    std::ostringstream s;
    s << std::round(v * 1000) / 1000;
    return s.str();
}

// The square's stack, bottom first: name, drawing order and depth of every object.
std::string Stack(const Square& s) {
    std::string out;
    // The order of s.block is the order of the text, so a layer added in the wrong order fails the
    // comparison even when the same objects are there. One layer gives "Block(Clone)@0z-0.01":
    // name, sorting order after @, local depth after z.
    for (const Ref<GameObject>& ref : s.block) {
        const GameObject* o = ref.Get();
        if (!out.empty()) out += " ";
        // A reference whose object has been destroyed prints as "<gone>" instead of being
        // followed, so a stale entry shows up in the failure text.
        out += o ? o->name + "@" + std::to_string(o->sortingOrder) + "z" +
                       Num(o->transform.localPosition.z)
                 : "<gone>";
    }
    return out;
}

// ---- chessboard ----

struct ChessCase {
    int cols, rows;
};
// GoogleTest finds PrintTo by the argument's type and names the case with it in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const ChessCase& c, std::ostream* os) {
    *os << c.cols << "x" << c.rows;
}

class Chessboard : public ::testing::TestWithParam<ChessCase> {};

TEST_P(Chessboard, AlternatesLikeAChessboard) {
    const auto [cols, rows] = GetParam();
    std::string cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            cells += "10 ";
        // The blank left after the last cell of a row does no harm: LevelText counts tokens, not
        // separators, when it works out SIZE.
        cells += "\n";
    }
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText(cells)));
    // Odd widths: the alternate colour where row + column is odd; even widths: where it is even.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Worked through: on a 9 wide board (0, 0) has sum 0 and is light, and (1, 0) is dark;
            // on an 8 wide board it is the other way round, with (0, 0) dark. The height plays no
            // part.
            const bool alternate = cols % 2 == 1 ? (r + c) % 2 == 1 : (r + c) % 2 == 0;
            const auto* pic = f.SquareAt(c, r)->gameObject()->GetComponent<SpriteRenderer>();
            EXPECT_EQ(f.SpriteName(pic->sprite), alternate ? "square_dark" : "square_light")
                << "square " << c << "," << r;
        }
}

// Sizes such as 4x5 and 7x3 keep width and height apart, so a rule that looked at the number of
// rows by mistake would fail on 4x5.
INSTANTIATE_TEST_SUITE_P(Widths, Chessboard,
                         ::testing::Values(ChessCase{9, 9}, ChessCase{8, 8}, ChessCase{7, 3},
                                           ChessCase{4, 5}, ChessCase{1, 2}));

// ---- cell codes ----

struct CellCase {
    // Two digits: the first is the base of the square (hole, plain, one or two layers), the second
    // the obstacle put on it.
    const char* code;
    SquareTypes type;
    bool pictureShown;
    // The expected Stack() text, bottom first; empty when nothing is laid on the square.
    const char* stack;
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.code;
}

class CellCodes : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellCodes, BuildTheirLayersAndObstacles) {
    const CellCase& c = GetParam();
    BoardFixture f;
    // The code alone is the whole level text, which makes a board of one row and one column.
    ASSERT_TRUE(f.Build(LevelText(c.code)));
    const Square* s = f.SquareAt(0, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, c.type);
    EXPECT_EQ(s->gameObject()->GetComponent<SpriteRenderer>()->enabled(), c.pictureShown);
    EXPECT_EQ(Stack(*s), c.stack);
    // The depths in Stack() are local positions, so they mean what the table says just when the
    // square is the parent.
    for (const Ref<GameObject>& o : s->block)
        EXPECT_EQ(o->parent(), s->gameObject());
}

// Where base and obstacle both apply, the obstacle decides the type and the layers stay beneath
// it: 57 lays two layers at orders 0 and 1, then the thriving block at order 3, and the type is
// THRIVING, not BLOCK. The code also names each test, so a code may appear once in the table:
// GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Codes, CellCodes,
    ::testing::Values(
        CellCase{"10", SquareTypes::EMPTY, true, ""}, CellCase{"00", SquareTypes::NONE, false, ""},
        // A hole takes no obstacle.
        CellCase{"04", SquareTypes::NONE, false, ""},
        CellCase{"20", SquareTypes::BLOCK, true, "Block(Clone)@0z-0.01"},
        CellCase{"50", SquareTypes::BLOCK, true, "Block(Clone)@0z-0.01 Block(Clone)@1z-0.01"},
        CellCase{"13", SquareTypes::WIREBLOCK, true, "Cage(Clone)@3z-0.5"},
        CellCase{"14", SquareTypes::SOLIDBLOCK, true, "SolidBlock(Clone)@3z-0.5"},
        CellCase{"16", SquareTypes::UNDESTROYABLE, true, "Undestroyable(Clone)@3z-0.5"},
        CellCase{"17", SquareTypes::THRIVING, true, "Thriving(Clone)@3z-0.5"},
        CellCase{"23", SquareTypes::WIREBLOCK, true, "Block(Clone)@0z-0.01 Cage(Clone)@3z-0.5"},
        CellCase{"57", SquareTypes::THRIVING, true,
                 "Block(Clone)@0z-0.01 Block(Clone)@1z-0.01 Thriving(Clone)@3z-0.5"},
        // An obstacle digit as the base makes a plain square; unknown obstacle digits place
        // nothing.
        CellCase{"43", SquareTypes::EMPTY, true, ""}, CellCase{"45", SquareTypes::EMPTY, true, ""},
        CellCase{"19", SquareTypes::EMPTY, true, ""}, CellCase{"11", SquareTypes::EMPTY, true, ""},
        // A crate is an obstacle like the others; jam is no part of the stack (it lies under
        // whatever stands on the square), so a caged fruit on jam is a cage as on a plain square.
        CellCase{"18", SquareTypes::CRATE, true, "Crate(Clone)@3z-0.5"},
        CellCase{"28", SquareTypes::CRATE, true, "Block(Clone)@0z-0.01 Crate(Clone)@3z-0.5"},
        CellCase{"30", SquareTypes::EMPTY, true, ""},
        CellCase{"33", SquareTypes::WIREBLOCK, true, "Cage(Clone)@3z-0.5"}),
    [](const auto& info) { return std::string("code") + info.param.code; });

// Both layers are objects called Block(Clone), so Stack() cannot tell their pictures apart; the
// sprite names are compared here instead.
TEST(BoardBuilder, SecondLayerShowsTheDoubleLayerPicture) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("50")));
    const Square* s = f.SquareAt(0, 0);
    // Must stop the test when it fails, since the next lines index both entries.
    ASSERT_EQ(s->block.size(), 2u);
    EXPECT_EQ(f.SpriteName(s->block[0]->GetComponent<SpriteRenderer>()->sprite), "layer_1");
    EXPECT_EQ(f.SpriteName(s->block[1]->GetComponent<SpriteRenderer>()->sprite), "layer_2");
}

TEST(BoardBuilder, EverySquareSitsOnItsGridPosition) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 00 10\n14 10 20\n")));
    ASSERT_EQ(f.lm->squaresArray.size(), 6u);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // Squares are stored row by row, so (1, 1) on this 3 wide board is index 4. The hole
            // at (1, 0) has a Square too; leaving it out would shift the ones after it.
            const Square* s = f.lm->squaresArray[static_cast<size_t>(r * 3 + c)].Get();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->col, c);
            EXPECT_EQ(s->row, r);
            EXPECT_EQ(s->gameObject()->parent(), f.field);
            const Vec3 p = s->transform().localPosition;
            // Squares are 1.2 apart and rows run downwards, so (2, 1) lies at (2.4, -1.2) relative
            // to the field.
            EXPECT_NEAR(p.x, 1.2f * static_cast<float>(c), 1e-5);
            EXPECT_NEAR(p.y, -1.2f * static_cast<float>(r), 1e-5);
        }
}

TEST(BoardBuilder, ThrivingBlockGrownOnASquareTakesItsItem) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 10")));
    f.Fill();
    Square* s = f.SquareAt(1, 0);
    // Kept apart from s->item, which is cleared at once, so that the end of the object itself can
    // be watched. The reference turns false when its item is destroyed.
    Ref<Item> doomed = s->item;
    ASSERT_TRUE(doomed);
    f.lm->CreateObstacles(1, 0, s, SquareTypes::THRIVING);
    EXPECT_EQ(s->type, SquareTypes::THRIVING);
    // Two separate moments: the square lets go of the item inside CreateObstacles, while the
    // item's object is checked after the next frame.
    EXPECT_FALSE(s->item);
    EXPECT_EQ(Stack(*s), "Thriving(Clone)@3z-0.5");
    f.hp.Step();
    EXPECT_FALSE(doomed) << "the item is gone by the end of the frame";
    EXPECT_EQ(vo::test::Tokens(f.Rows()[0])[1], "-");
}

// ---- ingredient exits ----

struct ArrowCase {
    const char* name;
    // Replaces the default header lines; LevelText adds SIZE after it.
    const char* header;
    bool arrows;
};
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

class IngredientArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(IngredientArrows, MarkTheLastRowOfIngredientLevels) {
    const ArrowCase& c = GetParam();
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 10 10\n10 00 14\n", c.header)));
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col) {
            // Looked up by name among the square's children; null is the right answer on squares
            // that should have no arrow, hence the check before it is used below.
            const GameObject* arrow =
                f.SquareAt(col, r)->transform().Find("arrow_ingredients(Clone)");
            const bool expected = c.arrows && r == 1;  // holes and blocks of the last row too
            ASSERT_EQ(arrow != nullptr, expected) << "square " << col << "," << r;
            if (arrow) {
                EXPECT_NEAR(arrow->transform.localPosition.y, -0.8f, 1e-6);
                EXPECT_EQ(f.SpriteName(arrow->GetComponent<SpriteRenderer>()->sprite),
                          "arrow_ingredient");
            }
        }
}

// In MODE 2 one count above zero is enough, in either slot. MODE 1 with counts 1/2 has no arrows,
// so the counts alone do not bring them.
INSTANTIATE_TEST_SUITE_P(
    Levels, IngredientArrows,
    ::testing::Values(ArrowCase{"FirstSlot", "MODE 2\nCOLLECT ITEMS 1/0\n", true},
                      ArrowCase{"SecondSlot", "MODE 2\nCOLLECT ITEMS 0/2\n", true},
                      ArrowCase{"NoIngredient", "MODE 2\nCOLLECT ITEMS 0/0\n", false},
                      ArrowCase{"CollectLevel", "MODE 1\nCOLLECT ITEMS 1/2\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- outline ----

std::string Outline(const BoardFixture& f, const Square& s) {
    std::string out;
    GameObject* obj = s.gameObject();
    for (int i = 0; i < obj->transform.childCount(); ++i) {
        const GameObject* p = obj->transform.GetChild(i);
        // The square's other children, such as layers, share the same parent and are passed over.
        // The remaining pieces are listed in child order, so the expected texts depend on the
        // order in which they were made.
        if (p->name != "outline") continue;
        std::string name = f.SpriteName(p->GetComponent<SpriteRenderer>()->sprite);
        name = name.substr(name.find('_') + 1);  // "edge", "inner_corner", "outer_corner"
        if (!out.empty()) out += " ";
        // Reads as piece(x,y)rotation, then ~ if mirrored, then @order: "edge(0.395,0)0~@1" is a
        // mirrored, unturned edge at x 0.395 with sorting order 1.
        out += name + "(" + Num(p->transform.localPosition.x) + "," +
               Num(p->transform.localPosition.y) + ")" + Num(p->transform.localRotation) +
               (p->GetComponent<SpriteRenderer>()->flipX ? "~" : "") + "@" +
               std::to_string(p->sortingOrder);
    }
    return out;
}

TEST(BoardOutline, EdgesCornersAndHoles) {
    BoardFixture f;
    ASSERT_TRUE(
        f.Build(LevelText("10 10 10 10 10\n"
                          "10 00 00 00 10\n"
                          "10 00 10 10 10\n"
                          "10 10 10 10 10\n"
                          "10 10 10 10 00\n")));
    // Keyed by column, then row, the reverse of how the level text is read. Squares without an
    // entry must have no outline: (3, 2) lies under the hole (3, 1), yet the corner there belongs
    // to the hole.
    const std::map<std::pair<int, int>, std::string> expected{
        // Corners are visited twice and get two identical outer corners.
        {{0, 0}, "outer_corner(-0.015,0.015)180@1 outer_corner(-0.015,0.015)180@1"},
        {{4, 0}, "outer_corner(0.015,0.015)90@1 outer_corner(0.015,0.015)90@1"},
        {{0, 4}, "outer_corner(-0.015,-0.015)-90@1 outer_corner(-0.015,-0.015)-90@1"},
        // The rim: one straight edge, turned to face out.
        {{1, 0}, "edge(0,0.425)270@1"},
        {{2, 0}, "edge(0,0.425)270@1"},
        {{3, 0}, "edge(0,0.425)270@1"},
        {{0, 1}, "edge(-0.425,0)0@1"},
        {{0, 2}, "edge(-0.425,0)0@1"},
        {{0, 3}, "edge(-0.425,0)0@1"},
        {{4, 1}, "edge(0.425,0)180@1"},
        {{4, 2}, "edge(0.425,0)180@1"},
        {{4, 3}, "edge(0.425,0)180@1"},
        {{1, 4}, "edge(0,-0.425)90@1"},
        {{2, 4}, "edge(0,-0.425)90@1"},
        {{3, 4}, "edge(0,-0.425)90@1"},
        // A hole in the corner, between two playing squares: an inner corner, drawn twice.
        {{4, 4}, "inner_corner(0,0)0@1 inner_corner(0,0)0@1"},
        // Holes inside: an inner corner where two playing squares meet, else straight edges (~:
        // mirrored, so the line lies at the square above).
        {{1, 1}, "inner_corner(0,0)0@1"},
        {{2, 1}, "edge(0,0.395)90~@1 edge(0,-0.395)90@1"},
        {{3, 1}, "inner_corner(0,0)180@1 inner_corner(0,0)270@1"},
        {{1, 2}, "inner_corner(0,0)180@1 inner_corner(0,0)90@1"},
        // A playing square with holes above, to the left and above-left: an outer corner.
        {{2, 2}, "outer_corner(-0.015,0.015)180@1"},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const auto it = expected.find({c, r});
            EXPECT_EQ(Outline(f, *f.SquareAt(c, r)), it == expected.end() ? "" : it->second)
                << "square " << c << "," << r;
        }
}

TEST(BoardOutline, AHoleBesideASquareOnItsRightDrawsTheEdgeOnThatSide) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("00 00 10\n00 00 10\n00 00 10")));
    // The hole (1, 1) touches a playing square on its right and draws the line there, while (0, 1)
    // has holes alone for neighbours and draws nothing.
    EXPECT_EQ(Outline(f, *f.SquareAt(1, 1)), "edge(0.395,0)0~@1");
    EXPECT_EQ(Outline(f, *f.SquareAt(0, 1)), "");
}

// ---- slide-in ----

struct SlideCase {
    const char* header;
    float lift;  // ingredient levels sit a little higher
};
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.header;
}

class SlideIn : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideIn, FollowsTheCurveAndStartsPlayAtOneSecond) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(
        LevelText("10 10 10 10 10 10 10 10\n10 10 10 10 10 10 10 10\n10 10 10 10 10 10 10 10\n",
                  GetParam().header)));
    // The resting place for 8 columns and 3 rows: x is about -2.909 and y about 1.091, or 1.391
    // with the ingredient lift.
    const float x = -8 / 2.75f, y = 3 / 2.75f + GetParam().lift;
    // Set before the slide so that the change to Playing at its end can be seen.
    f.lm->SetGameStatus(GameState::WaitForPopup);
    // The height is passed without the lift, and the checks expect it added: AnimateField must do
    // that itself, so a caller that added it too would lift the board twice.
    f.lm->AnimateField({x, 3 / 2.75f, 0});  // restart the slide at a known frame
    EXPECT_NEAR(f.field->transform.localPosition.x, x + 15, 1e-4);
    EXPECT_NEAR(f.field->transform.localPosition.y, y, 1e-4);

    f.hp.Advance(0.7);
    EXPECT_NEAR(f.field->transform.localPosition.x, x - 0.2f, 0.05)
        << "overshoots a little at 0.7 s";
    // The advances add up: this is 0.9 s, when the board is already at rest but play has not
    // begun. The last one reaches 1.02 s, just past the start of play.
    f.hp.Advance(0.2);
    EXPECT_NEAR(f.field->transform.localPosition.x, x, 1e-4);
    EXPECT_NEAR(f.field->transform.localPosition.y, y, 1e-4);
    EXPECT_EQ(f.lm->gameStatus(), GameState::WaitForPopup);
    f.hp.Advance(0.12);
    EXPECT_EQ(f.lm->gameStatus(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SlideIn,
    ::testing::Values(SlideCase{"MODE 0\n", 0.f},
                      SlideCase{"MODE 2\nCOLLECT ITEMS 1/0\nCOLLECT COUNT 1/0\n", 0.3f}));

// ---- explosion pool ----

TEST(ExplosionPool, LendsTwentyAtOnceAndTakesThemBackAfterASecond) {
    BoardFixture f;
    ASSERT_EQ(f.lm->itemExplPool.size(), 20u);
    for (const Ref<GameObject>& e : f.lm->itemExplPool)
        EXPECT_FALSE(e->GetComponent<SpriteRenderer>()->enabled());

    std::vector<GameObject*> lent;
    for (int i = 0; i < 20; ++i) {
        GameObject* e = f.lm->GetExplFromPool();
        ASSERT_NE(e, nullptr) << "request " << i + 1;
        EXPECT_TRUE(e->GetComponent<SpriteRenderer>()->enabled());
        // Compared with those lent before it, since handing out one object twice would make two
        // explosions share a picture.
        EXPECT_EQ(std::count(lent.begin(), lent.end(), e), 0) << "lent twice";
        lent.push_back(e);
    }
    // An exhausted pool answers null and does not grow, so callers have to cope with getting no
    // explosion.
    EXPECT_EQ(f.lm->GetExplFromPool(), nullptr) << "the 21st request gets none";

    // The two waits bracket the one second: at 0.95 s the pool is still empty, at 1.05 s the
    // explosions are hidden and can be lent again.
    f.hp.Advance(0.95);
    EXPECT_EQ(f.lm->GetExplFromPool(), nullptr);
    f.hp.Advance(0.1);
    for (GameObject* e : lent) {
        EXPECT_FALSE(e->GetComponent<SpriteRenderer>()->enabled());
        EXPECT_EQ(e->GetComponent<Animator>()->GetInteger("color"), 10);
    }
    EXPECT_EQ(f.lm->GetExplFromPool(), lent.front()) << "the first hidden one is lent again";
}

// ---- level start and clearing ----

TEST(BoardBuilder, InitLevelBuildsShowsAndBlocksInputForTheFill) {
    BoardFixture f;
    // Loaded without Build(), because InitLevel has to make the squares and the outline itself.
    ASSERT_TRUE(f.lm->ProcessGameDataFromString(LevelText("10 10\n20 10\n")));
    // Switched off first, so that finding it active afterwards proves InitLevel showed it.
    f.field->SetActive(false);
    int loaded = 0;
    // The event is static and outlives this test, while the handler holds a reference to a local.
    // It has to be removed before the test returns, so no ASSERT, which returns early, belongs
    // between Add and Remove.
    const uint32_t token = LevelManager::OnLevelLoaded.Add([&] { ++loaded; });
    // These three start away from their reset values; otherwise the checks below would pass even
    // if InitLevel left them alone.
    f.lm->earnedCoinsPerlevel = 7;
    f.lm->isWatchVideo = true;
    f.lm->itemsHided = true;
    f.lm->InitLevel();
    LevelManager::OnLevelLoaded.Remove(token);
    EXPECT_TRUE(f.field->activeSelf());
    EXPECT_EQ(f.lm->squaresArray.size(), 4u);
    EXPECT_EQ(f.SquareAt(0, 1)->type, SquareTypes::BLOCK);
    EXPECT_FALSE(Outline(f, *f.SquareAt(0, 0)).empty());
    // Read before a single frame has run, so the first fill cannot have finished and dragging must
    // still be blocked.
    EXPECT_TRUE(f.lm->DragBlocked());
    EXPECT_FALSE(f.lm->itemsHided);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(f.lm->earnedCoinsPerlevel, 0);
    EXPECT_FALSE(f.lm->isWatchVideo);
}

TEST(BoardBuilder, ClearBoardEmptiesTheBoard) {
    BoardFixture f;
    ASSERT_TRUE(f.Build(LevelText("10 14\n20 00\n")));
    f.Fill();
    EXPECT_GT(f.field->transform.childCount(), 0);
    f.lm->ClearBoard();
    // The list is empty as soon as ClearBoard returns and lookups give null, but the objects are
    // counted after a further frame, which lets their destruction take effect.
    EXPECT_TRUE(f.lm->squaresArray.empty());
    EXPECT_EQ(f.lm->GetSquare(0, 0), nullptr);
    f.hp.Step();
    EXPECT_EQ(f.field->transform.childCount(), 0);
    // A different size from the first board, so leftovers of the old one would show in the text.
    ASSERT_TRUE(f.Build(LevelText("10\n")));  // and a new board can be built on it
    EXPECT_EQ(f.Text(), ".");
}

TEST(BoardBuilder, InitLevelEndsWithAFullBoardWithoutLinesAndStartsPlay) {
    // Fills are random, so a few seeds are tried, each in a fresh world.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        BoardFixture f(seed);
        // Three colours make chance lines likely, and the holes, layers and obstacles break up the
        // columns, so a full board without lines does not come about by luck.
        ASSERT_TRUE(
            f.lm->ProcessGameDataFromString(LevelText("10 10 10 10 10 10\n"
                                                      "10 00 20 50 00 10\n"
                                                      "10 14 13 10 17 10\n"
                                                      "10 10 10 10 10 10\n"
                                                      "16 10 10 10 10 10\n",
                                                      "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 3\n")));
        // Gives the last wait a real change to Playing to look for.
        f.lm->SetGameStatus(GameState::WaitForPopup);
        f.lm->InitLevel();
        // The end of the drag block marks the end of the fill; matches and items are checked after
        // it, since before that the board may be half made.
        ASSERT_TRUE(f.hp.RunUntil([&] { return !f.lm->DragBlocked(); }, 5))
            << "the first fill never ended";
        EXPECT_EQ(f.lm->GetMatches(FindSeparating::NONE, 3).size(), 0u) << f.Text();
        for (int r = 0; r < f.lm->maxRows; ++r)
            for (int c = 0; c < f.lm->maxCols; ++c)
                EXPECT_EQ(f.SquareAt(c, r)->CanGoInto(), f.ItemAt(c, r) != nullptr)
                    << c << "," << r << "\n"
                    << f.Text();
        // Play may begin later than the fill ends, as the two are waited for separately, with a
        // limit on each.
        ASSERT_TRUE(f.hp.RunUntil([&] { return f.lm->gameStatus() == GameState::Playing; }, 2));
    }
}

}  // namespace

}  // namespace vo::test
