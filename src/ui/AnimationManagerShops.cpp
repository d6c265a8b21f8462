// The window controller's shop operations: the coin shop's packs, the life refill and boost
// stock. Every coin price is checked against the balance first; short of coins, the coin shop
// opens and nothing is bought.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/CoinPurchases.h"
#include "profile/InitScript.h"
#include "ui/AnimationManager.h"
#include "ui/LabelNumber.h"
#include "ui/SoundBase.h"

namespace vo {

namespace {

// Returns null both when there is no "CanvasGlobal" and when it has no child of that name, so
// callers test the result before showing the window.
GameObject* MenuWindow(World& world, std::string_view name) {
    GameObject* root = world.Find("CanvasGlobal");
    return root ? root->transform.Find(name) : nullptr;
}

// An object for which LabelOf finds no label is skipped, so a layout may leave a text out.
void SetText(GameObject* obj, const std::string& text) {
    if (Label* label = LabelOf(obj)) label->text = text;
}

}  // namespace

void AnimationManager::BuyGems() {
    SoundBase::Play(&SoundBase::click);
    if (GameObject* shop = MenuWindow(world(), "GemsShop"))
        shop->SetActive(true);
    else
        Debug::Log("The coin shop \"GemsShop\" is not on this screen");
}

// At or above the cap the press ends after its click sound. With no profile the cap can't be
// checked, and the shop opens anyway.
void AnimationManager::BuyLifeShop() {
    SoundBase::Play(&SoundBase::click);
    InitScript* profile = InitScript::Instance;
    if (profile && InitScript::lifes() >= profile->CapOfLife) return;  // nothing to refill
    if (GameObject* shop = MenuWindow(world(), "LiveShop"))
        shop->SetActive(true);
    else
        Debug::Log("The life shop \"LiveShop\" is not on this screen");
}

// Writes the labels that Buy later reads, so the number shown on a pack is the number bought.
// Without a level manager the texts stay as they were.
void AnimationManager::FillGemsShop() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    for (int i = 1; i <= 4; ++i) {
        // Packs are named from 1 but stored from 0: "Pack3" takes gemsProducts[2]. With only two
        // products the loop stops at i = 3, and the remaining packs keep their present texts.
        if (static_cast<size_t>(i) > lm->gemsProducts.size()) break;
        const GemProduct& pack = lm->gemsProducts[static_cast<size_t>(i - 1)];
        const std::string base = "Image/Pack" + std::to_string(i);
        SetText(Child(base + "/Count"), std::to_string(pack.count));
        SetText(Child(base + "/Buy/Price"), world().store.PriceText(pack.price));
    }
}

// Checks come before any change: the pack's name, then its count, then whether a purchase is still
// pending. Only a press that passes all three records a count and reaches the store.
void AnimationManager::Buy(GameObject* pack) {
    SoundBase::Play(&SoundBase::click);
    const std::string name = pack ? pack->name : std::string();
    // A null pack gives an empty name and lands here too, so `pack` is known to be non-null below.
    if (name != "Pack1" && name != "Pack2" && name != "Pack3" && name != "Pack4") {
        CloseMenu();
        return;
    }
    const std::optional<int> count = LabelNumber(pack->transform.Find("Count"), "x ");
    if (!count || *count <= 0) {
        Debug::Log("The coin pack " + name + " shows no number of coins; nothing is bought");
        return;
    }
    CoinPurchases* store = CoinPurchases::Instance;
    if (store && store->Pending()) {
        // The store is still asking about the last pack: this press must not replace it.
        Debug::Log("A coin purchase is already waiting for the store; nothing more is bought");
        CloseMenu();
        return;
    }
    // The count is recorded before Begin hands the purchase over, and is set even when there is no
    // store.
    InitScript::waitedPurchaseGems = *count;
    // The price text is picked up before the window closes; a pack without a price label passes an
    // empty string.
    const Label* price = LabelOf(pack->transform.Find("Buy/Price"));
    CloseMenu();
    if (store)
        store->Begin(*count, price ? price->text : std::string());
    else
        Debug::Log("There is no store to buy coins with on this screen");
}

// The price comes from the button's own label, so what the player sees is what is charged. A price
// of 0 is accepted; a missing or negative one stops the purchase.
void AnimationManager::BuyLife(GameObject* button) {
    SoundBase::Play(&SoundBase::click);
    InitScript* profile = InitScript::Instance;
    const std::optional<int> price =
        LabelNumber(button ? button->transform.Find("Price") : nullptr);
    if (!price || *price < 0) {
        Debug::Log("The life refill shows no price; nothing is bought");
        return;
    }
    if (!profile) return;
    // A balance equal to the price is enough: 12 coins buy a refill at 12, while 11 open the coin
    // shop and leave this window up.
    if (InitScript::Coins < *price) {
        BuyGems();
        return;
    }
    profile->SpendCoins(*price);
    profile->RestoreLifes();
    CloseMenu();
}

void AnimationManager::BuyBoost(BoostType boostType, int price, int count) {
    SoundBase::Play(&SoundBase::click);
    InitScript* profile = InitScript::Instance;
    if (!profile) return;
    // Must precede the balance check, because a negative price would pass it: 0 coins are not
    // fewer than -5. A price of 0 is allowed, a count of 0 is not.
    if (price < 0 || count <= 0) {
        Debug::Log("A boost offer needs a price and a size; nothing is bought");
        return;
    }
    if (InitScript::Coins < price) {
        BuyGems();
        return;
    }
    profile->SpendCoins(price);
    profile->BuyBoost(boostType, price, count);
    CloseMenu();
}

}  // namespace vo
