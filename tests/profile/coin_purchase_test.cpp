// Buying coin packs through the store: credited once on confirmation, never on cancel, never twice
// (a second press, a repeated answer, a quit or a crash between the store's answer and the credit).
#include <gtest/gtest.h>

#include "ui/shop_fixture.h"

namespace vo::test {

namespace {

constexpr int kStart = 30;

// Opens the coin shop and presses the buy button of pack n.
void BuyPack(ShopWorld& w, int n) {
    w.Open("GemsShop");
    ASSERT_TRUE(w.Tap("GemsShop", "Image/Pack" + std::to_string(n) + "/Buy"));
}

}  // namespace

TEST(CoinPurchase, ChoosingAPackAsksTheStoreAndCreditsOnlyOnConfirmation) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 2);
    EXPECT_EQ(InitScript::waitedPurchaseGems, 500);
    EXPECT_EQ(InitScript::Coins, kStart);
    EXPECT_FALSE(w.Shown("GemsShop"));
    ASSERT_EQ(w.hp->store.asked.size(), 1u);
    EXPECT_EQ(w.hp->store.asked[0].coins, 500);
    EXPECT_EQ(w.hp->store.asked[0].price, "3.99 €") << "the price as the store writes it";
    EXPECT_TRUE(w.StoredKey(CoinPurchases::kPendingKey));  // written down before the question

    ASSERT_TRUE(w.hp->store.Answer(PurchaseOutcome::Confirmed));
    w.hp->Step();
    EXPECT_EQ(InitScript::Coins, kStart + 500);
    EXPECT_EQ(w.StoredInt("Coins"), kStart + 500);
    EXPECT_FALSE(w.StoredKey(CoinPurchases::kPendingKey));
    EXPECT_TRUE(w.ledger->unfinished.empty());
    EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
}

TEST(CoinPurchase, CancelledBuysNothingAndFreesTheShop) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 1);
    w.hp->store.Answer(PurchaseOutcome::Cancelled);
    w.hp->Step();
    EXPECT_EQ(InitScript::Coins, kStart);
    EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
    EXPECT_FALSE(w.StoredKey(CoinPurchases::kPendingKey));

    w.hp->store.script = {StoreAnswer::Confirm};
    BuyPack(w, 1);  // a new purchase after the cancel goes through
    w.hp->Step();
    EXPECT_EQ(InitScript::Coins, kStart + 100);
}

TEST(CoinPurchase, ASecondPressOrARepeatedAnswerNeverCreditsTwice) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 1);
    BuyPack(w, 3);  // while the store still asks about pack 1
    EXPECT_EQ(w.hp->store.asked.size(), 1u);
    EXPECT_EQ(InitScript::waitedPurchaseGems, 100);
    const std::string id = w.hp->store.asked[0].id;

    w.hp->store.Answer(PurchaseOutcome::Confirmed);
    w.hp->world.store.Deliver({id, PurchaseOutcome::Confirmed});  // the store says it again
    w.hp->Step();
    w.hp->world.store.Deliver({id, PurchaseOutcome::Confirmed});
    w.hp->Step();
    EXPECT_EQ(InitScript::Coins, kStart + 100);
}

TEST(CoinPurchase, QuittingWithTheQuestionOpenBuysNothing) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 4);
    w.Quit();
    w.Boot();
    EXPECT_EQ(InitScript::Coins, kStart);
    EXPECT_FALSE(w.StoredKey(CoinPurchases::kPendingKey));
    EXPECT_TRUE(w.hp->world.log.Contains("was never confirmed"));
}

TEST(CoinPurchase, AConfirmationInTheLastFrameIsCreditedAtQuit) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 2);
    w.hp->store.Answer(PurchaseOutcome::Confirmed);
    w.Quit();  // no frame ran after the answer
    EXPECT_EQ(w.StoredInt("Coins"), kStart + 500);
    w.Boot();
    EXPECT_EQ(InitScript::Coins, kStart + 500);
}

TEST(CoinPurchase, ACrashAfterTheStoreConfirmedIsCreditedOnceAtTheNextStart) {
    ShopWorld w({{"Coins", kStart}});
    BuyPack(w, 3);
    w.hp->store.Answer(PurchaseOutcome::Confirmed);
    w.Crash();
    EXPECT_EQ(w.StoredInt("Coins"), kStart);
    EXPECT_EQ(w.ledger->unfinished.size(), 1u);

    w.Boot();
    EXPECT_EQ(InitScript::Coins, kStart + 1200);
    EXPECT_TRUE(w.ledger->unfinished.empty());
    w.Quit();
    // The store forgets to mark it finished and tells the game again: nothing more.
    w.ledger->unfinished.push_back("1");
    w.Boot();
    EXPECT_EQ(InitScript::Coins, kStart + 1200);
    EXPECT_TRUE(w.ledger->unfinished.empty());
}

}  // namespace vo::test
