/*
 * Shows the offers for one boost kind and passes a pressed offer on to be bought. SetBoost, called
 * directly or through a "SetBoost:" message, remembers the kind and fills the labels. BuyBoost
 * then reads size and price back from the pressed button and gives them, with the remembered kind,
 * to the AnimationManager on the same object. SetBoost therefore has to come before a purchase.
 */
#include "ui/BoostShop.h"

#include <optional>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"
#include "ui/LabelNumber.h"

namespace vo {

void BoostShop::SetBoost(BoostType kind) {
    const auto index = static_cast<size_t>(kind);
    // Tested before anything changes, so a refused kind leaves the window and the previous
    // `boostType` as they were. A negative value turns into a huge index and is refused as well.
    if (kind == BoostType::None || index >= boostProducts.size()) {
        Debug::Log("The boost shop has no offers for boost kind " +
                   std::to_string(static_cast<int>(kind)));
        return;
    }
    boostType = kind;
    gameObject()->SetActive(true);
    const BoostProduct& product = boostProducts[index];
    if (Image* i = icon.Get()) {
        i->sprite = product.icon;
        i->SetEnabled(product.icon.valid());  // an image without a picture would draw a flat box
    }
    // A sentence that says what the boost really does is longer than the panel is wide.
    if (Label* d = description.Get()) d->text = InTwoLines(product.description, 30);
    // Offers are named from 1 and stored from 0: i = 0 fills "BuyBoost1", and a count[0] of 3
    // reads "x3".
    for (size_t i = 0; i < 3; ++i) {
        const std::string offer = "Image/BuyBoost" + std::to_string(i + 1);
        if (Label* count = LabelOf(transform().Find(offer + "/Count")))
            count->text = "x" + std::to_string(product.count[i]);
        if (Label* price = LabelOf(transform().Find(offer + "/Price")))
            price->text = std::to_string(product.GemPrices[i]);
    }
}

// The labels are the source of the deal: "x3" written by SetBoost is read back as 3 by dropping
// the "x". Changing that prefix means changing it in both places.
void BoostShop::BuyBoost(GameObject* button) {
    const std::optional<int> count =
        LabelNumber(button ? button->transform.Find("Count") : nullptr, "x");
    const std::optional<int> price =
        LabelNumber(button ? button->transform.Find("Price") : nullptr, "");
    if (!count || !price) {
        Debug::Log("This boost offer shows no size or price; nothing is bought");
        return;
    }
    if (auto* controller = gameObject()->GetComponent<AnimationManager>())
        controller->BuyBoost(boostType, *price, *count);
}

bool BoostShop::OnMessage(std::string_view message) {
    constexpr std::string_view kSet = "SetBoost:";
    // A message shorter than the prefix is harmless here, since substr cuts to what is there and
    // the comparison fails.
    if (message.substr(0, kSet.size()) != kSet) return false;
    const std::string_view kind = message.substr(kSet.size());
    // Tries the kinds with values below None, so a new kind must be placed before None to be
    // reachable by message.
    for (int k = 0; k < static_cast<int>(BoostType::None); ++k)
        if (PrefKeys::Boost(static_cast<BoostType>(k)) == kind) {
            SetBoost(static_cast<BoostType>(k));
            return true;
        }
    // An unknown kind still returns true: the message was meant for this shop, even though nothing
    // opens.
    Debug::Log("The boost shop knows no boost kind \"" + std::string(kind) + "\"");
    return true;
}

}  // namespace vo
