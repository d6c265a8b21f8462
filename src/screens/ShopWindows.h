// The three shop windows under "CanvasGlobal": the coin shop "GemsShop" (four packs "Image/Pack1"
// .."Image/Pack4", each with "Count" and a "Buy" button holding the money "Price"), the life shop
// "LiveShop" (the refill button "Image/BuyLife" with its coin "Price") and the boost shop
// "BoostShop" (the chosen kind's picture and description, three offers "Image/BuyBoost1"..3 with
// "Count" and "Price"). Prices and packs come from the shop settings. All start hidden.
#pragma once

namespace vo {

class GameObject;
class LevelManager;

namespace screens {

void BuildShopWindows(GameObject* canvasGlobal, LevelManager& lm);

}  // namespace screens
}  // namespace vo
