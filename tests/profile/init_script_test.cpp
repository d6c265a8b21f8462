// The player profile: first launch, the operations on coins, lives, boosts and stars with their
// keys, saving on leaving, repair of damaged stored counts, the one survivor, failed saves, and
// what the profile does to windows and sound players at start.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Audio.h"
#include "profile/ProfileKeys.h"
#include "profile_fixture.h"

using namespace vo;
using vo::testing::Device;
using vo::testing::Played;

TEST(InitScriptTest, FirstLaunchStoresEveryDefaultAndSavesIt) {
    Device d;
    InitScript* p = d.StartProfile();
    ASSERT_EQ(InitScript::Instance, p);
    EXPECT_EQ(d.StoredInt("Lauched"), 1);
    EXPECT_EQ(d.StoredInt("Lifes"), 5);
    EXPECT_EQ(d.StoredInt("Coins"), 5);
    EXPECT_EQ(d.StoredInt("Music"), 1);
    EXPECT_EQ(d.StoredInt("Sound"), 1);
    EXPECT_EQ(d.store->stored.size(), 5u) << "nothing else is written at the first launch";
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_EQ(InitScript::Coins, 5);
    EXPECT_EQ(InitScript::RestLifeTimer, 0.f);
    EXPECT_EQ(InitScript::DateOfExit, "");
    EXPECT_TRUE(InitScript::sound);
    EXPECT_TRUE(InitScript::music);

    // Settings and their defaults.
    EXPECT_EQ(p->CapOfLife, 5);
    EXPECT_FLOAT_EQ(p->RestLifePeriod(), 960.f);
    EXPECT_EQ(p->FirstCoins, 5);
    EXPECT_FALSE(p->losingLifeEveryGame);
    EXPECT_EQ(p->rewardedGems, 5);
    EXPECT_EQ(p->currentReward, RewardedAdsType::GetLifes);
    EXPECT_EQ(p->status, "Ready");
    EXPECT_EQ(p->lastResponse, "");
    EXPECT_FALSE(p->rate) << "no rate template registered";

    // Device settings, and the profile outlives screen changes.
    EXPECT_TRUE(d.hp->world.app.keepAwake);
    EXPECT_EQ(d.hp->world.app.targetFrameRate, 60);
    EXPECT_TRUE(d.hp->world.IsSurvivor(p->gameObject()));
}

TEST(InitScriptTest, FirstLaunchKeepsASwitchThatIsOffAndRepairsOthers) {
    struct Row {
        const char* name;
        std::optional<PrefValue> before;
        int after;
    };
    const Row rows[] = {
        {"absent", std::nullopt, 1},
        {"off", 0, 0},
        {"out of range", 7, 1},
        {"wrong type", std::string("0"), 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PrefMap stored;
        if (r.before) stored.emplace("Music", *r.before);
        Device d(stored);
        d.StartProfile();
        EXPECT_EQ(d.StoredInt("Music"), r.after);
        EXPECT_EQ(InitScript::music, r.after != 0);
    }
}

TEST(InitScriptTest, LaterLaunchReadsTheStoreAndNeverAppliesFirstLaunchAgain) {
    {
        Device d(Played({{"Coins", 42},
                         {"Lifes", 3},
                         {"RestLifeTimer", 300.f},
                         {"DateOfExit", std::string("2026-05-31 08:00:00")}}));
        d.StartProfile();
        EXPECT_EQ(InitScript::Coins, 42);
        EXPECT_EQ(InitScript::lifes(), 3);
        EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 300.f);
        EXPECT_EQ(InitScript::DateOfExit, "2026-05-31 08:00:00");
        EXPECT_EQ(d.store->writes, 0) << "a plain start changes nothing";
    }
    {
        Device d(Played());  // "Coins" and "Lifes" removed since the first launch
        d.StartProfile();
        EXPECT_EQ(InitScript::Coins, 0);
        EXPECT_EQ(InitScript::lifes(), 0);
        EXPECT_FALSE(d.StoredInt("Coins"));
    }
    {
        // "Lauched" lost (or damaged) while a bought balance is stored: the balance is kept.
        Device d({{"Coins", 300}, {"Lauched", std::string("1")}});
        d.StartProfile();
        EXPECT_EQ(InitScript::Coins, 300);
        EXPECT_EQ(d.StoredInt("Coins"), 300);
        EXPECT_EQ(d.StoredInt("Lifes"), 5);
        EXPECT_EQ(d.StoredInt("Lauched"), 1);
    }
}

TEST(InitScriptTest, EveryOperationWritesItsKeyAndSavesAtOnce) {
    struct Row {
        const char* name;
        PrefMap before;
        std::function<void(InitScript&)> op;
        std::string key;
        std::optional<int> stored;  // nullopt: the key stays absent
        int saves;
    };
    const std::vector<Row> rows = {
        {"AddCoins", {{"Coins", 5}}, [](InitScript& p) { p.AddCoins(10); }, "Coins", 15, 1},
        {"SpendCoins", {{"Coins", 5}}, [](InitScript& p) { p.SpendCoins(3); }, "Coins", 2, 1},
        {"AddLife stops at the cap",
         {{"Lifes", 4}},
         [](InitScript& p) { p.AddLife(3); },
         "Lifes",
         5,
         1},
        {"AddLife", {{"Lifes", 1}}, [](InitScript& p) { p.AddLife(2); }, "Lifes", 3, 1},
        {"GetLife clamps",
         {{"Lifes", 5}},
         [](InitScript& p) {
             InitScript::SetLifes(7);
             EXPECT_EQ(p.GetLife(), 5);
         },
         "Lifes",
         5,
         1},
        {"GetLife within the cap",
         {{"Lifes", 2}},
         [](InitScript& p) { EXPECT_EQ(p.GetLife(), 2); },
         "Lifes",
         2,
         0},
        {"RestoreLifes", {{"Lifes", 2}}, [](InitScript& p) { p.RestoreLifes(); }, "Lifes", 5, 1},
        {"SpendLife", {{"Lifes", 3}}, [](InitScript& p) { p.SpendLife(1); }, "Lifes", 2, 1},
        {"SpendLife at no life",
         {{"Lifes", 0}},
         [](InitScript& p) { p.SpendLife(1); },
         "Lifes",
         0,
         0},
        {"SpendLife never below zero",
         {{"Lifes", 2}},
         [](InitScript& p) { p.SpendLife(3); },
         "Lifes",
         0,
         1},
        {"BuyBoost replaces the stock",
         {{"Bomb", 2}},
         [](InitScript& p) { p.BuyBoost(BoostType::Bomb, 50, 3); },
         "Bomb",
         3,
         1},
        {"SpendBoost",
         {{"Stripes", 2}},
         [](InitScript& p) { p.SpendBoost(BoostType::Stripes); },
         "Stripes",
         1,
         1},
        {"SpendBoost with no stock",
         {},
         [](InitScript& p) { p.SpendBoost(BoostType::Hand); },
         "Hand",
         std::nullopt,
         0},
        {"BuyBoost of no kind",
         {},
         [](InitScript& p) { p.BuyBoost(BoostType::None, 10, 3); },
         "None",
         std::nullopt,
         0},
        {"PurchaseSucceded",
         {{"Coins", 5}},
         [](InitScript& p) {
             InitScript::waitedPurchaseGems = 500;
             p.PurchaseSucceded();
             EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
         },
         "Coins",
         505,
         1},
        {"PurchaseSucceded with no pack chosen",
         {{"Coins", 5}},
         [](InitScript& p) { p.PurchaseSucceded(); },
         "Coins",
         5,
         0},
        {"SaveLevelStarsCount",
         {},
         [](InitScript& p) { p.SaveLevelStarsCount(7, 3); },
         "Level.007.StarsCount",
         3,
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PrefMap before = r.before;
        if (!before.count("Coins")) before.emplace("Coins", 5);
        if (!before.count("Lifes")) before.emplace("Lifes", 5);
        Device d(Played(before));
        InitScript* p = d.StartProfile();
        const int writesBefore = d.store->writes;
        r.op(*p);
        EXPECT_EQ(d.store->writes - writesBefore, r.saves);
        EXPECT_EQ(d.StoredInt(r.key), r.stored);
        // What is in memory is what was stored.
        EXPECT_EQ(d.StoredInt("Coins"), InitScript::Coins);
        EXPECT_EQ(d.StoredInt("Lifes"), InitScript::lifes());
    }
}

TEST(InitScriptTest, OperationsSayWhatTheyDidOrWhyNot) {
    Device d(Played({{"Coins", 5}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    p->SaveLevelStarsCount(7, 3);
    p->SpendBoost(BoostType::Colorful_bomb);
    const Log& log = d.hp->world.log;
    EXPECT_TRUE(log.Contains("Stars count 3 of level 7 saved.")) << "stars first, then the level";
    EXPECT_TRUE(log.Contains("No Colorful_bomb boost in stock to spend"));
}

TEST(InitScriptTest, CoinAndLifeSumsNeverWrapAround) {
    Device d(Played({{"Coins", 2147483000}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    p->AddCoins(1000);
    EXPECT_EQ(InitScript::Coins, 2147483647);
    p->AddLife(2147483647);
    EXPECT_EQ(InitScript::lifes(), 5);
}

TEST(InitScriptTest, KeysAreSpelledAsStored) {
    const std::pair<int, const char*> stars[] = {{7, "Level.007.StarsCount"},
                                                 {1234, "Level.1234.StarsCount"},
                                                 {1, "Level.001.StarsCount"},
                                                 {0, "Level.000.StarsCount"},
                                                 {-7, "Level.-007.StarsCount"}};
    for (auto [level, key] : stars)
        EXPECT_EQ(InitScript::GetLevelKey(level), key);
    EXPECT_EQ(PrefKeys::Score(12), "Score12");
    const std::pair<BoostType, const char*> boosts[] = {{BoostType::ExtraMoves, "ExtraMoves"},
                                                        {BoostType::Packages, "Packages"},
                                                        {BoostType::Stripes, "Stripes"},
                                                        {BoostType::ExtraTime, "ExtraTime"},
                                                        {BoostType::Bomb, "Bomb"},
                                                        {BoostType::Colorful_bomb, "Colorful_bomb"},
                                                        {BoostType::Hand, "Hand"},
                                                        {BoostType::Random_color, "Random_color"},
                                                        {BoostType::None, ""},
                                                        {static_cast<BoostType>(42), ""}};
    for (auto [kind, key] : boosts)
        EXPECT_EQ(PrefKeys::Boost(kind), key);
}

TEST(InitScriptTest, LeavingWritesLivesTimerAndExitTime) {
    Device d(Played({{"Coins", 5}, {"Lifes", 4}, {"RestLifeTimer", 500.f}}));
    d.StartProfile();
    d.hp->Step();
    const std::string now = d.Now().ToString();

    InitScript::RestLifeTimer = 0;
    InitScript::SetLifes(3);
    d.hp->world.NotifyPause(true);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 500.f)
        << "a pause with no countdown keeps the stored one";
    EXPECT_EQ(d.StoredInt("Lifes"), 3);
    EXPECT_EQ(d.StoredString("DateOfExit"), now);

    const int writes = d.store->writes;
    d.hp->world.NotifyPause(false);
    EXPECT_EQ(d.store->writes, writes) << "resuming writes nothing";

    InitScript::RestLifeTimer = 120;
    d.hp->world.NotifyPause(true);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 120.f);

    d.hp->clockOffset = 60;
    InitScript::RestLifeTimer = 0;
    InitScript::Instance->gameObject()->SetActive(false);
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 0.f) << "hiding the profile always writes the timer";
    EXPECT_EQ(d.StoredString("DateOfExit"), d.Now().ToString());
    InitScript::Instance->gameObject()->SetActive(true);

    InitScript::RestLifeTimer = 42;
    d.hp->clockOffset = 120;
    const std::string quitTime = d.Now().ToString();
    d.Quit();
    EXPECT_EQ(d.StoredString("DateOfExit"), quitTime)
        << "the teardown after quitting keeps the quit time";
    EXPECT_EQ(d.StoredFloat("RestLifeTimer"), 42.f);
}

TEST(InitScriptTest, OutOfRangeStoredCountsAreBroughtIntoRange) {
    struct Row {
        const char* name;
        PrefMap before;
        std::string key;
        PrefValue after;
    };
    const std::vector<Row> rows = {
        {"lives above the cap", {{"Lifes", 99}}, "Lifes", 5},
        {"negative lives", {{"Lifes", -3}}, "Lifes", 0},
        {"negative coins", {{"Coins", -50}}, "Coins", 0},
        {"negative timer", {{"RestLifeTimer", -700.f}}, "RestLifeTimer", 0.f},
        {"timer longer than a period", {{"RestLifeTimer", 1e9f}}, "RestLifeTimer", 960.f},
        {"negative boost stock", {{"Bomb", -4}}, "Bomb", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Device d(Played(r.before));
        d.StartProfile();
        EXPECT_EQ(d.Stored(r.key), r.after);
        EXPECT_TRUE(d.hp->world.log.Contains("is out of range"));
    }
    // A large balance is the player's, not damage.
    Device rich(Played({{"Coins", 2000000000}, {"Lifes", 5}}));
    rich.StartProfile();
    EXPECT_EQ(InitScript::Coins, 2000000000);
    EXPECT_FALSE(rich.hp->world.log.Contains("is out of range"));
}

TEST(InitScriptTest, ACopyBroughtByAScreenChangeRemovesItselfAndTheFirstKeepsItsState) {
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
    d.store->failWrites = true;  // what is in memory now differs from the store
    first->AddCoins(10);

    w.LoadScreen("game");
    d.hp->Step();
    d.hp->Step();
    EXPECT_EQ(InitScript::Instance, first);
    EXPECT_EQ(InitScript::Coins, 15) << "the copy did not read the store over the running profile";
    std::vector<InitScript*> all;
    w.persistentRoot()->GetComponentsInChildren(all, true);
    w.sceneRoot()->GetComponentsInChildren(all, true);
    EXPECT_EQ(all, std::vector<InitScript*>{first});
    EXPECT_EQ(w.currentScreen(), "game");
}

TEST(InitScriptTest, AFailedSaveKeepsProgressInMemoryUntilASaveGoesThrough) {
    Device d(Played({{"Coins", 5}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    d.store->failWrites = true;
    p->AddCoins(10);
    p->SpendLife(1);
    p->SaveLevelStarsCount(3, 2);
    EXPECT_EQ(InitScript::Coins, 15);
    EXPECT_EQ(InitScript::lifes(), 4);
    EXPECT_EQ(d.StoredInt("Coins"), 5);
    EXPECT_TRUE(d.hp->world.log.Contains("could not be saved"));

    d.store->failWrites = false;
    p->AddCoins(1);
    EXPECT_EQ(d.StoredInt("Coins"), 16);
    EXPECT_EQ(d.StoredInt("Lifes"), 4);
    EXPECT_EQ(d.StoredInt("Level.003.StarsCount"), 2);
}

TEST(InitScriptTest, StartHidesTheMenuWindowsAndMakesTheRateWindow) {
    Device d(Played({{"Lifes", 5}}));
    World& w = d.hp->world;
    GameObject* canvas = w.CreateObject("CanvasGlobal");
    GameObject* menuPlay = w.CreateObject("MenuPlay", canvas);
    GameObject* settings = w.CreateObject("Settings", canvas);
    w.resources.RegisterTemplate("Prefabs/Rate", [](World& world, GameObject* parent) {
        GameObject* r = world.CreateObject("Rate", parent);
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
    w.LoadScreenNow("game");
    EXPECT_FALSE(p->rate);
    p->ShowRate();
    ASSERT_TRUE(p->rate);
    EXPECT_TRUE(p->rate->activeSelf());
    EXPECT_EQ(p->rate->parent(), w.Find("CanvasGlobal"));
}

TEST(InitScriptTest, StartWithoutWindowsOrRateTemplateIsQuiet) {
    Device d(Played({{"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    p->ShowRate();
    EXPECT_TRUE(d.hp->world.log.Contains("rate window is not available"));
    d.hp->Advance(0.5);
}

TEST(InitScriptTest, StoredSwitchesSetThePlayersAndTheMenuTuneRestarts) {
    Device d(Played({{"Lifes", 5}, {"Coins", 20}, {"Music", 0}, {"Sound", 1}}));
    World& w = d.hp->world;
    w.audio.Register("music_0", 1, nullptr);
    w.audio.Register("cash", 0.2f, nullptr);
    // A settings button of the same name must not be taken for the music player.
    GameObject* canvas = w.CreateObject("CanvasGlobal");
    w.CreateObject("Music", w.CreateObject("Settings", canvas));
    AudioSource* musicPlayer = w.CreateObject("Music")->AddComponent<AudioSource>();
    AudioSource* soundPlayer = w.CreateObject("SoundBase")->AddComponent<AudioSource>();
    soundPlayer->volume = 0.3f;

    InitScript* p = d.StartProfile();
    EXPECT_EQ(musicPlayer->volume, 0.f);
    EXPECT_TRUE(musicPlayer->loop);
    EXPECT_TRUE(musicPlayer->isPlaying());
    EXPECT_EQ(w.audio.currentMusic, "music_0");
    EXPECT_EQ(soundPlayer->volume, 1.f);

    p->SpendCoins(12);
    ASSERT_FALSE(w.audio.played.empty());
    EXPECT_EQ(w.audio.played.back(), "cash");
    EXPECT_EQ(InitScript::Coins, 8);
}

TEST(InitScriptTest, FrameStepKeepsTheFrameRateAndTheDeveloperKeyOpensTheMap) {
    Device d(Played({{"Lifes", 5}}));
    World& w = d.hp->world;
    GameObject* levels = w.CreateObject("Levels");
    for (int i = 0; i < 4; ++i)
        w.CreateObject("Level", levels);
    d.StartProfile();
    w.app.targetFrameRate = 30;
    d.hp->Step();
    EXPECT_EQ(w.app.targetFrameRate, 60);
    EXPECT_TRUE(w.log.Contains("not similar frame rate "));

    d.hp->PressKey(Key::U);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(d.StoredInt(InitScript::GetLevelKey(level)), 1) << level;
    EXPECT_FALSE(d.StoredInt(InitScript::GetLevelKey(4)));
}
