// The first-meeting hint on the level screen as the binary builds it: a goal or an obstacle new to
// the player shows its row once, remembered in the profile across a restart; the new kinds of one
// level share one window; level 1 shows none; the hint waits for the player's windows, holds the
// level while it shows, and goes with the back key. A world that has not allowed hints (the
// simulator's, the board lab's) never shows one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "common/LevelWorld.h"
#include "common/Waits.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"
#include "ui/FirstMeeting.h"
#include "ui/MeetingKinds.h"
#include "ui/WindowStack.h"

namespace vo::test {

namespace {

constexpr int kLevel = 902;
const std::string kCollect = SmallLevel("MODE 1\nCOLLECT COUNT 5/0\nCOLLECT ITEMS 1/0");
// Cover layers to clear, on a board that has layers: two kinds new at once.
const std::string kLayers = LevelText(
    "20 20 10 10 10 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 20 20",
    std::string(kSmallLevelHeader) + "MODE 3\n");

// The level world of a player's run: hints allowed, as the game binary allows them.
struct HintWorld : LevelWorld {
    explicit HintWorld(std::shared_ptr<MemoryPrefsBackend> store = nullptr)
        : LevelWorld(1, std::move(store)) {
        FirstMeeting::Allow(hp.world, true);
    }
    bool HintShown() const { return Shown(FirstMeeting::kWindow); }
    // The rows the hint shows, in their order from the top.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const MeetingKind& k : MeetingKinds())
            if (Shown(std::string(FirstMeeting::kWindow) + "/Image/Row" + std::string(k.name)))
                rows.emplace_back(k.name);
        std::sort(rows.begin(), rows.end(),
                  [this](const std::string& a, const std::string& b) { return RowY(a) > RowY(b); });
        return rows;
    }
    float RowY(const std::string& kind) const {
        return Window(std::string(FirstMeeting::kWindow) + "/Image/Row" + kind)
            ->transform.localPosition.y;
    }
    // Starts the level and waits for the hint: true when it showed.
    bool StartAndWaitForHint(int level) {
        return StartLevel(level) && hp.RunUntil([&] { return HintShown(); }, 2);
    }
};

Rect RectOf(const LevelWorld& w, const std::string& path) {
    const GameObject* obj = w.Window(path);
    const Widget* widget = obj ? obj->GetComponent<Widget>() : nullptr;
    return widget ? widget->CanvasRect() : Rect{};
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

}  // namespace

TEST(FirstMeeting, ANewGoalShowsOnceAndNeverAgainAlsoAfterARestart) {
    auto store = std::make_shared<MemoryPrefsBackend>();
    {
        HintWorld w(store);
        w.AddLevel(kLevel, kCollect);
        ASSERT_TRUE(w.StartAndWaitForHint(kLevel));
        EXPECT_EQ(w.Rows(), std::vector<std::string>{"GoalCollect"});
        EXPECT_EQ(WindowStack::TopWindow(w.hp.world)->name, FirstMeeting::kWindow);
        EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Met("GoalCollect")), 1);
        w.hp.Advance(kWindowOpens);
        w.hp.PressKey(Key::Back);
        w.hp.Advance(kWindowOpens);
        EXPECT_FALSE(w.HintShown()) << "the back key closes it";
        EXPECT_EQ(w.lm->gameStatus(), GameState::Playing) << "and the level plays on";
        EXPECT_FALSE(w.Shown("MenuPause")) << "the same press does not pause the level";

        // The level again, in the same run.
        w.lm->SetGameStatus(GameState::Map);
        ASSERT_TRUE(w.StartLevel(kLevel));
        w.hp.Advance(3);
        EXPECT_FALSE(w.HintShown());
    }
    HintWorld restarted(store);  // the game started again on the same profile
    restarted.AddLevel(kLevel + 1, kCollect);
    ASSERT_TRUE(restarted.StartLevel(kLevel + 1));
    restarted.hp.Advance(3);
    EXPECT_FALSE(restarted.HintShown());
}

TEST(FirstMeeting, TwoNewKindsShareOneWindowThatFitsTheScreen) {
    HintWorld w;
    w.AddLevel(kLevel, kLayers);
    ASSERT_TRUE(w.StartAndWaitForHint(kLevel));
    EXPECT_EQ(w.Rows(), (std::vector<std::string>{"GoalLayers", "Layer"}));
    w.hp.Advance(kWindowOpens);
    const std::string window = FirstMeeting::kWindow;
    const Rect screen = RectOf(w, window + "/Dim");
    const Rect panel = RectOf(w, window + "/Image/Panel");
    EXPECT_TRUE(Inside(panel, screen));
    EXPECT_TRUE(Inside(RectOf(w, window + "/Image/Close"), screen));  // on the panel's corner
    for (const char* part :
         {"Ok", "RowGoalLayers/Picture", "RowGoalLayers/Text", "RowLayer/Picture", "RowLayer/Text"})
        EXPECT_TRUE(Inside(RectOf(w, window + "/Image/" + part), panel)) << part;
    // "Got it" closes it as the corner does, and nothing else opens after it.
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/FirstMeeting/Image/Ok"));
    w.hp.Advance(2);
    EXPECT_EQ(WindowStack::TopWindow(w.hp.world), nullptr);
}

// Every kind of today at once: the rows shrink to keep the panel on the screen, none on another.
TEST(FirstMeeting, ManyNewKindsAtOnceStayOnTheScreen) {
    HintWorld w;
    w.AddLevel(kLevel, LevelText("20 50 13 14 16 17\n"
                                 "10 10 10 10 10 10\n"
                                 "10 10 10 10 10 10\n"
                                 "10 10 10 10 10 10\n"
                                 "10 10 10 10 10 10\n"
                                 "10 10 10 10 10 10",
                                 std::string(kSmallLevelHeader) + "MODE 3\nLIMIT 1/60\n"));
    ASSERT_TRUE(w.StartAndWaitForHint(kLevel));
    w.hp.Advance(kWindowOpens);
    const std::vector<std::string> rows = w.Rows();
    EXPECT_EQ(rows, (std::vector<std::string>{"GoalLayers", "Timed", "Layer", "DoubleLayer", "Cage",
                                              "SolidBlock", "Undestroyable", "Thriving"}));
    const std::string image = std::string(FirstMeeting::kWindow) + "/Image/";
    const Rect screen = RectOf(w, std::string(FirstMeeting::kWindow) + "/Dim");
    const Rect panel = RectOf(w, image + "Panel");
    EXPECT_TRUE(Inside(panel, screen));
    float below = panel.y + panel.h;
    for (const std::string& r : rows) {
        const Rect text = RectOf(w, image + "Row" + r + "/Text");
        EXPECT_TRUE(Inside(RectOf(w, image + "Row" + r + "/Picture"), panel)) << r;
        EXPECT_TRUE(Inside(text, panel)) << r;
        EXPECT_LE(text.y + text.h, below + 0.5f) << r << " runs into the row above it";
        below = text.y;
    }
    EXPECT_GE(below, RectOf(w, image + "Ok").y + RectOf(w, image + "Ok").h - 0.5f);
}

TEST(FirstMeeting, LevelOneShowsNoneAndItsGoalCountsAsMet) {
    HintWorld w;
    ASSERT_TRUE(w.StartLevel(1));
    w.hp.Advance(3);
    EXPECT_FALSE(w.HintShown()) << "no window over the hand tutorial";
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Met("GoalScore")), 1);
    w.lm->SetGameStatus(GameState::Map);
    w.AddLevel(kLevel, SmallLevel());  // a score level: met on level 1
    ASSERT_TRUE(w.StartLevel(kLevel));
    w.hp.Advance(3);
    EXPECT_FALSE(w.HintShown());
}

// While it shows, the level waits: no move is made under it, and a timed level's clock stands.
TEST(FirstMeeting, TheLevelWaitsUnderIt) {
    HintWorld w;
    w.AddLevel(kLevel, SmallLevel("LIMIT 1/30"));
    ASSERT_TRUE(w.StartAndWaitForHint(kLevel));
    EXPECT_EQ(w.Rows(), (std::vector<std::string>{"GoalScore", "Timed"}));
    const int seconds = w.lm->Limit, moves = w.lm->moveID;
    w.hp.Advance(1);
    ASSERT_TRUE(w.PlayHint());
    w.hp.Advance(4);
    EXPECT_EQ(w.lm->Limit, seconds) << "no second went by under the hint";
    EXPECT_EQ(w.lm->moveID, moves) << "the drag on the window moved no fruit";
    w.Window(FirstMeeting::kWindow)->GetComponent<AnimationManager>()->CloseMenu();
    w.hp.Advance(3.2);
    EXPECT_LE(w.lm->Limit, seconds - 3);
    ASSERT_TRUE(w.PlayHint());
    w.hp.Advance(2);
    EXPECT_EQ(w.lm->moveID, moves + 1);
}

// A window the player opened comes first: the hint waits until it has closed.
TEST(FirstMeeting, WaitsForAWindowThePlayerOpened) {
    HintWorld w;
    w.AddLevel(kLevel, kCollect);
    w.ChooseLevel(kLevel);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Play"));
    w.Window("BoostShop")->SendMessage("SetBoost:Bomb");  // opened as the board comes in
    ASSERT_TRUE(w.RunUntilState(GameState::Playing, 10));
    w.hp.Advance(2);
    EXPECT_FALSE(w.HintShown());
    EXPECT_EQ(WindowStack::TopWindow(w.hp.world)->name, "BoostShop");
    w.Window("BoostShop")->GetComponent<AnimationManager>()->CloseMenu();
    EXPECT_TRUE(w.hp.RunUntil([&] { return w.HintShown(); }, 1));
}

// The simulator, the board lab and the tests' worlds build the same level screen without
// allowing hints: a level full of new kinds plays with no window and writes nothing.
TEST(FirstMeeting, AWorldThatDidNotAllowThemShowsNone) {
    LevelWorld w;
    w.AddLevel(kLevel, kLayers);
    ASSERT_TRUE(w.StartLevel(kLevel));
    w.hp.Advance(3);
    EXPECT_FALSE(w.Shown(FirstMeeting::kWindow));
    EXPECT_FALSE(w.hp.world.prefs.HasKey(PrefKeys::Met("GoalLayers")));
}

// Which kinds a level file holds, from its cells, its goal and its limit.
TEST(MeetingKinds, AreFoundFromTheLevelFile) {
    struct Case {
        const char* header;
        const char* cells;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"MODE 0\nLIMIT 0/20", "10 10 00", {"GoalScore"}},
        {"MODE 1\nLIMIT 1/60", "10 10 10", {"GoalCollect", "Timed"}},
        {"MODE 2\nLIMIT 0/20", "10 13 23", {"GoalIngredients", "Layer", "Cage"}},
        {"MODE 3\nLIMIT 0/20", "20 57 10", {"GoalLayers", "Layer", "DoubleLayer", "Thriving"}},
        {"MODE 0\nLIMIT 0/20", "14 16 10", {"GoalScore", "SolidBlock", "Undestroyable"}},
        // Portal ends on any square kind; a hole has none.
        {"MODE 0\nLIMIT 0/20", "12 21 01", {"GoalScore", "Layer", "Portal"}},
        // A hole carries nothing, and a second digit outside the list places nothing.
        {"MODE 0\nLIMIT 0/20", "04 07 19", {"GoalScore"}},
        {"MODE 3\nLIMIT 0/20", "30 18 33", {"GoalLayers", "Cage", "Crate", "Jam"}},
        // A two-square belt that trades its pair.
        {"MODE 0\nLIMIT 0/20", "60 80 10", {"GoalScore", "Belt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        LevelData data;
        ASSERT_TRUE(ReadLevelData(LevelText(c.cells, std::string(c.header) + "\n"), data));
        std::vector<std::string> found;
        for (const MeetingKind* k : KindsIn(LevelFacts::Of(data)))
            found.emplace_back(k->name);
        EXPECT_EQ(found, c.kinds);
    }
}

// Each row of the table has a picture the art draws and a row of its own in the window.
TEST(MeetingKinds, EachHasItsPictureAndItsRow) {
    HintWorld w;
    for (const MeetingKind& k : MeetingKinds()) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_TRUE(w.hp.world.sprites.Find(std::string(k.picture)).valid());
        if (!k.under.empty()) {
            EXPECT_TRUE(w.hp.world.sprites.Find(std::string(k.under)).valid());
        }
        EXPECT_NE(w.Window(std::string(FirstMeeting::kWindow) + "/Image/Row" + std::string(k.name)),
                  nullptr);
        EXPECT_EQ(FindMeetingKind(k.name), &k);
        EXPECT_FALSE(k.sentence.empty());
    }
}

}  // namespace vo::test
