// The profile over a session: saving on leaving, the one survivor of screen changes, failed
// saves, and what it does at start to the menu windows, the rate window and the sound players.
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "profile_fixture.h"

namespace vo::test {

// The countdown takes a different value at each way of leaving (stored 500, paused at 0 and then
// 120, hidden at 0, quit at 42), so the stored number tells which write happened.
TEST(ProfileSessionTest, LeavingWritesLivesTimerAndExitTime) {
    Device d(Played({{"Coins", 5}, {"Lifes", 4}, {"RestLifeTimer", 500.f}}));
    d.StartProfile();
    d.hp->Step();
    const std::string now = d.Now().ToString();

    // Zero stands for no countdown running; the seeded 500 stays in the store only if the pause
    // skips the timer while still writing lives and exit time.
    InitScript::RestLifeTimer = 0;
    InitScript::SetLifes(3);
    d.hp->world.NotifyPause(true);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 500.f)
        << "a pause with no countdown keeps the stored one";
    EXPECT_EQ(d.StoredInt("Lifes"), 3);
    EXPECT_EQ(d.StoredString("DateOfExit"), now);

    // Counting writes also catches a save that repeats the same values, which comparing stored
    // values would miss.
    const int writes = d.store->writes;
    d.hp->world.NotifyPause(false);
    EXPECT_EQ(d.store->writes, writes) << "resuming writes nothing";

    InitScript::RestLifeTimer = 120;
    d.hp->world.NotifyPause(true);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 120.f);

    // The clock moves so that the exit time expected here differs from the one the pauses stored;
    // an old value cannot satisfy the check.
    d.hp->clockOffset = 60;
    InitScript::RestLifeTimer = 0;
    InitScript::Instance->gameObject()->SetActive(false);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 0.f) << "hiding the profile always writes the timer";
    EXPECT_EQ(d.StoredString("DateOfExit"), d.Now().ToString());
    InitScript::Instance->gameObject()->SetActive(true);

    InitScript::RestLifeTimer = 42;
    d.hp->clockOffset = 120;
    // Read before Quit(), which destroys the platform that Now() reads. The store belongs to the
    // Device as well, so it can still be inspected afterwards.
    const std::string quitTime = d.Now().ToString();
    d.Quit();
    EXPECT_EQ(d.StoredString("DateOfExit"), quitTime)
        << "the teardown after quitting keeps the quit time";
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 42.f);
}

TEST(ProfileSessionTest, ACopyBroughtByAScreenChangeRemovesItselfAndTheFirstKeepsItsState) {
    Device d(Played({{"Coins", 5}, {"Lifes", 5}}));
    World& w = d.hp->world;
    auto buildWithProfile = [](World& world) {
        world.CreateObject("InitScript")->AddComponent<InitScript>();
    };
    w.RegisterScreen("main", buildWithProfile);
    w.RegisterScreen("game", buildWithProfile);
    w.LoadScreenNow("main");
    InitScript* first = InitScript::Instance;
    ASSERT_NE(first, nullptr);
    // With writes failing, memory holds 5 + 10 = 15 coins while the store keeps 5, so a copy that
    // loaded the store would show up as 5.
    d.store->failWrites = true;  // what is in memory now differs from the store
    first->AddCoins(10);

    w.LoadScreen("game");
    d.hp->Step();
    d.hp->Step();
    EXPECT_EQ(InitScript::Instance, first);
    EXPECT_EQ(InitScript::Coins, 15) << "the copy did not read the store over the running profile";
    std::vector<InitScript*> all;
    // Both roots are searched into one list, so a leftover copy shows up whether it sits with the
    // screen or with the persistent objects.
    w.persistentRoot()->GetComponentsInChildren(all, true);
    w.sceneRoot()->GetComponentsInChildren(all, true);
    EXPECT_EQ(all, std::vector<InitScript*>{first});
    EXPECT_EQ(w.currentScreen(), "game");
}

TEST(ProfileSessionTest, AFailedSaveKeepsProgressInMemoryUntilASaveGoesThrough) {
    Device d(Played({{"Coins", 5}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    d.store->failWrites = true;
    // Three kinds of progress change while nothing can be stored: coins, lives and the stars of
    // level 3.
    p->AddCoins(10);
    p->SpendLife(1);
    p->SaveLevelStarsCount(3, 2);
    EXPECT_EQ(InitScript::Coins, 15);
    EXPECT_EQ(InitScript::lifes(), 4);
    EXPECT_EQ(d.StoredInt("Coins"), 5);
    EXPECT_TRUE(d.hp->world.log.Contains("could not be saved"));

    d.store->failWrites = false;
    // Only coins change here, yet the lives and stars from the failed saves must arrive too: coins
    // 15 + 1 = 16, lives 5 - 1 = 4, stars 2.
    p->AddCoins(1);
    EXPECT_EQ(d.StoredInt("Coins"), 16);
    EXPECT_EQ(d.StoredInt("Lifes"), 4);
    EXPECT_EQ(d.StoredInt("Level.003.StarsCount"), 2);
}

TEST(ProfileSessionTest, StartHidesTheMenuWindowsAndMakesTheRateWindow) {
    Device d(Played({{"Lifes", 5}}));
    World& w = d.hp->world;
    // The menu objects and the template must exist before StartProfile(), because hiding the
    // windows and making the rate window happen during the start.
    GameObject* canvas = w.CreateObject("CanvasGlobal");
    GameObject* menuPlay = w.CreateObject("MenuPlay", canvas);
    GameObject* settings = w.CreateObject("Settings", canvas);
    w.resources.RegisterTemplate("Prefabs/Rate", [](World& world, GameObject* parent) {
        GameObject* r = world.CreateObject("Rate", parent);
        // A scale other than 1 makes the later check meaningful: 1 can only come from the profile
        // resetting it.
        r->transform.localScale = {2, 2, 1};
        return r;
    });
    InitScript* p = d.StartProfile();
    EXPECT_FALSE(menuPlay->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
    ASSERT_TRUE(p->rate);
    EXPECT_EQ(p->rate->parent(), canvas);
    EXPECT_FALSE(p->rate->activeSelf());
    EXPECT_EQ(p->rate->transform.localScale.x, 1.f);
    p->ShowRate();
    EXPECT_TRUE(p->rate->activeSelf());

    // A screen change takes the window with its menu root; the next prompt makes it again.
    w.RegisterScreen("game", [](World& world) { world.CreateObject("CanvasGlobal"); });
    // The profile outlives the change, so p stays usable, while its handle to the destroyed window
    // turns false.
    w.LoadScreenNow("game");
    EXPECT_FALSE(p->rate);
    p->ShowRate();
    ASSERT_TRUE(p->rate);
    EXPECT_TRUE(p->rate->activeSelf());
    // Looked up afresh, since the canvas pointer from above went away with the old menu root.
    EXPECT_EQ(p->rate->parent(), w.Find("CanvasGlobal"));
}

TEST(ProfileSessionTest, StartWithoutWindowsOrRateTemplateIsQuiet) {
    Device d(Played({{"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    // With neither a canvas nor a template there is nothing to show; the request ends in a log
    // line, and the frames that follow must run without trouble.
    p->ShowRate();
    EXPECT_TRUE(d.hp->world.log.Contains("rate window is not available"));
    d.hp->Advance(0.5);
}

TEST(ProfileSessionTest, StoredSwitchesSetThePlayersAndTheMenuTuneRestarts) {
    Device d(Played({{"Lifes", 5}, {"Coins", 20}, {"Music", 0}, {"Sound", 1}}));
    World& w = d.hp->world;
    w.audio.Register("music_0", 1, nullptr);
    w.audio.Register("cash", 0.2f, nullptr);
    // A settings button of the same name must not be taken for the music player.
    GameObject* canvas = w.CreateObject("CanvasGlobal");
    // Made before the real player, so a search that simply took the first object named Music would
    // end up here, where there is no AudioSource.
    w.CreateObject("Music", w.CreateObject("Settings", canvas));
    AudioSource* musicPlayer = w.CreateObject("Music")->AddComponent<AudioSource>();
    AudioSource* soundPlayer = w.CreateObject("SoundBase")->AddComponent<AudioSource>();
    // Neither 0 nor 1, so the 1 expected below proves that the stored switch was applied.
    soundPlayer->volume = 0.3f;

    InitScript* p = d.StartProfile();
    // Music switched off means silent, not stopped: the tune still loops and plays at volume 0.
    EXPECT_EQ(musicPlayer->volume, 0.f);
    EXPECT_TRUE(musicPlayer->loop);
    EXPECT_TRUE(musicPlayer->isPlaying());
    EXPECT_EQ(w.audio.currentMusic, "music_0");
    EXPECT_EQ(soundPlayer->volume, 1.f);

    // Spending 12 of the 20 coins leaves 8 and plays the cash clip last.
    p->SpendCoins(12);
    ASSERT_FALSE(w.audio.played.empty());
    EXPECT_EQ(w.audio.played.back(), "cash");
    EXPECT_EQ(InitScript::Coins, 8);
}

TEST(ProfileSessionTest, FrameStepKeepsTheFrameRateAndTheDeveloperKeyOpensTheMap) {
    Device d(Played({{"Lifes", 5}}));
    World& w = d.hp->world;
    GameObject* levels = w.CreateObject("Levels");
    // Four levels, so the last one can show where the developer key stops: it stores a star for
    // levels 1 to 3 and none for level 4.
    for (int i = 0; i < 4; ++i)
        w.CreateObject("Level", levels);
    InitScript* p = d.StartProfile();
    // A wrong rate is set on purpose; one frame has to put it back to 60 and log the mismatch.
    w.app.targetFrameRate = 30;
    d.hp->Step();
    EXPECT_EQ(w.app.targetFrameRate, 60);
    EXPECT_TRUE(w.log.Contains("not similar frame rate "));

    // A player's run: the developer keys do nothing.
    w.input.Queue({InputEvent::KeyDown, {}, Key::LeftControl});
    d.hp->PressKey(Key::U);
    EXPECT_FALSE(p->leftControl);
    // The optional is tested for presence, so even a stored 0 would fail: the key must not have
    // been written at all.
    EXPECT_FALSE(d.StoredInt(InitScript::GetLevelKey(1)));
    // Control is let go here so that the key-down queued below counts as a new press.
    w.input.Queue({InputEvent::KeyUp, {}, Key::LeftControl});
    d.hp->Step();

    p->developerKeys = true;
    w.input.Queue({InputEvent::KeyDown, {}, Key::LeftControl});
    d.hp->Step();
    EXPECT_TRUE(p->leftControl);
    w.input.Queue({InputEvent::KeyUp, {}, Key::LeftControl});
    d.hp->Step();
    EXPECT_FALSE(p->leftControl);

    // Control has been released by now, so U works alone.
    d.hp->PressKey(Key::U);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(d.StoredInt(InitScript::GetLevelKey(level)), 1) << level;
        EXPECT_TRUE(w.log.Contains("Stars count 1 of level " + std::to_string(level) + " saved."));
    }
    EXPECT_FALSE(d.StoredInt(InitScript::GetLevelKey(4)));
}

}  // namespace vo::test
