// The first-level highlight on the real level screen: on level 1 it lifts the move search's move
// above a dark overlay with a hand showing the swap, and the player's own swap ends it for good;
// other levels and a second visit to level 1 show nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/LevelWorld.h"
#include "ui/TutorialManager.h"

namespace vo::test {

namespace {

TutorialManager* Manager(LevelWorld& w) {
    GameObject* obj = w.Top("Level")->transform.Find("TutorialManager");
    return obj ? obj->GetComponent<TutorialManager>() : nullptr;
}

bool OverlayShown(LevelWorld& w) {
    TutorialManager* t = Manager(w);
    return t && t->tutorial && t->tutorial->activeInHierarchy();
}

TEST(Tutorial, OnLevelOnePointsAtTheHintedMoveAndEndsOnThePlayersSwap) {
    LevelWorld w(3);
    ASSERT_TRUE(w.StartLevel(1));
    TutorialManager* t = Manager(w);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(w.hp.RunUntil([&] { return OverlayShown(w); }, 5)) << "no highlight on level 1";

    // The lifted items are the move search's move, above the overlay with their squares.
    AI* ai = AI::THIS;
    std::set<Item*> hinted, lifted;
    for (const Ref<Item>& it : ai->GetCombine())
        hinted.insert(it.Get());
    for (const Ref<Item>& it : t->items)
        lifted.insert(it.Get());
    ASSERT_EQ(lifted.size(), 3u);
    EXPECT_EQ(lifted, hinted);
    for (Item* it : lifted) {
        EXPECT_EQ(it->gameObject()->sortingOrder, 6);
        EXPECT_EQ(it->square->gameObject()->sortingOrder, 4);
    }
    int othersLifted = 0;
    for (Item* it : w.lm->GetItems())
        if (!lifted.count(it)) othersLifted += it->gameObject()->sortingOrder != 2;
    EXPECT_EQ(othersLifted, 0);

    // The hand moves from the item to move along the swap, offset so its fingertip is on it.
    GameObject* hand = t->tutorial->transform.Find("Hand");
    ASSERT_NE(hand, nullptr);
    const Vec3 tip = ai->tipItem->transform().position();
    const Vec2 start{tip.x + 0.5f, tip.y - 1}, end = start + ai->vDirection.xy();
    float along = -1;
    for (int frame = 0; frame < 20; ++frame) {
        w.hp.Step();
        const Vec2 at = hand->transform.position().xy();
        const Vec2 d = end - start;
        const float k = ((at.x - start.x) * d.x + (at.y - start.y) * d.y) / (d.x * d.x + d.y * d.y);
        EXPECT_NEAR(Distance(at, start + d * k), 0, 1e-3f) << "off the line of the swap";
        EXPECT_GE(k, -1e-3f);
        EXPECT_LE(k, 1 + 1e-3f);
        along = std::max(along, k);
    }
    EXPECT_GT(along, 0.1f) << "the hand does not move";

    // The player's swap takes it away; the items go back to their own places in the drawing.
    ASSERT_TRUE(w.PlayHint());
    EXPECT_FALSE(OverlayShown(w));
    EXPECT_TRUE(t->showed);
    for (const Ref<Item>& it : t->items) {
        if (!it) continue;
        EXPECT_EQ(it->gameObject()->sortingOrder, 2);
        if (it->square) {
            EXPECT_EQ(it->square->gameObject()->sortingOrder, 0);
        }
    }

    // Level 1 again without leaving the level screen: nothing.
    ASSERT_TRUE(w.Settle());
    w.lm->SetGameStatus(GameState::GameOver);
    w.hp.Advance(0.5);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuFailed/Image/Close"));
    ASSERT_TRUE(w.StartLevel(1));
    w.hp.Advance(3);
    EXPECT_FALSE(OverlayShown(w));
}

// A flick: press, move and release all arrive before one frame runs.
void Flick(LevelWorld& w, Vec2 from, Vec2 to) {
    w.hp.PointerDown(from);
    w.hp.PointerMove((from + to) * 0.5f);
    w.hp.PointerUp(to);
    w.hp.Step();
}

struct HintDrag {
    Vec2 from, to;
};

HintDrag Hint() {
    AI* ai = AI::THIS;
    EXPECT_TRUE(ai->FindPossibleMove() && ai->tipItem);
    Camera* camera = Camera::main();
    const Vec3 at = ai->tipItem->transform().position();
    return {camera->WorldToScreenPoint(at).xy(),
            camera->WorldToScreenPoint(at + ai->vDirection).xy()};
}

// A flick within one frame on the shown pair swaps it (and ends the highlight) for exactly one
// move, and leaves no drag behind that a later press could set off as a second swap.
TEST(Tutorial, AFlickWithinOneFrameSwapsOnceForOneMove) {
    LevelWorld w(3);
    ASSERT_TRUE(w.StartLevel(1));
    ASSERT_TRUE(w.hp.RunUntil([&] { return OverlayShown(w); }, 5));
    const int moves = w.lm->Limit;
    const HintDrag d = Hint();
    Flick(w, d.from, d.to);
    EXPECT_FALSE(OverlayShown(w));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.lm->Limit, moves - 1) << "the flick made no swap";
    for (Item* it : w.lm->GetItems())
        EXPECT_FALSE(it->dragThis) << "a drag outlived its release";

    // An ordinary drag afterwards costs one move more.
    ASSERT_TRUE(w.PlayHint());
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.lm->Limit, moves - 2);
}

TEST(Tutorial, OtherLevelsShowNoHighlight) {
    LevelWorld w(3);
    ASSERT_TRUE(w.StartLevel(2));
    w.hp.Advance(4);
    EXPECT_FALSE(OverlayShown(w));
    EXPECT_FALSE(Manager(w)->showed);
    EXPECT_TRUE(Manager(w)->items.empty());
}

}  // namespace

}  // namespace vo::test
