// The boost shop "BoostShop": opened for one boost kind, it shows that kind's picture and
// description and its three offers ("Image/BuyBoost1".."Image/BuyBoost3", each with a "Count"
// reading "x3" and a "Price" in coins). An offer's press buys through the window controller, which
// checks the balance.
//
//   shop->GetComponent<BoostShop>()->SetBoost(BoostType::Bomb);   // or the message below
//   shop->SendMessage("SetBoost:Bomb");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"
#include "profile/BoostProduct.h"

namespace vo {

class GameObject;
class Image;
class Label;

class BoostShop : public Component {
  public:
    std::vector<Sprite> icons;                // not read by the shop
    std::vector<std::string> descriptions;    // not read by the shop
    std::vector<int> prices;                  // not read by the shop
    Ref<Image> icon;                          // shows the chosen kind's picture
    Ref<Label> description;                   // shows the chosen kind's description
    BoostType boostType = BoostType::None;    // the kind on offer
    std::vector<BoostProduct> boostProducts;  // by BoostType value

    // Fills the window for one kind and shows it.
    void SetBoost(BoostType boostType);
    // An offer button: its size and price as the button shows them.
    void BuyBoost(GameObject* button);
    // "SetBoost:<kind>", the kind by its stock name ("SetBoost:Colorful_bomb").
    bool OnMessage(std::string_view message) override;
};

}  // namespace vo
