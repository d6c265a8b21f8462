// The board keys of a developer run: each goes through the level's own operations, waits for a
// quiet board, and in a player's run none of them does anything.
#include <gtest/gtest.h>

#include "DevLevel.h"
#include "board/Item.h"
#include "profile/InitScript.h"

namespace vo::test {
namespace {

// Presses the board keys on a freshly started level and compares pieces, limit, game state and log
// with what they were before. Each test builds its own DevLevel, which resets DevTools::Instance
// and enables the tools unless it is given false. C and S act on the piece under the pointer, so
// PointAt comes before them.
TEST(BoardKeysTest, APlayersRunHasNoneOfThem) {
    DevLevel d(false);
    ASSERT_TRUE(d.started);
    const std::string pieces = d.w.Pieces();
    const int limit = d.w.lm->Limit;
    // The pointer rests on a real piece, so C and S would have something to change if they worked
    // here.
    d.w.PointAt(1, 1);
    for (Key k : {Key::W, Key::L, Key::M, Key::R, Key::C, Key::S, Key::F5, Key::F9})
        d.w.hp.PressKey(k);
    EXPECT_EQ(d.w.lm->gameStatus(), GameState::Playing);
    EXPECT_EQ(d.w.lm->Limit, limit);
    EXPECT_EQ(d.w.Pieces(), pieces);
    EXPECT_TRUE(std::filesystem::is_empty(d.folder.path()));
    EXPECT_FALSE(d.w.profile->developerKeys);
}

TEST(BoardKeysTest, ColourAndKindOfThePieceUnderThePointerStepBothWays) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    Item* item = d.w.ItemAt(1, 1);
    const int colour = item->COLOR;
    d.w.PointAt(1, 1);

    d.w.hp.PressKey(Key::C);
    // The level has 4 colours, so the step wraps: a piece of colour 3 becomes 0.
    EXPECT_EQ(item->COLOR, (colour + 1) % 4);
    d.w.Hold(Key::LeftControl, true);
    EXPECT_TRUE(d.w.profile->leftControl);
    d.w.hp.PressKey(Key::C);
    d.w.hp.PressKey(Key::C);
    d.w.Hold(Key::LeftControl, false);
    // With control held the step goes back. One forward and two back make -1, written as +3 so
    // that the remainder stays positive: colour 0 ends at 3.
    EXPECT_EQ(item->COLOR, (colour + 3) % 4);

    // Kinds in turn: striped across, striped down, package, colour bomb, and plain again.
    const ItemsTypes order[] = {ItemsTypes::HORIZONTAL_STRIPPED, ItemsTypes::VERTICAL_STRIPPED,
                                ItemsTypes::PACKAGE, ItemsTypes::BOMB, ItemsTypes::NONE};
    for (ItemsTypes kind : order) {
        d.w.hp.PressKey(Key::S);
        EXPECT_EQ(item->currentType, kind);
    }
    EXPECT_EQ(item->COLOR, 0);  // a bomb has no colour to go back to
    EXPECT_TRUE(d.w.hp.world.log.Contains("Piece kind changed by hand: column 1, row 1 is now 0"));

    // Nothing under the pointer: said, and nothing changes.
    const std::string pieces = d.w.Pieces();
    // A raw screen position near the corner, off the board, in place of PointAt, which aims at a
    // square.
    d.w.hp.PointerMove({5, 5});
    d.w.hp.PressKey(Key::S);
    EXPECT_EQ(d.w.Pieces(), pieces);
    EXPECT_TRUE(d.w.hp.world.log.Contains("Piece kind: there is no piece under the pointer"));
}

TEST(BoardKeysTest, MovesReshuffleAndHintUseTheLevelsOwnSteps) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    const int limit = d.w.lm->Limit;
    d.w.hp.PressKey(Key::M);
    EXPECT_EQ(d.w.lm->Limit, limit + BoardShortcuts::kExtraMoves);

    d.w.hp.PressKey(Key::H);
    EXPECT_TRUE(d.w.hp.world.log.Contains("Hint: move the piece at column "));

    d.w.hp.PressKey(Key::R);
    // The key press itself moves the level into RegenLevel, so the state is read before any time
    // passes.
    EXPECT_EQ(d.w.lm->gameStatus(), GameState::RegenLevel);
    EXPECT_EQ(d.w.Played("noMatch"), 1);
    ASSERT_TRUE(d.w.RunUntilState(GameState::Playing));
}

TEST(BoardKeysTest, ABusyBoardRefusesWithALine) {
    DevLevel d;
    ASSERT_TRUE(d.started);
    d.w.lm->SetDragBlocked(true);  // as while a swap runs
    d.w.hp.PressKey(Key::W);
    d.w.hp.PressKey(Key::L);
    // W would have left Playing for a win and L for PreFailed, so this one check covers both
    // refusals.
    EXPECT_EQ(d.w.lm->gameStatus(), GameState::Playing);
    EXPECT_TRUE(d.w.hp.world.log.Contains(
        "Win by hand: the board is still moving; try again when it is quiet"));
    d.w.lm->SetDragBlocked(false);
}

TEST(BoardKeysTest, WinNowStoresTheFirstStarAndLoseNowOffersTheContinue) {
    {
        // The block destroys the first world before the second DevLevel is built, since both use
        // the static DevTools::Instance.
        DevLevel d;
        ASSERT_TRUE(d.started);
        d.w.hp.PressKey(Key::W);
        EXPECT_GE(LevelManager::Score, d.w.lm->star1);
        ASSERT_TRUE(d.w.RunUntilState(GameState::Win, 60));
        EXPECT_GE(d.w.hp.world.prefs.GetInt(InitScript::GetLevelKey(DevLevel::kLevel)), 1);
        EXPECT_TRUE(d.w.Shown("MenuComplete"));
    }
    DevLevel d;
    ASSERT_TRUE(d.started);
    d.w.hp.PressKey(Key::L);
    // Losing works by using up the limit, and PreFailed follows within the same key press; the
    // window is looked for a second later.
    EXPECT_EQ(d.w.lm->Limit, 0);
    EXPECT_EQ(d.w.lm->gameStatus(), GameState::PreFailed);
    d.w.hp.Advance(1);
    EXPECT_TRUE(d.w.Shown("PreFailed"));
}

}  // namespace
}  // namespace vo::test
