// The road of one level from the map, headless, as a player takes it: tap the first marker, press
// Play, win the level by dragging the move search's moves, close the win window, and find the map
// again with the level's stars on its marker, the next level open and the character walking on.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/Item.h"
#include "common/LevelWorld.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "match/AI.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/BoardSettled.h"
#include "play/LevelManager.h"
#include "play/MoveGesture.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {

namespace {

// One move as a finger makes it: press on the hinted fruit, drag half a square its way.
bool PlayHintedMove(HeadlessPlatform& hp, const LevelManager& lm) {
    const std::optional<HintedMove> hint = FindHintedMove();
    const auto gesture = hint ? GestureOf(lm, hint->col, hint->row, hint->step) : std::nullopt;
    if (!gesture) return false;
    hp.Drag(gesture->from, gesture->to);
    return true;
}

}  // namespace

TEST(MapRoad, AWonLevelShowsItsStarsAndOpensTheNextOne) {
    HeadlessPlatform hp(11);
    PrepareGame(hp);
    LowerLevelStars(hp, 1);
    hp.world.LoadScreenNow("game");
    hp.Advance(0.5);

    ASSERT_TRUE(LevelsMap::GetLevel(2)->IsLocked);
    ASSERT_TRUE(StartLevelFromMap(hp, 1));

    LevelManager* lm = LevelManager::THIS;
    ASSERT_NE(lm, nullptr);
    for (int moves = 0; moves < 200 && lm->gameStatus() != GameState::Win; ++moves) {
        ASSERT_TRUE(hp.RunUntil(
            [&] {
                return lm->gameStatus() == GameState::Win ||
                       lm->gameStatus() == GameState::PreFailed ||
                       (lm->gameStatus() == GameState::Playing && BoardIsSettled(*lm));
            },
            30))
            << "the board never settled";
        if (lm->gameStatus() == GameState::Win) break;
        ASSERT_NE(lm->gameStatus(), GameState::PreFailed) << "level 1 lost to the move search";
        ASSERT_TRUE(PlayHintedMove(hp, *lm)) << "a settled board without a move";
        hp.Step();
    }
    ASSERT_TRUE(hp.RunUntil(
        [&] {
            GameObject* win = hp.world.Find("CanvasGlobal/MenuComplete");
            return win && win->activeInHierarchy();
        },
        30))
        << "no win window";
    const int stars = hp.world.prefs.GetInt("Level.001.StarsCount");
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);

    hp.Advance(3);  // the star and score count-up
    ASSERT_TRUE(hp.TapButton("CanvasGlobal/MenuComplete/Image/Close"));
    ASSERT_TRUE(hp.RunUntil(
        [&] {
            return LevelsMap::instance() &&
                   LevelsMap::instance()->gameObject()->activeInHierarchy();
        },
        10))
        << "closing the win window does not lead back to the map";
    hp.Advance(1);
    EXPECT_EQ(LevelsMap::GetLevel(1)->StarsCount, stars);
    EXPECT_FALSE(LevelsMap::GetLevel(2)->IsLocked) << "the next level stays locked";
    EXPECT_TRUE(LevelsMap::GetLevel(3)->IsLocked);

    // The game offers the next level at once; the player declines it for now.
    ASSERT_TRUE(hp.RunUntil(
        [&] {
            GameObject* offer = hp.world.Find("CanvasGlobal/MenuPlay");
            return offer && offer->activeInHierarchy();
        },
        5))
        << "the next level's start window does not open";
    EXPECT_EQ(hp.world.prefs.GetInt(PrefKeys::OpenLevel), 2);
    ASSERT_TRUE(hp.TapButton("CanvasGlobal/MenuPlay/Image/Close"));
    hp.Advance(1);

    // The new level is the player's next stop: a tap on it walks the character there.
    MapLevel* second = LevelsMap::GetLevel(2);
    hp.Tap(ScreenPointOf(second));
    ASSERT_TRUE(hp.RunUntil(
        [&] {
            LevelsMap* map = LevelsMap::instance();
            return map && map->CharacterLevel.Get() == second;
        },
        10))
        << "the character does not walk to the chosen level";
    EXPECT_EQ(hp.world.prefs.GetInt(PrefKeys::OpenLevel), 2);
}

}  // namespace vo::test
