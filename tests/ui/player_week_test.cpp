// A player's week, headless, on the game as the binary composes it, through the pointer and the
// back key only. A first launch; levels played with the move search's hints and lost until the
// lives run out (the rating window comes after the set number of starts); every shop from every
// place that opens it, its first button pressed, coins bought through the store's card; the game
// closed, the clock moved on, started again: a life back and the countdown on the map's bar; later
// all lives back, and a level won. Every step checks what the player sees: which window is on top
// and takes the press, and what the labels say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "board/Item.h"
#include "common/LevelWorld.h"
#include "platform/TestStore.h"
#include "platform/Ui.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "play/MoveGesture.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"

namespace vo::test {

namespace {

constexpr double kHour = 3600;

class PlayerWeek : public ::testing::Test {
  protected:
    PlayerWeek() : store(std::make_shared<MemoryPrefsBackend>()) {}
    ~PlayerWeek() override { Close(); }

    // The game started on the device, at local time `at`; level 1 as `levelText` says.
    void Launch(DateTime at, const std::string& levelText) {
        hp = std::make_unique<HeadlessPlatform>(kSeed, store);
        hp->clock = at;
        hp->world.store.backend = &card;  // purchases ask on the test store's card
        // The ad networks of a desktop build, as the binary installs them, on a device that is
        // offline: no ad comes over the windows under test.
        std::vector<std::string> problems;
        SimAdsConfig ads = LoadSimAdsConfig(
            std::filesystem::path(VO_SOURCE_DIR) / "data" / "settings" / "ads.json", problems);
        ads.reachable = false;
        InstallSimulatedAdNetworks(hp->world, std::move(ads));
        PrepareGame(*hp);
        hp->world.resources.SetText("Levels/1", levelText);
        hp->world.LoadScreenNow("main");
        hp->Step();
        Press("Canvas/BottomButtons/Play");
        ASSERT_TRUE(hp->RunUntil([&] { return Shown("LevelsMap"); }, 3));
        hp->Advance(0.5);
    }
    // The player leaves: the app quits and its objects go.
    void Close() {
        if (!hp) return;
        hp->world.NotifyQuit();
        hp->world.store.backend = nullptr;
        hp.reset();
    }
    DateTime Now() const { return hp->Now(); }

    // Presses what the player sees there: the press goes through the pointer, so a window
    // drawn over it takes it instead.
    void Press(const std::string& path) {
        ASSERT_TRUE(hp->TapButton(path)) << "nothing to press at " << path;
        hp->Advance(0.4);
    }
    bool Shown(const std::string& path) const {
        GameObject* obj = hp->world.Find(path);
        return obj && obj->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        GameObject* obj = hp->world.Find(path);
        const Label* l = obj ? obj->GetComponent<Label>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    // The window the player sees on top: the last shown window of the menu root.
    std::string TopWindow() const {
        GameObject* root = hp->world.Find("CanvasGlobal");
        std::string top;
        for (GameObject* w : root->children())
            if (w->activeSelf() && w->GetComponent<AnimationManager>()) top = w->name;
        return top;
    }
    // What the press in the middle of a button reaches: the button itself, or what covers it.
    bool Reaches(const std::string& path) const {
        GameObject* obj = hp->world.Find(path);
        if (!obj) return false;
        const Vec2 canvas = obj->GetComponent<Widget>()->CanvasCenter();
        Widget* hit = EventSystem::Raycast(hp->world, canvas);
        for (GameObject* o = hit ? hit->gameObject() : nullptr; o; o = o->parent())
            if (o == obj) return true;
        return false;
    }
    GameState State() const { return LevelManager::THIS->gameStatus(); }
    std::string Lives() const { return TextAt("LevelsMap/MapHud/LifesBox/Lifes"); }
    std::string Countdown() const { return TextAt("LevelsMap/MapHud/LifesBox/LifeTimer"); }

    // The first marker, then Play on its start window.
    void OpenLevelOne() {
        hp->Tap(ScreenPointOf(LevelsMap::GetLevel(1)));
        hp->Advance(0.5);
        ASSERT_EQ(TopWindow(), "MenuPlay");
        EXPECT_EQ(TextAt("CanvasGlobal/MenuPlay/Image/Level"), "1");
    }
    bool Quiet() const {
        LevelManager* lm = LevelManager::THIS;
        if (lm->DragBlocked() || lm->cascadesRunning > 0 || lm->FlightsUnderWay() > 0) return false;
        for (Item* it : lm->GetItems())
            if (it && it->falling) return false;
        return true;
    }
    // The swaps the move search shows, until the level is over.
    void PlayWithTheHints() {
        for (int move = 0; move < 40 && State() == GameState::Playing; ++move) {
            ASSERT_TRUE(hp->RunUntil([&] { return Quiet() || State() != GameState::Playing; }, 30));
            if (State() != GameState::Playing) break;
            const std::optional<HintedMove> hint = FindHintedMove();
            ASSERT_TRUE(hint) << "no move on the board";
            const auto gesture = GestureOf(*LevelManager::THIS, hint->col, hint->row, hint->step);
            ASSERT_TRUE(gesture);
            hp->Drag(gesture->from, gesture->to);
            hp->Step();
        }
    }
    // Level 1 started from its marker and played with the hints until `window` is on top.
    void PlayLevelOneTo(const std::string& window, double seconds) {
        OpenLevelOne();
        Press("CanvasGlobal/MenuPlay/Image/Play");
        ASSERT_TRUE(hp->RunUntil([&] { return State() == GameState::Playing; }, 6));
        PlayWithTheHints();
        ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == window; }, seconds));
    }
    // A level lost: out of moves, the continue offer turned down, the lost window's way back.
    void LoseLevelOne(int lifeBefore, bool tryToContinue = false) {
        OpenLevelOne();
        Press("CanvasGlobal/MenuPlay/Image/Play");
        EXPECT_EQ(InitScript::lifes(), lifeBefore - 1) << "a start costs a life";
        ASSERT_TRUE(hp->RunUntil([&] { return State() == GameState::Playing; }, 6));
        PlayWithTheHints();
        ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == "PreFailed"; }, 30));
        hp->Advance(0.6);  // the offer waits for the player
        EXPECT_EQ(TextAt("CanvasGlobal/PreFailed/Banner/Offer"), "+5 moves to finish the level");
        EXPECT_EQ(TextAt("CanvasGlobal/PreFailed/Banner/Targets/Goal1"),
                  "Score 90000 points\nYou made " + std::to_string(LevelManager::Score));
        if (tryToContinue) {
            // Too few coins for the continue: the coin shop comes over the offer.
            Press("CanvasGlobal/PreFailed/Buy");
            EXPECT_EQ(TopWindow(), "GemsShop");
            EXPECT_FALSE(Reaches("CanvasGlobal/PreFailed/GiveUp"));
            hp->PressKey(Key::Back);
            hp->Advance(0.5);
            EXPECT_EQ(TopWindow(), "PreFailed");
        }
        Press("CanvasGlobal/PreFailed/GiveUp");
        ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == "MenuFailed"; }, 5));
        EXPECT_EQ(TextAt("CanvasGlobal/MenuFailed/Image/Goal1"),
                  "Score 90000 points\nYou made " + std::to_string(LevelManager::Score));
        EXPECT_FALSE(Shown("CanvasGlobal/MenuFailed/Image/Goal2"))
            << "a score level's goal is its first star: listed once";
        Press("CanvasGlobal/MenuFailed/Image/Close");
        ASSERT_TRUE(hp->RunUntil([&] { return State() == GameState::Map; }, 3));
        hp->Advance(0.5);
    }

    static std::string Level(const char* limit, const char* stars) {
        return LevelText(PlainSquares(9, 9), std::string("MODE 0\nLIMIT 0/") + limit +
                                                 "\nCOLOR LIMIT 4\nSTARS " + stars +
                                                 "\nCOLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n");
    }

    static constexpr uint64_t kSeed = 3;
    std::shared_ptr<MemoryPrefsBackend> store;
    TestStore card;
    std::unique_ptr<HeadlessPlatform> hp;
};

bool IsCountdown(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9]{2}:[0-5][0-9]"));
}

TEST_F(PlayerWeek, LivesRunOutAndComeBackShopsOpenOnTopAndALevelIsWon) {
    // ---- Monday: the first launch, five lost levels ----
    const DateTime monday = DateTime::FromCivil(2026, 6, 1, 18, 0, 0);
    ASSERT_NO_FATAL_FAILURE(Launch(monday, Level("3", "90000/95000/99000")));
    EXPECT_EQ(Lives(), "5");
    EXPECT_EQ(Countdown(), "   Full");
    EXPECT_EQ(TextAt("LevelsMap/MapHud/CoinsBox/Coins"), "5");

    for (int lives = 5; lives >= 1; --lives) {
        ASSERT_NO_FATAL_FAILURE(LoseLevelOne(lives, lives == 5));
        EXPECT_EQ(Lives(), std::to_string(lives - 1));
        EXPECT_TRUE(IsCountdown(Countdown())) << Countdown();
        // The rating window comes after every fifth start of a run, over the map.
        EXPECT_EQ(TopWindow() == "Rate", lives == 1) << "after start " << 6 - lives;
    }
    ASSERT_TRUE(Reaches("CanvasGlobal/Rate/Image/Rate"));
    Press("CanvasGlobal/Rate/Image/Rate");
    EXPECT_EQ(hp->openedUrls, std::vector<std::string>{"https://velvet-orchard.example.org/rate"});
    EXPECT_EQ(hp->world.prefs.GetInt(PrefKeys::Rated), 1);
    EXPECT_EQ(TopWindow(), "");

    // No life left: Play opens the life shop over the start window, and it takes the presses.
    OpenLevelOne();
    Press("CanvasGlobal/MenuPlay/Image/Play");
    ASSERT_EQ(TopWindow(), "LiveShop");
    EXPECT_EQ(TextAt("CanvasGlobal/LiveShop/Image/Lifes"), "0");
    EXPECT_TRUE(IsCountdown(TextAt("CanvasGlobal/LiveShop/Image/LifeTimer")));
    EXPECT_FALSE(Reaches("CanvasGlobal/MenuPlay/Image/Close")) << "the start window is below";
    // Five coins are short of a refill: the coin shop comes over the life shop.
    Press("CanvasGlobal/LiveShop/Image/BuyLife");
    ASSERT_EQ(TopWindow(), "GemsShop");
    EXPECT_EQ(InitScript::lifes(), 0);
    ASSERT_TRUE(Reaches("CanvasGlobal/GemsShop/Image/Pack1/Buy"));
    EXPECT_FALSE(Reaches("CanvasGlobal/LiveShop/Image/BuyLife"));
    // A pack through the store's card: the coins are on the bar once it is confirmed.
    Press("CanvasGlobal/GemsShop/Image/Pack1/Buy");
    ASSERT_TRUE(Shown(TestStore::kCardName));
    Press(std::string(TestStore::kCardName) + "/Panel/Buy");
    hp->Advance(0.5);
    EXPECT_FALSE(Shown(TestStore::kCardName));
    const int coins = InitScript::Coins;
    EXPECT_EQ(coins, 5 + 100);
    EXPECT_EQ(TextAt("LevelsMap/MapHud/CoinsBox/Coins"), std::to_string(coins));
    // Back on the life shop, and the refill it sells.
    ASSERT_EQ(TopWindow(), "LiveShop");
    Press("CanvasGlobal/LiveShop/Image/BuyLife");
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_EQ(InitScript::Coins, coins - 12);
    EXPECT_EQ(TopWindow(), "MenuPlay");

    // A start window's boost with no stock opens the boost shop; its first offer buys one, and
    // the boost can then be chosen, which the button shows.
    const std::string boost = "CanvasGlobal/MenuPlay/Image/Boost1";
    Press(boost);
    ASSERT_EQ(TopWindow(), "BoostShop");
    Press("CanvasGlobal/BoostShop/Image/BuyBoost1");
    EXPECT_EQ(TopWindow(), "MenuPlay");
    EXPECT_EQ(InitScript::Coins, coins - 12 - 15);
    EXPECT_EQ(TextAt(boost + "/Indicator/Image/Count"), "1");
    EXPECT_FALSE(Shown(boost + "/Indicator/Image/Check"));
    Press(boost);
    EXPECT_TRUE(Shown(boost + "/Indicator/Image/Check"));
    EXPECT_TRUE(Shown(boost + "/Indicator/Image/Check/Ring"));
    EXPECT_EQ(TextAt(boost + "/Ribbon/Caption"), "Packs");
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_TRUE(Shown("LevelsMap")) << "the back key closed the window, not the map";

    // The map's bar: the coins open the coin shop; at full lives the lives box says so.
    Press("LevelsMap/MapHud/CoinsBox");
    EXPECT_EQ(TopWindow(), "GemsShop");
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    Press("LevelsMap/MapHud/LifesBox");
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(Countdown(), "   Full");
    ASSERT_TRUE(Shown("LevelsMap/MapHud/LifesFull"));
    EXPECT_EQ(TextAt("LevelsMap/MapHud/LifesFull/Text"), "Your lives are full");
    hp->Advance(3);
    EXPECT_FALSE(Shown("LevelsMap/MapHud/LifesFull")) << "the note goes by itself";

    // One more lost level, and the lives box opens the life shop now that one is missing.
    ASSERT_NO_FATAL_FAILURE(LoseLevelOne(5));
    Press("LevelsMap/MapHud/LifesBox");
    EXPECT_EQ(TopWindow(), "LiveShop");
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    InitScript::Instance->SpendLife(4);  // the rest of the evening's play
    hp->Advance(0.5);
    EXPECT_EQ(Lives(), "0");
    const DateTime left = Now();
    Close();

    // ---- Tuesday, 1000 s later: one life back, the next on its way ----
    ASSERT_NO_FATAL_FAILURE(Launch(left.AddSeconds(1000), Level("3", "90000/95000/99000")));
    EXPECT_EQ(Lives(), "1");
    EXPECT_TRUE(IsCountdown(Countdown())) << Countdown();
    EXPECT_GT(Countdown(), "14:00") << "a fresh period for the next life";
    const std::string shown = Countdown();
    hp->Advance(2);
    EXPECT_LT(Countdown(), shown) << "the countdown runs on the map";
    const DateTime leftAgain = Now();
    Close();

    // ---- Wednesday, hours later: every life is back and a level is won ----
    ASSERT_NO_FATAL_FAILURE(Launch(leftAgain.AddSeconds(4 * kHour), Level("20", "300/600/900")));
    EXPECT_EQ(Lives(), "5");
    EXPECT_EQ(Countdown(), "   Full");
    OpenLevelOne();
    Press("CanvasGlobal/MenuPlay/Image/Play");
    ASSERT_TRUE(hp->RunUntil([&] { return State() == GameState::Playing; }, 6));
    // The back key pauses, and goes back to the board from the pause window.
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    ASSERT_EQ(TopWindow(), "MenuPause");
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(State(), GameState::Playing);
    // An in-level boost with no stock opens the boost shop over the board; its first offer.
    Press("Level/Canvas/Boosts/Bomb");
    EXPECT_EQ(TopWindow(), "BoostShop");
    const int before = InitScript::Coins;
    Press("CanvasGlobal/BoostShop/Image/BuyBoost1");
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(InitScript::Coins, before - 20);
    EXPECT_EQ(TextAt("Level/Canvas/Boosts/Bomb/Indicator/Image/Count"), "1");
    EXPECT_EQ(State(), GameState::Playing);
    PlayWithTheHints();
    ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == "MenuComplete"; }, 60))
        << GameStateName(State()) << " with " << LevelManager::Score << " points";
    hp->Advance(2);
    Press("CanvasGlobal/MenuComplete/Image/Next");
    ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == "MenuPlay"; }, 3));
    hp->Advance(0.5);
    EXPECT_EQ(TextAt("CanvasGlobal/MenuPlay/Image/Level"), "2");
    EXPECT_EQ(Lives(), "5") << "a won level gives its life back";
}

}  // namespace

namespace {

TEST_F(PlayerWeek, TheNextLevelsStartWindowWaitsForTheRatingAnswer) {
    ASSERT_NO_FATAL_FAILURE(
        Launch(DateTime::FromCivil(2026, 6, 6, 10, 0, 0), Level("20", "300/600/900")));
    // Four levels started earlier in this run: this one is the fifth.
    LevelManager::THIS->passLevelCounter = InitScript::Instance->ShowRateEvery - 1;
    ASSERT_GT(InitScript::Instance->ShowRateEvery, 0);
    ASSERT_NO_FATAL_FAILURE(PlayLevelOneTo("MenuComplete", 60));
    hp->Advance(2);
    Press("CanvasGlobal/MenuComplete/Image/Next");
    EXPECT_EQ(TopWindow(), "Rate");
    hp->Advance(3);
    EXPECT_EQ(TopWindow(), "Rate") << "one question at a time";
    EXPECT_FALSE(Shown("CanvasGlobal/MenuPlay"));
    Press("CanvasGlobal/Rate/Image/Later");
    EXPECT_EQ(hp->world.prefs.GetInt(PrefKeys::Rated), 0) << "later is not never";
    hp->Advance(0.5);
    EXPECT_EQ(TopWindow(), "MenuPlay");
    EXPECT_TRUE(hp->openedUrls.empty());
}

TEST_F(PlayerWeek, TheRatingWaitsUntilTheHelpThePlayerAskedForIsClosed) {
    ASSERT_NO_FATAL_FAILURE(
        Launch(DateTime::FromCivil(2026, 6, 7, 10, 0, 0), Level("3", "90000/95000/99000")));
    LevelManager::THIS->passLevelCounter = InitScript::Instance->ShowRateEvery - 1;
    ASSERT_NO_FATAL_FAILURE(PlayLevelOneTo("PreFailed", 30));
    hp->Advance(0.6);
    Press("CanvasGlobal/PreFailed/GiveUp");
    ASSERT_TRUE(hp->RunUntil([&] { return TopWindow() == "MenuFailed"; }, 5));
    // The lost window's help: the game is back on the map, where the rating is due.
    Press("CanvasGlobal/MenuFailed/Image/Info");
    hp->Advance(3);
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_EQ(TopWindow(), "Tutorial") << "nothing the game opens comes over the player's help";
    EXPECT_FALSE(Shown("CanvasGlobal/Rate"));
    hp->PressKey(Key::Back);
    hp->Advance(0.5);
    EXPECT_EQ(TopWindow(), "Rate") << "asked once the player's window is closed";
}

}  // namespace

}  // namespace vo::test
