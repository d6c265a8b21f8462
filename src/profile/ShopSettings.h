// What the shops sell and for how much: the coin packs, the price of a full life refill and the
// boost offers, read from the account settings "shop" (data/settings/shop.json). A missing file
// or a bad entry is reported in one log line and the built-in value is used instead, so the shops
// always offer something sensible.
//
//   ShopSettings shop = ShopSettings::Load(world);
//   lm->gemsProducts = shop.packs;
#pragma once

#include <string>
#include <vector>

#include "profile/BoostProduct.h"
#include "profile/GemProduct.h"

namespace vo {

class World;

struct ShopSettings {
    std::vector<GemProduct> packs;        // four, one per pack button
    int lifeRefill = 12;                  // coins for a full refill of lives
    std::vector<BoostProduct> offers;     // by BoostType value, every kind but None
    std::vector<std::string> offerIcons;  // picture names of the offers, by kind

    static ShopSettings Defaults();
    // Reads the settings text; problems go to `problems`, one sentence each.
    static ShopSettings Parse(const std::string& text, std::vector<std::string>& problems);
    // The world's "shop" settings with each problem logged; the defaults when there is no file.
    static ShopSettings Load(World& world);
};

}  // namespace vo
