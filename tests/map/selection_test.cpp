// Taps on the map's markers: what an open, a locked and the current level do, with the profile
// opening the level from the map's event.
#include <gtest/gtest.h>

#include <vector>

#include "map/MapCamera.h"
#include "map_fixture.h"
#include "play/LevelManager.h"

namespace vo::test {

namespace {

// Records the map's two events.
struct Events {
    std::vector<int> selected, reached;
    // Make this after the device, whose constructor clears both events, and don't copy or move it:
    // the handlers keep its address. They stay registered until the next device clears them.
    Events() {
        LevelsMap::LevelSelected.Add(
            [this](Object*, const LevelReachedEventArgs& e) { selected.push_back(e.Number); });
        LevelsMap::LevelReached.Add(
            [this](Object*, const LevelReachedEventArgs& e) { reached.push_back(e.Number); });
    }
};

// The start window the profile opens; the real one comes with the menus.
GameObject* AddStartWindow(World& w) {
    GameObject* root = w.CreateObject("CanvasGlobal");
    GameObject* menu = w.CreateObject("MenuPlay", root);
    // Starts hidden, so finding it active later shows that the profile opened it.
    menu->SetActive(false);
    return menu;
}

// Runs frames until the mover stands still. The result is false if it is still walking at the time
// limit, so callers assert it.
bool WalkEnds(MapDevice& d) {
    return d.hp->RunUntil([&] { return !d.Mover()->isRunning(); }, 10);
}

}  // namespace

TEST(MapSelectionTest, TappingAnOpenLevelOpensItAndWalksTheCharacterThere) {
    MapDevice d(12, StoredStars("3 1"));
    GameObject* menu = AddStartWindow(d.world());
    auto* level = d.world().CreateObject("LevelManager")->AddComponent<LevelManager>();
    // Replaces the plain text of level 2 with one of another mode, so the target checked below can
    // only come from loading this level.
    d.world().resources.SetText("Levels/2", GoalLevel(2, 1));
    d.Build();
    Events events;
    ASSERT_EQ(d.map->CharacterLevel->Number, 3) << "placed at the last open level";

    // The choice is stored and the level loaded by the time the tap returns, while the walk has
    // only begun. Selecting and reaching are therefore recorded apart.
    d.TapLevel(2);
    EXPECT_EQ(events.selected, std::vector<int>{2});
    EXPECT_EQ(d.StoredInt("OpenLevel"), 2) << "written and saved by the profile";
    EXPECT_EQ(InitScript::openLevel, 2);
    EXPECT_EQ(level->currentLevel, 2) << "the level controller loaded the chosen level";
    EXPECT_EQ(level->target, Target::INGREDIENT);
    EXPECT_EQ(d.world().prefs.GetInt("LastUnlock"), 2);
    EXPECT_TRUE(menu->activeSelf());

    EXPECT_TRUE(d.Mover()->isRunning());
    EXPECT_TRUE(events.reached.empty()) << "reached only on arrival";
    ASSERT_TRUE(WalkEnds(d));
    EXPECT_EQ(events.reached, std::vector<int>{2});
    EXPECT_EQ(d.map->CharacterLevel->Number, 2);
    // The character stops at the marker's path pivot, not at the marker's own position, and may be
    // a little off it.
    EXPECT_LT(Distance(d.Mover()->transform().position(), d.Marker(2)->PathPivot), 0.2f);

    // With the start window open, another tap is passed over by the profile.
    d.TapLevel(1);
    // The map still raises its event for level 1. It is the profile that ignores it, so the saved
    // values stay at 2.
    EXPECT_EQ(events.selected, (std::vector<int>{2, 1}));
    EXPECT_EQ(d.StoredInt("OpenLevel"), 2);
    EXPECT_EQ(d.world().prefs.GetInt("LastUnlock"), 2);
}

TEST(MapSelectionTest, TappingALockedLevelRaisesNothingAndTheCharacterStays) {
    // Two stars on level 1 open level 2. Level 3 stays locked because level 2 has none.
    MapDevice d(12, StoredStars("2"));
    d.Build();
    Events events;
    d.TapLevel(3);
    EXPECT_TRUE(events.selected.empty());
    EXPECT_TRUE(d.world().log.Contains("Can't go to locked level number 3."));
    EXPECT_FALSE(d.Mover()->isRunning());
    EXPECT_EQ(d.map->CharacterLevel->Number, 2);
    EXPECT_EQ(d.StoredInt("OpenLevel"), -999);
}

TEST(MapSelectionTest, TappingTheCurrentLevelOpensItAndArrivesAtOnce) {
    PrefMap stored = StoredStars("1");
    stored.emplace("LastUnlock", 2);
    MapDevice d(12, stored);
    d.Build();
    Events events;
    d.TapLevel(2);
    EXPECT_EQ(events.selected, std::vector<int>{2});
    EXPECT_EQ(events.reached, std::vector<int>{2}) << "a walk to where it stands ends at once";
    EXPECT_EQ(d.StoredInt("OpenLevel"), 2);
}

TEST(MapSelectionTest, WithConfirmationTheLevelIsSelectedButTheCharacterStays) {
    MapDevice d(12, StoredStars("1 1"));
    d.Build();
    // With confirmation on, a tap only reports the level; the character stays at level 3, the last
    // open one.
    d.map->IsConfirmationEnabled = true;
    Events events;
    d.TapLevel(1);
    EXPECT_EQ(events.selected, std::vector<int>{1});
    EXPECT_FALSE(d.Mover()->isRunning());
    EXPECT_EQ(d.map->CharacterLevel->Number, 3);
}

TEST(MapSelectionTest, WithoutAHandlerTheCharacterStillGoesButNothingIsStored) {
    // Without the profile nothing handles the selection, so nothing writes LastUnlock. The walk
    // belongs to the map and needs no handler.
    MapDevice d(12, StoredStars("1 1"), /*profile=*/false);
    d.Build();
    d.TapLevel(1);
    EXPECT_EQ(d.world().prefs.HasKey("LastUnlock"), false);
    ASSERT_TRUE(WalkEnds(d));
    EXPECT_EQ(d.map->CharacterLevel->Number, 1);
}

TEST(MapSelectionTest, ADragThatStartsOnAMarkerMovesTheMapAndSelectsNothing) {
    // Eleven levels won make level 12 the last open one, so a plain tap on its marker would select
    // it.
    MapDevice d(30, StoredStars("1 1 1 1 1 1 1 1 1 1 1"));
    d.Build();
    Events events;
    ASSERT_EQ(d.map->CharacterLevel->Number, 12);
    // The map follows the finger, so the marker stays under it all the way.
    const Vec2 at = d.ScreenOf(d.Marker(12)->transform().position());
    const float before = d.CameraAt().y;
    d.hp->Drag(at, at + Vec2(0, -200), 0.3);
    EXPECT_TRUE(events.selected.empty());
    EXPECT_GT(d.CameraAt().y, before + 1) << "the camera went up as the picture went down";
    EXPECT_LT(Distance(d.ScreenOf(d.Marker(12)->transform().position()), at + Vec2(0, -200)), 30);
    EXPECT_EQ(d.Marker(12)->transform().localScale, d.Marker(12)->_baseScale)
        << "pressed look undone";

    // The marker is open and was just shown to be back in its normal state, so only this switch
    // can keep the tap from selecting it.
    d.map->IsClickEnabled = false;
    d.TapLevel(12);
    EXPECT_TRUE(events.selected.empty());
}

TEST(MapSelectionTest, AMarkerGrowsUnderThePointerAndShrinksWhilePressed) {
    MapDevice d(12, StoredStars("1"));
    d.Build();
    MapLevel* m = d.Marker(2);
    const Vec2 at = d.ScreenOf(m->transform().position());
    const float base = m->_baseScale.x;
    d.hp->PointerMove(at);
    // The look is checked after a frame each time, once the pointer's new state has been handled.
    d.hp->Step();
    EXPECT_FLOAT_EQ(m->transform().localScale.x, base * 1.05f);
    d.hp->PointerDown(at);
    d.hp->Step();
    // Both factors apply to the base size and don't build on each other: a base of 1 goes from
    // 1.05 to 0.95, not to 1.05 * 0.95.
    EXPECT_FLOAT_EQ(m->transform().localScale.x, base * 0.95f);
    // Released 300 pixels to the side, where the pointer is no longer over the marker, so neither
    // the pressed nor the grown size may remain.
    d.hp->PointerUp(at + Vec2(300, 0));
    d.hp->Step();
    EXPECT_FLOAT_EQ(m->transform().localScale.x, base) << "left without a click";
}

}  // namespace vo::test
