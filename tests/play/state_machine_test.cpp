// The level's game states on the real level screen: a table of (state reached the way the game
// reaches it, an event, the state that follows, the windows then shown), then the rules around
// them: the continue, the next level after a win, the rating prompt, the map's camera, the clock
// of a timed level and what must never happen twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/LevelWorld.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Time.h"

namespace vo::test {

namespace {

// Tests that play this level register it with AddLevel first.
// ALevelThatCannotBeLoadedGoesBackToTheMap leaves that out and depends on the number having no
// level file of its own.
constexpr int kLevel = 901;

// The state a row starts from, reached by playing: each step is what the game itself does.
void Reach(LevelWorld& w, GameState from) {
    // The second level gives a win somewhere to lead: the WonWindowClosed row expects MenuPlay for
    // the next level. No third one is added, which NoLevelAfterTheLastStaysOnTheMap relies on.
    w.AddLevel(kLevel, SmallLevel());
    w.AddLevel(kLevel + 1, SmallLevel());
    // States that come before the board is in play return from this switch. The others leave it
    // through the default, start the level below and go on from Playing in the second switch.
    switch (from) {
        case GameState::Map:
            return;
        case GameState::PrepareGame:
            w.ChooseLevel(kLevel);
            ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Play"));
            return;
        case GameState::WaitForPopup:
            // Goes through the earlier state first, so both levels are registered twice, with the
            // same text. A failed assertion in the inner call ends just that call, and this one
            // carries on.
            Reach(w, GameState::PrepareGame);
            ASSERT_TRUE(w.RunUntilState(GameState::WaitForPopup, 5));
            return;
        default:
            break;
    }
    ASSERT_TRUE(w.StartLevel(kLevel));
    switch (from) {
        case GameState::Pause:
            // The key starts the pause window, and the state turns to Pause once that window has
            // opened, so the state has to be waited for.
            w.hp.PressKey(Key::Back);
            ASSERT_TRUE(w.RunUntilState(GameState::Pause, 2));
            return;
        case GameState::PreFailed:
            // The last move is used up without the first star.
            w.lm->Limit = 0;
            w.lm->CheckWinLose();
            w.hp.Advance(1);  // the offer waits for an answer
            return;
        case GameState::GameOver:
            // Takes the same losing path as PreFailed, including the second's wait, then turns the
            // offer down.
            w.lm->Limit = 0;
            w.lm->CheckWinLose();
            w.hp.Advance(1);
            ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/PreFailed/GiveUp"));
            ASSERT_TRUE(w.RunUntilState(GameState::GameOver, 3));
            // The state changes before its window has finished opening. The extra time lets a row
            // tap the window's buttons straight away.
            w.hp.Advance(kWindowOpens);
            return;
        case GameState::Win:
            // The last move is used up with the first star: the bonus runs, then the win.
            w.lm->Limit = 0;
            // Adds just what is missing to the first star: with star1 at 1000 and a score of 300
            // it pops 700, and a threshold met exactly counts. It has to come before CheckWinLose,
            // which would otherwise find no star and make the continue offer.
            w.lm->PopupScore(w.lm->star1 - LevelManager::Score, {}, 0);
            w.lm->CheckWinLose();
            ASSERT_TRUE(w.RunUntilState(GameState::Win, 30));
            w.hp.Advance(kWindowOpens);
            return;
        // Playing needs nothing more, since StartLevel already ends there.
        default:
            return;
    }
}

// One row of the table. The fixture builds a new world for it, calls Reach with the starting
// state, runs the event and compares the state and windows at that moment.
struct Transition {
    const char* name;
    GameState from;
    // Has to advance the clock itself when the change takes time, because nothing is stepped
    // between the event and the checks. A row that doesn't advance it asserts that the change is
    // immediate.
    std::function<void(LevelWorld&)> event;
    GameState to;
    // Compared as a whole list, so a window left open by mistake fails the row as surely as a
    // missing one. Empty means no window at all.
    std::vector<std::string> shown;
};

// A fatal assertion returns from the function it stands in, so a failed tap is reported with its
// path but the calling test or event goes on.
void Tap(LevelWorld& w, const char* path) {
    ASSERT_TRUE(w.hp.TapButton(path)) << path;
}

class States : public ::testing::TestWithParam<Transition> {};

TEST_P(States, Follow) {
    const Transition& t = GetParam();
    LevelWorld w;
    Reach(w, t.from);
    // Reach can give up halfway on a failed assertion without ending this test. Checking here
    // keeps the event from running in the wrong state and reporting a misleading result.
    ASSERT_EQ(w.lm->gameStatus(), t.from) << "could not reach the starting state";
    t.event(w);
    // Compared by name so that a failure prints the two states in words, not as numbers.
    EXPECT_EQ(std::string(GameStateName(w.lm->gameStatus())), GameStateName(t.to));
    EXPECT_EQ(w.ShownWindows(), t.shown);
}

// The last argument turns the row names into test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, States,
    ::testing::Values(Transition{"PlayOnTheStartWindow",
                                 GameState::Map,
                                 [](LevelWorld& w) {
                                     w.ChooseLevel(kLevel);
                                     Tap(w, "CanvasGlobal/MenuPlay/Image/Play");
                                 },
                                 GameState::PrepareGame,
                                 {"PrePlay"}},
                      Transition{"GoalBannerEnds",
                                 GameState::PrepareGame,
                                 [](LevelWorld& w) { w.hp.Advance(2.5); },
                                 GameState::WaitForPopup,
                                 {}},
                      Transition{"BoardSlidesIn",
                                 GameState::WaitForPopup,
                                 [](LevelWorld& w) { w.hp.Advance(1.2); },
                                 GameState::Playing,
                                 {}},
                      Transition{"BackKeyPauses",
                                 GameState::Playing,
                                 [](LevelWorld& w) {
                                     w.hp.PressKey(Key::Back);
                                     // Without this wait the state would still be Playing, because
                                     // Pause comes with the opened window.
                                     w.hp.Advance(kWindowOpens);
                                 },
                                 GameState::Pause,
                                 {"MenuPause"}},
                      Transition{"PauseButtonPauses",
                                 GameState::Playing,
                                 [](LevelWorld& w) {
                                     Tap(w, "Level/Canvas/Pause");
                                     w.hp.Advance(kWindowOpens);
                                 },
                                 GameState::Pause,
                                 {"MenuPause"}},
                      Transition{"Resume",
                                 GameState::Pause,
                                 [](LevelWorld& w) { Tap(w, "CanvasGlobal/MenuPause/Image/Play"); },
                                 GameState::Playing,
                                 {}},
                      Transition{"QuitLevelLosesIt",
                                 GameState::Pause,
                                 [](LevelWorld& w) { Tap(w, "CanvasGlobal/MenuPause/Image/Map"); },
                                 GameState::GameOver,
                                 {"MenuFailed"}},
                      Transition{"LastMoveWithoutTheStar",
                                 GameState::Playing,
                                 [](LevelWorld& w) {
                                     w.lm->Limit = 0;
                                     w.lm->CheckWinLose();
                                 },
                                 GameState::PreFailed,
                                 {"PreFailed"}},
                      Transition{"ContinueBought",
                                 GameState::PreFailed,
                                 [](LevelWorld& w) {
                                     // Adds the full price on top of whatever the profile holds,
                                     // so the purchase can't fail for lack of coins.
                                     w.profile->AddCoins(screens::kContinuePrice);
                                     Tap(w, "CanvasGlobal/PreFailed/Buy");
                                     w.hp.Advance(1);
                                 },
                                 GameState::Playing,
                                 {}},
                      Transition{"ContinueRefused",
                                 GameState::PreFailed,
                                 [](LevelWorld& w) {
                                     Tap(w, "CanvasGlobal/PreFailed/GiveUp");
                                     w.hp.Advance(1);
                                 },
                                 GameState::GameOver,
                                 {"MenuFailed"}},
                      Transition{
                          "LostWindowClosed",
                          GameState::GameOver,
                          [](LevelWorld& w) { Tap(w, "CanvasGlobal/MenuFailed/Image/Close"); },
                          GameState::Map,
                          {}},
                      Transition{"LastMoveWithTheStar",
                                 GameState::Playing,
                                 [](LevelWorld& w) {
                                     // Checked with no time passing, which catches the state
                                     // before the bonus has run on to Win.
                                     w.lm->Limit = 0;
                                     w.lm->PopupScore(w.lm->star1 - LevelManager::Score, {}, 0);
                                     w.lm->CheckWinLose();
                                 },
                                 GameState::PreWinAnimations,
                                 {}},
                      Transition{"WonWindowClosed",
                                 GameState::Win,
                                 [](LevelWorld& w) {
                                     Tap(w, "CanvasGlobal/MenuComplete/Image/Next");
                                     w.hp.Advance(1.2);
                                 },
                                 GameState::PrePlayNextLevel,
                                 {"MenuPlay"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(States, ContinueAddsTheExtraMovesOrSecondsForItsPrice) {
    struct Case {
        const char* limit;
        int coins;
        GameState after;
        int limitAfter;
        int coinsAfter;
    };
    // A continue costs 10 coins: 25 leave 15 and add 5 moves, and exactly 10 leave 0 and add 30
    // seconds. With 9, one short, the offer stays, the limit stays at 0 and no coin is taken.
    for (const Case c : {Case{"LIMIT 0/10", 25, GameState::Playing, 5, 15},
                         Case{"LIMIT 1/60", 10, GameState::Playing, 30, 0},
                         Case{"LIMIT 0/10", 9, GameState::PreFailed, 0, 9}}) {
        SCOPED_TRACE(std::string(c.limit) + ", " + std::to_string(c.coins) + " coins");
        LevelWorld w;
        w.AddLevel(kLevel, SmallLevel(c.limit));
        ASSERT_TRUE(w.StartLevel(kLevel));
        // Adding the difference lands on exactly c.coins whatever the profile held before; it may
        // be negative.
        w.profile->AddCoins(c.coins - InitScript::Coins);
        w.lm->Limit = 0;
        w.lm->CheckWinLose();
        // The buy button does nothing until the offer waits for an answer.
        Tap(w, "CanvasGlobal/PreFailed/Buy");
        EXPECT_EQ(InitScript::Coins, c.coins);
        w.hp.Advance(1);
        Tap(w, "CanvasGlobal/PreFailed/Buy");
        w.hp.Advance(0.1);
        EXPECT_EQ(w.lm->gameStatus(), c.after);
        EXPECT_EQ(w.lm->Limit, c.limitAfter);
        EXPECT_EQ(InitScript::Coins, c.coinsAfter);
        // The stored balance must match the one in memory, or a restart would bring spent coins
        // back.
        EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Coins), c.coinsAfter);
    }
}

TEST(States, AWinOpensTheNextLevelOnceAndPaysOnce) {
    LevelWorld w;
    w.hp.world.prefs.SetInt(PrefKeys::OpenLevel, 7);
    Reach(w, GameState::Win);                         // plays level 901 ...
    // Closing the won window goes by this preference and not by the level played, so it is set
    // again once the level has been started and won.
    w.hp.world.prefs.SetInt(PrefKeys::OpenLevel, 7);  // ... as if it were level 7
    w.AddLevel(8, SmallLevel());
    const int coins = InitScript::Coins;
    Tap(w, "CanvasGlobal/MenuComplete/Image/Next");
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::OpenLevel), 8);
    EXPECT_EQ(LevelManager::PreviousLevel, 7);
    EXPECT_TRUE(LevelManager::fromLevelComplete);
    EXPECT_EQ(w.lm->currentLevel, 8);
    EXPECT_EQ(InitScript::Coins, coins + 10) << "one star pays 10";

    // The won window shown again and closed again moves nothing on and pays nothing.
    w.lm->SetGameStatus(GameState::Win);
    w.hp.Advance(kWindowOpens);
    Tap(w, "CanvasGlobal/MenuComplete/Image/Next");
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::OpenLevel), 8);
    EXPECT_EQ(InitScript::Coins, coins + 10);
    // Nor does the bonus run a second time (it would give back a second life).
    const int lives = InitScript::lifes();
    w.lm->SetGameStatus(GameState::PreWinAnimations);
    EXPECT_EQ(w.lm->gameStatus(), GameState::Win);
    EXPECT_EQ(InitScript::lifes(), lives);
}

TEST(States, NoLevelAfterTheLastStaysOnTheMap) {
    LevelWorld w;
    Reach(w, GameState::Win);
    w.hp.world.prefs.SetInt(PrefKeys::OpenLevel, kLevel + 1);  // the last level there is
    Tap(w, "CanvasGlobal/MenuComplete/Image/Next");
    // Longer than the 1.2 s in which WonWindowClosed gets its MenuPlay, so a start window that
    // opened late would be noticed.
    w.hp.Advance(1.5);
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::OpenLevel), kLevel + 1);
    EXPECT_FALSE(w.Shown("MenuPlay"));
}

TEST(States, ResumingKeepsAContinueOfferReachedWhileThePauseWindowOpened) {
    LevelWorld w;
    Reach(w, GameState::Playing);
    w.hp.PressKey(Key::Back);  // pressed during the last move's cascade ...
    w.lm->Limit = 0;
    w.lm->CheckWinLose();  // ... which ends before the window has opened
    w.hp.Advance(kWindowOpens);
    // The pause window finishing its opening must not replace the offer with Pause.
    ASSERT_EQ(w.lm->gameStatus(), GameState::PreFailed);
    Tap(w, "CanvasGlobal/MenuPause/Image/Play");
    // Going back to Playing here would hand the player a level with no moves left and skip the
    // offer.
    EXPECT_EQ(w.lm->gameStatus(), GameState::PreFailed);
    EXPECT_TRUE(w.Shown("PreFailed"));
}

TEST(States, PausedAgainStaysPaused) {
    LevelWorld w;
    Reach(w, GameState::Pause);
    EXPECT_EQ(w.hp.world.time.timeScale, 0);
    // A pause that noted the current time scale as the pace to return to would note 0 the second
    // time, and the resumed level would stand still.
    w.lm->SetGameStatus(GameState::Pause);
    EXPECT_EQ(w.hp.world.time.timeScale, 0);
    Tap(w, "CanvasGlobal/MenuPause/Image/Play");
    EXPECT_EQ(w.hp.world.time.timeScale, 1);
}

TEST(States, TheClockOfATimedLevelRunsAloneAndStopsOnTheMap) {
    LevelWorld w;
    w.AddLevel(kLevel, SmallLevel("LIMIT 1/60"));
    ASSERT_TRUE(w.StartLevel(kLevel));
    w.lm->RestartLevelTimer();  // a second start replaces the first clock
    w.lm->RestartLevelTimer();
    const int before = w.lm->Limit;
    // If the restarts added clocks instead of replacing them, three would run and take about 15
    // from the limit in these five seconds. The tolerance of 1 allows for where in a second the
    // clock started.
    w.hp.Advance(5.05);
    EXPECT_NEAR(w.lm->Limit, before - 5, 1) << "one second a second";
    w.lm->SetGameStatus(GameState::GameOver);
    w.lm->SetGameStatus(GameState::Map);
    // Just over a second, enough for one more tick to fall due after the map is shown.
    w.hp.Advance(1.1);
    EXPECT_FALSE(w.lm->LevelTimerRunning());
}

TEST(States, RatingPromptEverySoManyLevelsUntilRated) {
    struct Case {
        int every, rated, started;
        bool shown;
    };
    // With a prompt every 3 levels, 3 and 6 are multiples and show it, while 4 is not. A player
    // who has rated is not asked again, and an interval of 0 turns the prompt off instead of
    // dividing by it.
    for (const Case c : {Case{3, 0, 3, true}, Case{3, 0, 6, true}, Case{3, 0, 4, false},
                         Case{3, 1, 3, false}, Case{0, 0, 3, false}}) {
        SCOPED_TRACE("every " + std::to_string(c.every) + ", rated " + std::to_string(c.rated) +
                     ", " + std::to_string(c.started) + " started");
        LevelWorld w;
        // A bare object stands in for the prompt's prefab, as the test looks at nothing but
        // whether it exists and is active.
        w.hp.world.resources.RegisterTemplate("Prefabs/Rate", [](World& world, GameObject* p) {
            return world.CreateObject("Rate", p);
        });
        w.profile->ShowRateEvery = c.every;
        w.hp.world.prefs.SetInt(PrefKeys::Rated, c.rated);
        w.lm->passLevelCounter = c.started;
        w.lm->SetGameStatus(GameState::Map);
        GameObject* rate = w.profile->rate.Get();
        EXPECT_EQ(rate && rate->activeSelf(), c.shown);
    }
}

TEST(States, TheMapsCameraFollowsTheScreensShape) {
    struct Case {
        Vec2 screen;
        float viewSize;
    };
    // 1280 / 720 rounds to 1.78; 2.0 has no size of its own.
    for (const Case c :
         {Case{{720, 1280}, 5.3f}, Case{{800, 1280}, 6.25f}, Case{{1000, 1500}, 5.9f},
          Case{{1000, 1670}, 6.6f}, Case{{600, 1200}, 5.3f}, Case{{750, 1000}, 5.25f},
          Case{{800, 1000}, 4.9f}}) {
        LevelWorld w;
        // Set before EnableMap, which picks the view size from height over width: 800 by 1280
        // gives 1.6 and a size of 6.25. The shape 2.0 ends up with the same 5.3 as 1.78.
        w.hp.world.screenSize = c.screen;
        w.lm->EnableMap(true);
        EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, c.viewSize)
            << c.screen.x << " x " << c.screen.y;
        // The level's own view is 6.5 for each of these shapes, so leaving the map must undo the
        // size chosen for it.
        w.lm->EnableMap(false);
        EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 6.5f);
    }
}

TEST(States, ALevelThatCannotBeLoadedGoesBackToTheMap) {
    LevelWorld w;
    w.ChooseLevel(kLevel);  // no such level file
    Tap(w, "CanvasGlobal/MenuPlay/Image/Play");
    // Checked without advancing the clock: the failed load has to return to the map within the tap
    // itself.
    EXPECT_EQ(w.lm->gameStatus(), GameState::Map);
    EXPECT_FALSE(w.Shown("PrePlay"));
}

}  // namespace

// The shipped game: level 60 leads on to 61, and the win of the last shipped level keeps the
// player on the map with that level open, as the win of any level without a successor does.
TEST(States, TheShippedLastLevelsWinStaysOnTheMap) {
    int last = 0;
    {
        // Counts up from 1 to the first number without a file, so a gap in the numbering would end
        // the count early. The inner scope destroys this world before the loop below builds its
        // own, as they share static state such as the score.
        LevelWorld probe;
        while (probe.hp.world.resources.LoadText("Levels/" + std::to_string(last + 1)))
            ++last;
    }
    // Guards the count: if no level text could be read, last would be 0 and the loop would test a
    // level that doesn't exist.
    ASSERT_GE(last, 200);
    for (const int level : {60, last}) {
        LevelWorld w;
        ASSERT_TRUE(w.StartLevel(level)) << level;
        // Won the quick way whatever the level's goal: its last move made with the first star.
        w.lm->target = Target::SCORE;
        // Together with the score target, this lets CheckWinLose decide on the star alone, whether
        // the shipped level is timed or has something to collect.
        w.lm->limitType = LIMIT::MOVES;
        w.lm->Limit = 0;
        w.lm->PopupScore(w.lm->star1 - LevelManager::Score, {}, 0);
        w.lm->CheckWinLose();
        ASSERT_TRUE(w.RunUntilState(GameState::Win, 60)) << level;
        w.hp.Advance(kWindowOpens);
        Tap(w, "CanvasGlobal/MenuComplete/Image/Next");
        w.hp.Advance(1.5);
        const bool lastOne = level == last;
        // After level 60 the open level becomes 61 and its start window shows. After the last one
        // the number stays as it was and no window opens.
        EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::OpenLevel), lastOne ? level : level + 1);
        EXPECT_EQ(w.Shown("MenuPlay"), !lastOne) << level;
    }
}

}  // namespace vo::test
