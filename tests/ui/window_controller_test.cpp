// The window controller by window name, on the real level screen: a table of (window, button,
// state before, state after, windows then shown, what the profile gained or lost), then what the
// windows show when they open and what they do when their opening ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/LevelWorld.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "ui/AnimationManager.h"
#include "ui/Tutorial.h"

namespace vo::test {

namespace {

// Reach adds this level and the one after it to each world it prepares, so a won level has a next
// one to go on to.
constexpr int kLevel = 901;

// Reaches a state the way the game does; Map means the level's start window is open.
void Reach(LevelWorld& w, GameState from) {
    w.AddLevel(kLevel, SmallLevel());
    w.AddLevel(kLevel + 1, SmallLevel());
    if (from == GameState::Map) {
        // The level is only chosen, not started: its start window opens and gets half a second,
        // and the function returns before any of the play setup below.
        w.ChooseLevel(kLevel);
        w.hp.Advance(0.5);
        return;
    }
    ASSERT_TRUE(w.StartLevel(kLevel));
    // With no moves left, CheckWinLose has something to decide. Pause and plain play put 10 moves
    // back so that the level isn't over; the lost states and the won one keep the zero.
    w.lm->Limit = 0;
    switch (from) {
        case GameState::Pause:
            w.lm->Limit = 10;
            w.hp.PressKey(Key::Back);
            ASSERT_TRUE(w.RunUntilState(GameState::Pause, 2));
            return;
        case GameState::PreFailed:
            w.lm->CheckWinLose();
            w.hp.Advance(1);  // the offer waits for an answer
            return;
        // A lost level is reached through the offer to continue: the offer opens, gets a second,
        // and GiveUp turns it down. The further half second lets the failed window open before a
        // test taps in it.
        case GameState::GameOver:
            w.lm->CheckWinLose();
            w.hp.Advance(1);
            ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/PreFailed/GiveUp"));
            ASSERT_TRUE(w.RunUntilState(GameState::GameOver, 3));
            w.hp.Advance(0.5);
            return;
        case GameState::Win:
            // Adds just the points missing to the first star: with star1 at 100 and a score of 30
            // that would be 70. It has to come before CheckWinLose, because with zero moves and
            // too few points the level would count as lost.
            w.lm->PopupScore(w.lm->star1 - LevelManager::Score, {}, 0);
            w.lm->CheckWinLose();
            ASSERT_TRUE(w.RunUntilState(GameState::Win, 30));
            w.hp.Advance(1);
            return;
        default:
            w.lm->Limit = 10;
            return;
    }
}

// Every window under "CanvasGlobal" and banner of the level that is shown, in layout order.
std::vector<std::string> Shown(const LevelWorld& w) {
    // Only direct children of the canvas are looked at, by their own active flag, and the two
    // banners are added last. The lists in the table must keep this order, so "PreFailed" stands
    // before "GemsShop".
    std::vector<std::string> out;
    if (GameObject* menus = w.Top("CanvasGlobal"))
        for (GameObject* win : menus->children())
            if (win->activeSelf()) out.push_back(win->name);
    for (const char* banner : {"PrePlay", "MenuGameOver"})
        if (w.Shown(banner)) out.push_back(banner);
    return out;
}

// Switches the window on directly, without the game event that would normally lead to it, so the
// game state stays as it was. The half second lets the opening run before anything is tapped.
void Open(LevelWorld& w, const char* window) {
    w.Window(window)->SetActive(true);
    w.hp.Advance(0.5);
}

// One line of the table. Coins and lives are changes, not totals, and are measured around the
// press alone. The last three fields may be left out: no change, starting from 20 coins.
struct Row {
    const char* name;
    GameState from;
    std::function<void(LevelWorld&)> press;
    GameState to;
    std::vector<std::string> shown;
    int coins = 0;  // change of the balance
    int lives = 0;  // change of the lives
    int coinsBefore = 20;
};

// A failed ASSERT leaves only this lambda, so the checks after the press still run. The path is
// kept as a bare pointer, which is fine for string literals because they live as long as the
// program.
std::function<void(LevelWorld&)> Tap(const char* path) {
    return [path](LevelWorld& w) { ASSERT_TRUE(w.hp.TapButton(path)) << path; };
}

// Runs two actions in order, and nests for longer sequences. Both are captured by value, since the
// returned function is called long after the arguments are gone. The second runs even when an
// ASSERT in the first has failed.
std::function<void(LevelWorld&)> Then(std::function<void(LevelWorld&)> a,
                                      std::function<void(LevelWorld&)> b) {
    return [a, b](LevelWorld& w) {
        a(w);
        b(w);
    };
}

class Buttons : public ::testing::TestWithParam<Row> {};

TEST_P(Buttons, DoWhatTheirWindowSays) {
    const Row& r = GetParam();
    LevelWorld w;
    Reach(w, r.from);
    // The ASSERTs inside Reach end only Reach itself, so the state is checked again here before
    // anything is pressed.
    ASSERT_EQ(w.lm->gameStatus(), r.from) << "could not reach the starting state";
    // Adds the difference, which may be negative, so the balance is exactly coinsBefore whatever
    // the run began with: from 50 coins and a wanted 20 it adds -30.
    w.profile->AddCoins(r.coinsBefore - InitScript::Coins);
    // Read after Reach, so that a life spent on the way to the starting state doesn't count
    // towards the row.
    const int lives = InitScript::lifes();
    r.press(w);
    // The states are compared by name so that a failure prints words instead of enum numbers.
    EXPECT_EQ(std::string(GameStateName(w.lm->gameStatus())), GameStateName(r.to));
    EXPECT_EQ(Shown(w), r.shown);
    EXPECT_EQ(InitScript::Coins - r.coinsBefore, r.coins);
    // Compares the preference with the balance in memory right after the press, so a button that
    // changes only one of them fails.
    EXPECT_EQ(w.hp.world.prefs.GetInt(PrefKeys::Coins), InitScript::Coins) << "saved at once";
    EXPECT_EQ(InitScript::lifes() - lives, r.lives);
}

// Builds an action that just lets time pass, for rows whose result comes some time after the tap.
// Rows without it are read as soon as the tap returns.
const auto kAfter = [](double s) { return [s](LevelWorld& w) { w.hp.Advance(s); }; };

// The two rows short of coins start one coin below the price: 9 against 10 for the continue offer,
// 11 against 12 for the paid one. In the row without lives, -5 is the press itself emptying a full
// set of five; the Play tap then takes nothing more. Coins for a win are paid by Next or Close, so
// the 10 shows up even though the level was won before the balance was set. The lambda at the end
// names each case, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, Buttons,
    ::testing::Values(Row{"StartPlaySpendsALife",
                          GameState::Map,
                          Tap("CanvasGlobal/MenuPlay/Image/Play"),
                          GameState::PrepareGame,
                          {"PrePlay"},
                          0,
                          -1},
                      Row{"StartWithoutLivesOpensTheLifeShop",
                          GameState::Map,
                          Then([](LevelWorld& w) { w.profile->SpendLife(InitScript::lifes()); },
                               Tap("CanvasGlobal/MenuPlay/Image/Play")),
                          GameState::Map,
                          {"MenuPlay", "LiveShop"},
                          0,
                          -5},
                      Row{"StartClose",
                          GameState::Map,
                          Tap("CanvasGlobal/MenuPlay/Image/Close"),
                          GameState::Map,
                          {}},
                      Row{"StartBackKey",
                          GameState::Map,
                          [](LevelWorld& w) { w.hp.PressKey(Key::Back); },
                          GameState::Map,
                          {}},
                      Row{"StartBoostHelp",
                          GameState::Map,
                          Then(Tap("CanvasGlobal/MenuPlay/Image/Info"), kAfter(0.5)),
                          GameState::Map,
                          {"MenuPlay", "BoostInfo"}},
                      Row{"BoostHelpBackKey",
                          GameState::Map,
                          Then(Then(Tap("CanvasGlobal/MenuPlay/Image/Info"), kAfter(0.5)),
                               [](LevelWorld& w) { w.hp.PressKey(Key::Back); }),
                          GameState::Map,
                          {"MenuPlay"}},
                      Row{"PauseResume",
                          GameState::Pause,
                          Tap("CanvasGlobal/MenuPause/Image/Play"),
                          GameState::Playing,
                          {}},
                      Row{"PauseQuitLosesTheLevel",
                          GameState::Pause,
                          Tap("CanvasGlobal/MenuPause/Image/Map"),
                          GameState::GameOver,
                          {"MenuFailed"}},
                      Row{"PauseSoundSwitch",
                          GameState::Pause,
                          Tap("CanvasGlobal/MenuPause/Image/Sound"),
                          GameState::Pause,
                          {"MenuPause"}},
                      Row{"PauseBackKeyResumes",
                          GameState::Pause,
                          [](LevelWorld& w) { w.hp.PressKey(Key::Back); },
                          GameState::Playing,
                          {}},
                      Row{"ContinueBought",
                          GameState::PreFailed,
                          Then(Tap("CanvasGlobal/PreFailed/Buy"), kAfter(1)),
                          GameState::Playing,
                          {},
                          -10},
                      Row{"ContinueShortOfCoinsOpensTheCoinShop",
                          GameState::PreFailed,
                          Tap("CanvasGlobal/PreFailed/Buy"),
                          GameState::PreFailed,
                          {"PreFailed", "GemsShop"},
                          0,
                          0,
                          9},
                      Row{"ContinueGivenUp",
                          GameState::PreFailed,
                          Then(Tap("CanvasGlobal/PreFailed/GiveUp"), kAfter(1)),
                          GameState::GameOver,
                          {"MenuFailed"}},
                      Row{"ContinueIgnoresTheBackKey",
                          GameState::PreFailed,
                          [](LevelWorld& w) { w.hp.PressKey(Key::Back); },
                          GameState::PreFailed,
                          {"PreFailed"}},
                      Row{"LostToTheMap",
                          GameState::GameOver,
                          Tap("CanvasGlobal/MenuFailed/Image/Close"),
                          GameState::Map,
                          {}},
                      Row{"LostHowToPlay",
                          GameState::GameOver,
                          Then(Tap("CanvasGlobal/MenuFailed/Image/Info"), kAfter(0.5)),
                          GameState::Map,
                          {"Tutorial"}},
                      Row{"LostIgnoresTheBackKey",
                          GameState::GameOver,
                          [](LevelWorld& w) { w.hp.PressKey(Key::Back); },
                          GameState::GameOver,
                          {"MenuFailed"}},
                      Row{"WonNextPaysTheStarCoins",
                          GameState::Win,
                          Then(Tap("CanvasGlobal/MenuComplete/Image/Next"), kAfter(1.2)),
                          GameState::PrePlayNextLevel,
                          {"MenuPlay"},
                          10},
                      Row{"WonCloseAlsoPays",
                          GameState::Win,
                          Tap("CanvasGlobal/MenuComplete/Image/Close"),
                          GameState::PrePlayNextLevel,
                          {},
                          10},
                      Row{"WonIgnoresTheBackKey",
                          GameState::Win,
                          [](LevelWorld& w) { w.hp.PressKey(Key::Back); },
                          GameState::Win,
                          {"MenuComplete"}},
                      Row{"PaidContinue",
                          GameState::Playing,
                          Then([](LevelWorld& w) { Open(w, "MenuPreGameOver"); },
                               Tap("CanvasGlobal/MenuPreGameOver/Image/Play")),
                          GameState::WaitAfterClose,
                          {},
                          -12},
                      Row{"PaidContinueShortOfCoinsOpensTheCoinShop",
                          GameState::Playing,
                          Then([](LevelWorld& w) { Open(w, "MenuPreGameOver"); },
                               Tap("CanvasGlobal/MenuPreGameOver/Image/Play")),
                          GameState::Playing,
                          {"MenuPreGameOver", "GemsShop"},
                          0,
                          0,
                          11},
                      Row{"PaidContinueTurnedDown",
                          GameState::Playing,
                          Then([](LevelWorld& w) { Open(w, "MenuPreGameOver"); },
                               Tap("CanvasGlobal/MenuPreGameOver/Image/Close")),
                          GameState::Playing,
                          {"MenuGameOver"}},
                      Row{"RewardCollected",
                          GameState::Playing,
                          Then([](LevelWorld& w) { Open(w, "Reward"); },
                               Tap("CanvasGlobal/Reward/Image/Collect")),
                          GameState::Playing,
                          {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowShown, TheStartWindowShowsTheStarsStoredForTheLevel) {
    // Here -1 means that nothing is stored for the level, and it must look the same as 0: no star
    // lit.
    for (const int stored : {-1, 0, 2, 3}) {
        SCOPED_TRACE(stored);
        LevelWorld w;
        // Written before Reach, because Reach opens the window that shows the stored stars.
        if (stored >= 0) w.hp.world.prefs.SetInt(PrefKeys::LevelStars(kLevel), stored);
        Reach(w, GameState::Map);
        for (int i = 1; i <= 3; ++i) {
            GameObject* star = w.Window("MenuPlay/Image/Star" + std::to_string(i));
            ASSERT_NE(star, nullptr);
            // Star i is lit up to the stored count: with 2 stored, Star1 and Star2 are on and
            // Star3 is off.
            EXPECT_EQ(star->activeSelf(), i <= stored) << "Star" << i;
        }
    }
}

TEST(WindowShown, TheWonWindowCountsTheScoreUpInStepsOf500ThenShowsIt) {
    LevelWorld w;
    Reach(w, GameState::Playing);
    // Score and stars are set by hand before the window is switched on, so the test needs no real
    // win to get exact figures.
    LevelManager::Score = 1200;
    w.lm->stars = 2;
    GameObject* won = w.Window("MenuComplete");
    // Switched on without Open, whose half second would run past the first steps of the count
    // before the loop could see them.
    won->SetActive(true);
    auto* score = w.Window("MenuComplete/Image/Score")->GetComponent<Label>();
    EXPECT_FALSE(w.Window("MenuComplete/Image/Star1")->activeSelf()) << "the stars come later";
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        w.hp.Step();
        // A text is noted only when it differs from the one before, so a number that stays for
        // several frames appears once and the list doesn't depend on the frame rate.
        if (seen.empty() || seen.back() != score->text) seen.push_back(score->text);
    }
    // From 1000 a full step would give 1500, so the last one stops at the score itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "500", "1000", "1200"}));
    EXPECT_TRUE(w.Window("MenuComplete/Image/Star1")->activeSelf());
    EXPECT_TRUE(w.Window("MenuComplete/Image/Star2")->activeSelf());
    EXPECT_FALSE(w.Window("MenuComplete/Image/Star3")->activeSelf());
    // The sounds count from 0 and the stars from 1: star_0 goes with Star1. With two stars won,
    // star_2 must stay silent.
    EXPECT_EQ(w.Played("star_0"), 1);
    EXPECT_EQ(w.Played("star_1"), 1);
    EXPECT_EQ(w.Played("star_2"), 0);
}

TEST(WindowShown, TheLostWindowTicksTheGoalsThatWereMet) {
    struct Case {
        const char* level;
        int score;
        bool goal, star;
    };
    // On a score level the first star is the goal; a layer level's goal is its layers.
    for (const Case c : {Case{"", 100, true, true}, Case{"", 99, false, false},
                         Case{"MODE 3", 150, false, true}}) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.score));
        LevelWorld w;
        std::string text = SmallLevel(c.level);
        // The last "10 10" of the text becomes "20 20" before the level is added, and the case
        // then expects the goal unmet. If SmallLevel's text ever lost that pair, rfind would find
        // nothing and replace would throw std::out_of_range.
        if (!std::string(c.level).empty()) text.replace(text.rfind("10 10"), 5, "20 20");
        w.AddLevel(kLevel, text);
        ASSERT_TRUE(w.StartLevel(kLevel));
        // Set by hand after the start. 100 and 99 lie on the two sides of the first star; 150 is
        // above it, yet on the layer level it must not tick the goal.
        LevelManager::Score = c.score;
        Open(w, "MenuFailed");
        EXPECT_EQ(w.Window("MenuFailed/Image/TargetCheck1")->activeSelf(), c.goal);
        // Each goal has a tick and a cross, and exactly one of the two may show, so both are
        // checked.
        EXPECT_EQ(w.Window("MenuFailed/Image/TargetUnCheck1")->activeSelf(), !c.goal);
        EXPECT_EQ(w.Window("MenuFailed/Image/TargetCheck2")->activeSelf(), c.star);
        EXPECT_EQ(w.Window("MenuFailed/Image/TargetUnCheck2")->activeSelf(), !c.star);
    }
}

TEST(WindowShown, TheContinueOfferBoughtWithNoMovesLeftOnlyClosesWhenItsCountdownEnds) {
    LevelWorld w;
    Reach(w, GameState::PreFailed);
    // Added on top of whatever the run began with, so that the purchase can be paid in any case.
    w.profile->AddCoins(20);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/PreFailed/Buy"));
    // Reach left the level with 0 moves, so these 5 all come from the purchase.
    EXPECT_EQ(w.lm->Limit, 5);
    EXPECT_FALSE(w.Window("PreFailed/Buy")->GetComponent<Button>()->interactable) << "bought once";
    // Long enough for the bought offer to close. Its end must not give the level up, although it
    // is the same window that a refusal goes through.
    w.hp.Advance(1.5);
    EXPECT_EQ(w.lm->gameStatus(), GameState::Playing) << "the countdown's end did not lose it";
    EXPECT_FALSE(w.Shown("PreFailed"));
    // Opening the window again must undo the lock that the purchase put on the button.
    Open(w, "PreFailed");
    EXPECT_TRUE(w.Window("PreFailed/Buy")->GetComponent<Button>()->interactable)
        << "a new offer can be bought again";
}

TEST(WindowShown, TheSoundAndMusicSwitchesGoBackAndForthAndAreStored) {
    struct Case {
        const char* button;
        const char* marker;
        std::string_view key;
        // A function rather than a value: each case makes its own world after this table is built,
        // so the switch must be read at the moment of the check.
        bool (*flag)();  // the profile's switch in the world of the case
    };
    for (const Case c :
         {Case{"Sound", "SoundOff", PrefKeys::Sound, [] { return bool{InitScript::sound}; }},
          Case{"Music", "MusicOff", PrefKeys::Music, [] { return bool{InitScript::music}; }}}) {
        SCOPED_TRACE(c.button);
        LevelWorld w;
        Reach(w, GameState::Pause);
        const std::string path = std::string("CanvasGlobal/MenuPause/Image/") + c.button;
        GameObject* off = w.Window(std::string("MenuPause/Image/") + c.button + "/" + c.marker);
        ASSERT_FALSE(off->activeSelf()) << "first launch: on";
        std::vector<int> stored;
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(w.hp.TapButton(path));
            // The default of -1 keeps a key that was never written apart from a stored 0.
            stored.push_back(w.hp.world.prefs.GetInt(c.key, -1));
            // The first press turns the switch off: marker shown, flag false, 0 stored. The second
            // reverses all three.
            EXPECT_EQ(off->activeSelf(), press == 0);
            EXPECT_EQ(c.flag(), press == 1);
        }
        EXPECT_EQ(stored, (std::vector<int>{0, 1}));
        // The pause window shown again shows the stored switch.
        w.hp.world.prefs.SetInt(c.key, 0);
        // The preference was changed directly, after the second press had left the switch on. Only
        // a window that reads the store each time it is shown can bring the marker back, hence the
        // off and on.
        w.Window("MenuPause")->SetActive(false);
        w.Window("MenuPause")->SetActive(true);
        EXPECT_TRUE(off->activeSelf());
    }
}

TEST(WindowShown, TheHelpPagesStopAtTheFirstAndTheLast) {
    LevelWorld w;
    Open(w, "Tutorial");
    auto* pages = w.Window("Tutorial")->GetComponent<Tutorial>();
    ASSERT_EQ(pages->sprites.size(), 3u);
    // Looks the picture up again at each call, so the later checks see what the page shows at that
    // moment.
    const auto image = [&] { return w.Window("Tutorial/Image/Page")->GetComponent<Image>(); };
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/Tutorial/Image/Back"));
    // Back on the first page changes nothing: the index stays at 0 instead of going below it.
    EXPECT_EQ(pages->i, 0);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/Tutorial/Image/Next"));
    // Three presses over three pages go 0, 1, 2 and stay at 2, so the index never leaves the list
    // of sprites.
    EXPECT_EQ(pages->i, 2);
    EXPECT_EQ(image()->sprite, pages->sprites[2]);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/Tutorial/Image/Back"));
    EXPECT_EQ(pages->i, 1);
    EXPECT_EQ(image()->sprite, pages->sprites[1]);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/Tutorial/Image/Close"));
    EXPECT_FALSE(w.Shown("Tutorial"));
}

TEST(WindowShown, LabelsOverTheBoardHideThemselvesWhenTheirAnimationEnds) {
    LevelWorld w;
    ASSERT_EQ(w.lm->gratzWords.size(), 3u);
    for (const char* label : {"gratzWord1", "gratzWord3", "NoMoreMatches", "CompleteLabel"}) {
        SCOPED_TRACE(label);
        GameObject* obj = w.Window(label);
        ASSERT_NE(obj, nullptr);
        w.lm->Level->SetActive(true);
        obj->SetActive(true);
        // The two waits bracket the end of the animation: the label must still be up after 0.5
        // seconds and gone by 2.5, without anyone switching it off.
        w.hp.Advance(0.5);
        EXPECT_TRUE(obj->activeSelf());
        w.hp.Advance(2);
        EXPECT_FALSE(obj->activeSelf());
    }
}

}  // namespace

}  // namespace vo::test
