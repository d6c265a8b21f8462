// The back key on every window the game can show, on the game as the binary composes it: each
// window `--open` knows is opened the way a player reaches it (WindowOpener), the back key is
// pressed once, and the window must do what its close or cancel button does and nothing more.
// The press must not reach what lies below: no pause window, no trip to the start screen. Each
// window is tried with the key as a desktop sends it (down, then up a frame later) and as the
// browser's back button sends it (down and up in one frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/WindowOpener.h"
#include "common/LevelWorld.h"
#include "platform/Animator.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"
#include "ui/WindowStack.h"

namespace vo::test {

namespace {

enum class Press { Key, Browser };

struct Row {
    const char* window;
    GameState after;  // the level controller's state once the window has answered
    const char* top;  // the window on top then ("" for none)
    int coins = 0;    // what the balance gained
};

// clang-format off
const Row kRows[] = {
    {"MenuPlay",        GameState::Map,              ""},
    // Next: the next level's start window after a second; the level's coins came with the win.
    {"MenuComplete",    GameState::PrePlayNextLevel, "MenuPlay"},
    {"MenuFailed",      GameState::Map,              ""},
    // The continue turned down, as Give up does: the level is lost.
    {"PreFailed",       GameState::GameOver,         "MenuFailed"},
    {"MenuPause",       GameState::Playing,          ""},
    {"MenuPreGameOver", GameState::Playing,          ""},
    {"Settings",        GameState::Map,              ""},
    {"GemsShop",        GameState::Map,              ""},
    {"LiveShop",        GameState::Map,              ""},
    {"BoostShop",       GameState::Map,              ""},
    {"Reward",          GameState::Map,              ""},
    {"BoostInfo",       GameState::Map,              ""},
    {"Tutorial",        GameState::Map,              ""},
    // The first-meeting hint closes and the level plays on.
    {"FirstMeeting",    GameState::Playing,          ""},
    {"Rate",            GameState::Map,              ""},
};
// clang-format on

std::string Top(const World& world) {
    const GameObject* top = WindowStack::TopWindow(world);
    return top ? top->name : "";
}

void PressBack(HeadlessPlatform& hp, Press how) {
    if (how == Press::Key) {
        hp.PressKey(Key::Back);
        return;
    }
    // What the page queues for the browser's back button (WebPlatform::OnBack).
    hp.world.input.Queue({InputEvent::KeyDown, {}, Key::Back});
    hp.world.input.Queue({InputEvent::KeyUp, {}, Key::Back});
    hp.Step();
}

// Opens `window` as `velvet-orchard --open` does; false when it never showed.
bool OpenAsTheGameDoes(HeadlessPlatform& hp, const std::string& window) {
    PrepareGame(hp);
    if (app::WindowOpener::NeedsLevel(window)) {
        // What --level 1 does: the level chosen on the map and the shortcut straight into it.
        hp.world.prefs.SetInt(PrefKeys::OpenLevel, 1);
        hp.world.prefs.SetInt(PrefKeys::LastUnlock, 1);
        hp.world.prefs.SetInt(PrefKeys::OpenLevelTest, 1);
        LowerLevelStars(hp, 1);
    }
    hp.world.LoadScreenNow("game");
    auto* opener = hp.world.CreateObject("WindowOpener")->AddComponent<app::WindowOpener>();
    opener->window = window;
    const Ref<app::WindowOpener> ref(opener);
    if (!hp.RunUntil([&] { return ref && ref->shown() && Top(hp.world) == window; }, 60))
        return false;
    // Its opening over, and a continue offer waiting for its answer.
    hp.Advance(1);
    return Top(hp.world) == window;
}

class BackKey : public ::testing::TestWithParam<std::tuple<Row, Press>> {};

TEST_P(BackKey, DoesWhatTheTopWindowsCloseDoesOnceAndGoesNoFurther) {
    const auto& [row, how] = GetParam();
    HeadlessPlatform hp(5);
    ASSERT_TRUE(OpenAsTheGameDoes(hp, row.window)) << row.window << " never showed";
    const int coins = InitScript::Coins;

    PressBack(hp, how);
    hp.Advance(1.5);

    EXPECT_EQ(hp.world.currentScreen(), "game") << "the press went on to the map's back key";
    EXPECT_EQ(std::string(GameStateName(LevelManager::THIS->gameStatus())),
              GameStateName(row.after));
    EXPECT_EQ(Top(hp.world), row.top);
    EXPECT_EQ(InitScript::Coins - coins, row.coins);
}

std::string Name(const ::testing::TestParamInfo<std::tuple<Row, Press>>& info) {
    const auto& [row, how] = info.param;
    return std::string(row.window) + (how == Press::Key ? "Key" : "BrowserBack");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BackKey,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Press::Key, Press::Browser)),
                         Name);

TEST(BackKeyRows, CoverEveryWindowTheGameCanOpen) {
    std::vector<std::string> rows;
    for (const Row& r : kRows)
        rows.push_back(r.window);
    EXPECT_EQ(rows, app::WindowOpener::Windows());
}

// A window with no close or cancel of its own keeps the key: nothing happens, and the map below
// it does not take the same press back to the start screen.
TEST(BackKeyRows, AWindowWithoutABackButtonKeepsThePress) {
    HeadlessPlatform hp(5);
    ASSERT_TRUE(OpenAsTheGameDoes(hp, "BoostInfo"));
    GameObject* info = hp.world.Find("CanvasGlobal/BoostInfo");
    info->GetComponent<AnimationManager>()->backButton = nullptr;
    PressBack(hp, Press::Key);
    hp.Advance(0.5);
    EXPECT_TRUE(info->activeSelf());
    EXPECT_EQ(hp.world.currentScreen(), "game");
    EXPECT_EQ(LevelManager::THIS->gameStatus(), GameState::Map);
}

}  // namespace

}  // namespace vo::test
