// The player profile: first launch, the operations on coins, lives, boosts and stars with their
// keys, and repair of damaged stored counts.
#include <gtest/gtest.h>

#include <functional>

#include "profile/ProfileKeys.h"
#include "profile_fixture.h"

namespace vo::test {

// Starts from a store with nothing put in it, so the profile has to supply every value itself;
// stored keys and static fields are checked side by side because the game reads the fields while
// only the keys survive a restart.
TEST(InitScriptTest, FirstLaunchStoresEveryDefaultAndSavesIt) {
    Device d;
    InitScript* p = d.StartProfile();
    ASSERT_EQ(InitScript::Instance, p);
    EXPECT_EQ(d.StoredInt("Lauched"), 1);
    EXPECT_EQ(d.StoredInt("Lifes"), 5);
    EXPECT_EQ(d.StoredInt("Coins"), 5);
    EXPECT_EQ(d.StoredInt("Music"), 1);
    EXPECT_EQ(d.StoredInt("Sound"), 1);
    // The five are the keys checked just above, so RestLifeTimer and DateOfExit stay unwritten and
    // their values below exist only in memory. A new first-launch default has to be added to this
    // count.
    EXPECT_EQ(d.store->stored.size(), 5u) << "nothing else is written at the first launch";
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_EQ(InitScript::Coins, 5);
    EXPECT_EQ(InitScript::RestLifeTimer, 0.f);
    EXPECT_EQ(InitScript::DateOfExit, "");
    EXPECT_TRUE(InitScript::sound);
    EXPECT_TRUE(InitScript::music);

    // Settings and their defaults.
    EXPECT_EQ(p->CapOfLife, 5);
    // The period is 15 minutes plus 60 seconds: 15 * 60 + 60 = 960.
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

// None of the rows stores "Lauched", so each one runs as a first launch. A valid stored 0 must
// survive the defaults, while a missing, out-of-range or wrongly typed value becomes 1.
TEST(InitScriptTest, FirstLaunchKeepsASwitchThatIsOffAndRepairsOthers) {
    struct Row {
        const char* name;
        // nullopt leaves the key out of the store altogether, which is a different case from a
        // stored 0.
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
        // The field must follow the repaired value, not the one found: a stored 7 ends as 1 in the
        // store and true in memory.
        EXPECT_EQ(InitScript::music, r.after != 0);
    }
}

// Covers three starts after a first launch: an intact store, one whose counts are gone, and one
// whose launch mark is unusable.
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
        // An absent count reads as 0 on a later launch. A 5 here would mean that the first-launch
        // defaults had been applied again.
        EXPECT_EQ(InitScript::Coins, 0);
        EXPECT_EQ(InitScript::lifes(), 0);
        // StoredInt gives an optional, so this holds only while the key is absent; a stored 0
        // would fail it. Reading a missing count must not write it back.
        EXPECT_FALSE(d.StoredInt("Coins"));
    }
    {
        // "Lauched" lost (or damaged) while a bought balance is stored: the balance is kept.
        Device d({{"Coins", 300}, {"Lauched", std::string("1")}});
        // The mark is the text "1", not the int 1, so it does not count and the first launch runs
        // again. That run fills in the missing lives and rewrites the mark as an int, but must
        // leave the 300 coins alone instead of resetting them to 5.
        d.StartProfile();
        EXPECT_EQ(InitScript::Coins, 300);
        EXPECT_EQ(d.StoredInt("Coins"), 300);
        EXPECT_EQ(d.StoredInt("Lifes"), 5);
        EXPECT_EQ(d.StoredInt("Lauched"), 1);
    }
}

// Each row prepares a store, starts a profile, runs one operation and then compares the key, the
// number of writes and the values in memory.
TEST(InitScriptTest, EveryOperationWritesItsKeyAndSavesAtOnce) {
    struct Row {
        const char* name;
        PrefMap before;
        std::function<void(InitScript&)> op;
        std::string key;
        std::optional<int> stored;  // nullopt: the key stays absent
        // Writes made by the operation alone. 0 marks an operation that changes nothing, such as
        // spending a life when there are none.
        int saves;
    };
    // Amounts are chosen so that a wrong rule gives a different number: 4 lives plus 3 must stop
    // at 5, not reach 7, and buying 3 bombs with 2 in stock must leave 3, not 5.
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
             // Asks for 7 lives against a cap of 5. By the time GetLife returns the count is 5
             // again, and the setter and the getter together may have written only once.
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
             // Stands in for choosing a pack in the shop. The credit is 5 + 500 = 505, and the
             // waiting amount must drop to 0 with it, so that a second call finds nothing to add;
             // the next row shows that a call with nothing waiting neither credits nor writes.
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
        // An absent count would read as 0 in memory but as nullopt from the store, and the
        // comparisons at the end of the loop would fail. Values given by the row itself are kept.
        if (!before.count("Coins")) before.emplace("Coins", 5);
        if (!before.count("Lifes")) before.emplace("Lifes", 5);
        Device d(Played(before));
        InitScript* p = d.StartProfile();
        // Taken after the profile has started, so that writes made by the start are not charged to
        // the operation.
        const int writesBefore = d.store->writes;
        r.op(*p);
        EXPECT_EQ(d.store->writes - writesBefore, r.saves);
        EXPECT_EQ(d.StoredInt(r.key), r.stored);
        // What is in memory is what was stored.
        EXPECT_EQ(d.StoredInt("Coins"), InitScript::Coins);
        EXPECT_EQ(d.StoredInt("Lifes"), InitScript::lifes());
    }
}

// Level 7 and 3 stars differ on purpose: swapped arguments would change the logged sentence.
TEST(InitScriptTest, OperationsSayWhatTheyDidOrWhyNot) {
    Device d(Played({{"Coins", 5}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    p->SaveLevelStarsCount(7, 3);
    p->SpendBoost(BoostType::Colorful_bomb);
    const Log& log = d.hp->world.log;
    EXPECT_TRUE(log.Contains("Stars count 3 of level 7 saved.")) << "stars first, then the level";
    EXPECT_TRUE(log.Contains("No Colorful_bomb boost in stock to spend"));
}

// 2147483000 + 1000 would pass the largest int by 353, so the sum has to stop at 2147483647.
// Adding the largest int to 5 lives would overflow as well, so the cap must be applied without
// first forming that sum in an int.
TEST(InitScriptTest, CoinAndLifeSumsNeverWrapAround) {
    Device d(Played({{"Coins", 2147483000}, {"Lifes", 5}}));
    InitScript* p = d.StartProfile();
    p->AddCoins(1000);
    EXPECT_EQ(InitScript::Coins, 2147483647);
    p->AddLife(2147483647);
    EXPECT_EQ(InitScript::lifes(), 5);
}

// These strings name entries in saved progress. Changing a spelling would leave what is already
// stored under the old key unread.
TEST(InitScriptTest, KeysAreSpelledAsStored) {
    // The level is padded to at least three digits and never cut, so 1234 keeps all four; a minus
    // sign comes before the padding and does not count as a digit.
    const std::pair<int, const char*> stars[] = {{7, "Level.007.StarsCount"},
                                                 {1234, "Level.1234.StarsCount"},
                                                 {1, "Level.001.StarsCount"},
                                                 {0, "Level.000.StarsCount"},
                                                 {-7, "Level.-007.StarsCount"}};
    for (auto [level, key] : stars)
        EXPECT_EQ(InitScript::GetLevelKey(level), key);
    EXPECT_EQ(PrefKeys::Score(12), "Score12");
    // Each key is spelled like its enumerator, underscore included. A number outside the enum must
    // give the same result as None.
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

// Each row damages one stored value; the start itself must repair it in the store and log that it
// did, before any operation runs.
TEST(InitScriptTest, OutOfRangeStoredCountsAreBroughtIntoRange) {
    struct Row {
        const char* name;
        PrefMap before;
        std::string key;
        // A PrefValue keeps its type, so the timer has to be written back as the float 0.f; an int
        // 0 would not compare equal.
        PrefValue after;
    };
    // Counts are moved to the nearest allowed value, so 99 lives become 5 and -3 become 0. The
    // longest timer is a whole refill, 5 lives * 960 s = 4800 s.
    const std::vector<Row> rows = {
        {"lives above the cap", {{"Lifes", 99}}, "Lifes", 5},
        {"negative lives", {{"Lifes", -3}}, "Lifes", 0},
        {"negative coins", {{"Coins", -50}}, "Coins", 0},
        {"negative timer", {{"RestLifeTimer", -700.f}}, "RestLifeTimer", 0.f},
        {"timer longer than a whole refill", {{"RestLifeTimer", 1e9f}}, "RestLifeTimer", 4800.f},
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
    // Coins have a lower limit of 0 but no cap like that of lives: two billion still fits in an
    // int and must come through unchanged, with no repair logged.
    rich.StartProfile();
    EXPECT_EQ(InitScript::Coins, 2000000000);
    EXPECT_FALSE(rich.hp->world.log.Contains("is out of range"));
}

}  // namespace vo::test
