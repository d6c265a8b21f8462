// The life, boost and coin shops: every coin price is checked against the balance, and short of
// coins the coin shop opens with nothing bought and the pressed shop still open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/TestStore.h"
#include "platform/Text.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "profile/ShopSettings.h"
#include "ui/BoostShop.h"
#include "ui/shop_fixture.h"

namespace vo::test {

// coins, lives before; coins, lives after; the coin shop opened; the life shop still open
using RefillCase = std::tuple<int, int, int, int, bool, bool>;
// Each case builds its own ShopWorld on its own preferences, so no balance or life count carries
// over from one case to the next.
class LifeRefill : public ::testing::TestWithParam<RefillCase> {};

TEST_P(LifeRefill, SpendsTheRefillPriceOrOpensTheCoinShop) {
    // The names bind by position to RefillCase. The first four are all int, so swapping two of
    // them still compiles and silently checks the wrong value.
    const auto [coins, lives, coinsAfter, livesAfter, coinShop, stillOpen] = GetParam();
    ShopWorld w({{"Coins", coins}, {"Lifes", lives}});
    // Opened through the controller's own call, which stays shut at five lives, so every case in
    // the table has to start below five.
    w.Controller("LiveShop")->BuyLifeShop();
    w.hp->Advance(0.5);
    ASSERT_TRUE(w.Shown("LiveShop"));
    EXPECT_EQ(w.Text("LiveShop", "Image/BuyLife/Price"), "12");
    ASSERT_TRUE(w.Tap("LiveShop", "Image/BuyLife"));
    EXPECT_EQ(InitScript::Coins, coinsAfter);
    EXPECT_EQ(InitScript::lifes(), livesAfter);
    // The balance is checked in memory and again in the preference store, which is what the next
    // run starts from. StoredInt gives nullopt for a missing key or a value that is not an int, so
    // that fails here too.
    EXPECT_EQ(w.StoredInt("Coins"), coinsAfter);
    EXPECT_EQ(w.StoredInt("Lifes"), livesAfter);
    EXPECT_EQ(w.Shown("GemsShop"), coinShop);
    EXPECT_EQ(w.Shown("LiveShop"), stillOpen);
}

// The price is 12. With 11 coins nothing changes and both shops are open; 12 is just enough and
// leaves 0; 20 leaves 8. A refill sets lives to 5 whether 0 or 2 were left.
INSTANTIATE_TEST_SUITE_P(Shops, LifeRefill,
                         ::testing::Values(RefillCase{11, 2, 11, 2, true, true},
                                           RefillCase{12, 0, 0, 5, false, false},
                                           RefillCase{20, 2, 8, 5, false, false}));

TEST(LifeShop, DoesNotOpenAtFullLives) {
    // 50 coins would pay for a refill, so only the full lives can keep the shop shut.
    ShopWorld w({{"Coins", 50}, {"Lifes", 5}});
    w.Controller("LiveShop")->BuyLifeShop();
    w.hp->Step();
    EXPECT_FALSE(w.Shown("LiveShop"));
}

TEST(BoostShop, OfferSizeAndPriceComeFromTheButtonAndEnoughCoinsBuyIt) {
    ShopWorld w({{"Coins", 100}});
    // The boost kind travels as text after the colon, and the shop turns it into the BoostType
    // checked below.
    ASSERT_TRUE(w.Window("BoostShop")->SendMessage("SetBoost:Packages"));
    w.hp->Advance(0.5);
    ASSERT_TRUE(w.Shown("BoostShop"));
    EXPECT_EQ(w.Text("BoostShop", "Image/BuyBoost2/Count"), "x3");
    EXPECT_EQ(w.Text("BoostShop", "Image/BuyBoost2/Price"), "40");
    EXPECT_EQ(w.Window("BoostShop")->GetComponent<BoostShop>()->boostType, BoostType::Packages);
    ASSERT_TRUE(w.Tap("BoostShop", "Image/BuyBoost2"));
    // 100 coins less the 40 of the second offer; its x3 becomes the stored count of 3, as no
    // Packages were stored before.
    EXPECT_EQ(InitScript::Coins, 60);
    EXPECT_EQ(w.StoredInt("Packages"), 3);
    EXPECT_FALSE(w.Shown("BoostShop"));
    EXPECT_FALSE(w.Shown("GemsShop"));
}

TEST(BoostShop, ShortOfCoinsOpensTheCoinShopAndBuysNothing) {
    // One coin short of the 40 that the second offer costs.
    ShopWorld w({{"Coins", 39}});
    w.Window("BoostShop")->SendMessage("SetBoost:Packages");
    w.hp->Advance(0.5);
    ASSERT_TRUE(w.Tap("BoostShop", "Image/BuyBoost2"));
    EXPECT_EQ(InitScript::Coins, 39);
    // The key must not exist at all; a stored zero would fail here too.
    EXPECT_FALSE(w.StoredKey("Packages"));
    EXPECT_TRUE(w.Shown("GemsShop"));
    EXPECT_TRUE(w.Shown("BoostShop"));
}

TEST(BoostShop, UnknownKindOpensNothing) {
    ShopWorld w;
    w.Window("BoostShop")->SendMessage("SetBoost:Lasers");
    w.hp->Step();
    EXPECT_FALSE(w.Shown("BoostShop"));
    EXPECT_TRUE(w.hp->world.log.Contains("knows no boost kind \"Lasers\""));
}

TEST(CoinShop, ShowsThePacksOfTheSettingsPricedAsTheStoreWritesPrices) {
    ShopWorld w;
    w.Open("GemsShop");
    const std::vector<GemProduct>& packs = LevelManager::THIS->gemsProducts;
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(w.Text("GemsShop", "Image/Pack1/Count"), "100");
    EXPECT_EQ(w.Text("GemsShop", "Image/Pack1/Buy/Price"), "0.99 €");
    EXPECT_EQ(w.Text("GemsShop", "Image/Pack4/Count"), "2500");
    EXPECT_EQ(w.Text("GemsShop", "Image/Pack4/Buy/Price"), "14.99 €");
    // The desktop's test store gives dollars; with no store at all there is no currency to say.
    TestStore desktop;
    EXPECT_EQ(desktop.PriceText(0.99f), "$0.99");
    // Dropping the backend comes last, since the pack prices above are read with the store in
    // place.
    w.hp->world.store.backend = nullptr;
    EXPECT_EQ(w.hp->world.store.PriceText(3), "3.00");
}

// What the boost shop says of a boost is what the boost does: the shipped settings say it in the
// same words as the built-in offers, which are checked against the boosts here.
TEST(BoostShop, EachDescriptionSaysWhatItsBoostDoes) {
    // Both parses report into this one list, so the single emptiness check covers the shipped file
    // and the built-in offers.
    std::vector<std::string> problems;
    const ShopSettings shipped = ShopSettings::Parse(
        *ReadWholeFile(std::filesystem::path(VO_SOURCE_DIR) / "data/settings/shop.json"), problems);
    const ShopSettings builtIn = ShopSettings::Parse("{}", problems);
    EXPECT_TRUE(problems.empty());
    const auto said = [&](const ShopSettings& s, BoostType k) {
        return s.offers[static_cast<size_t>(k)].description;
    };
    // The words that carry what each boost does.
    const std::vector<std::pair<BoostType, std::vector<std::string>>> kDoes = {
        {BoostType::ExtraMoves, {"Five more moves"}},
        {BoostType::Packages, {"five packages"}},
        {BoostType::Stripes, {"five striped"}},
        {BoostType::ExtraTime, {"Thirty more seconds"}},
        {BoostType::Bomb, {"one fruit"}},
        {BoostType::Colorful_bomb, {"a colour bomb"}},
        {BoostType::Hand, {"without a line", "no move"}},
        {BoostType::Random_color, {"around it", "new colours"}},
    };
    for (const auto& [kind, words] : kDoes) {
        SCOPED_TRACE(std::string(PrefKeys::Boost(kind)));
        EXPECT_EQ(said(shipped, kind), said(builtIn, kind));
        for (const std::string& w : words)
            EXPECT_NE(said(shipped, kind).find(w), std::string::npos) << said(shipped, kind);
    }
}

TEST(ShopSettings, BadEntriesFallBackToTheBuiltInOnesWithAReason) {
    std::vector<std::string> problems;
    const ShopSettings s = ShopSettings::Parse(
        R"({"coinPacks": [{"count": 10, "price": 1}], "lifeRefill": -3,
            "boostOffers": {"Bomb": {"count": [1, 2, 3], "GemPrices": [5, 6, 7]},
                            "Hand": {"count": [1, 2], "GemPrices": [5, 6, 7]}}})",
        problems);
    // One reason each for the coin packs, the negative refill price and Hand, which has two counts
    // against three prices. Bomb is complete and keeps its own values, so an entry falls back
    // alone and not the whole file.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(s.packs.size(), 4u);
    EXPECT_EQ(s.lifeRefill, 12);
    const auto bomb = s.offers[static_cast<size_t>(BoostType::Bomb)];
    EXPECT_EQ(bomb.GemPrices[2], 7);
    EXPECT_EQ(s.offers[static_cast<size_t>(BoostType::Hand)].count[2], 5);  // built in

    // Emptied so that the count below belongs to the unreadable text alone.
    problems.clear();
    ShopSettings::Parse("not json", problems);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace vo::test
