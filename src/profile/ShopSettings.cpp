/*
 * Builds the shop's prices in layers: a full set of built-in values first, then the valid parts of
 * the settings text laid over it. Load fetches the text and logs the problems, Parse checks and
 * merges, Defaults supplies the base. Each part is judged by itself, so a bad coin pack list does
 * not cost a good refill price. Whatever the text holds, the result has four packs and an offer
 * for each boost kind.
 */
#include "profile/ShopSettings.h"

#include <nlohmann/json.hpp>

#include "board/BoardTypes.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

// Used as the number of kinds on sale, which needs None to stay the last BoostType value, with the
// others running from 0 without gaps.
constexpr int kKinds = static_cast<int>(BoostType::None);

// Rows are found by BoostType value, so their order must follow the enumeration.
struct DefaultOffer {
    const char* icon;
    const char* description;
};

// What each boost does, as the shop says it, and its picture.
constexpr DefaultOffer kDefaultOffers[kKinds] = {
    {"boost_moves", "Five more moves at once, in a level with a move limit"},
    {"item_1_package", "Start a level with five packages on the board"},
    {"item_3_h", "Start a level with five striped fruit on the board"},
    {"boost_time", "Thirty more seconds at once, in a level against the clock"},
    {"boost_bomb", "Tap a fruit to clear that one fruit from the board"},
    {"item_bomb", "Start a level with a colour bomb on the board"},
    {"boost_hand", "Your next swap stands without a line and costs no move"},
    {"boost_mix", "Tap a fruit: it and the fruit around it get new colours"},
};

// A money price a store could ask for; 1e300 would show as "inf".
constexpr double kMostPrice = 10000;

// The integer test comes first, so 12.5, 5.0 and "5" are refused before get could convert or
// throw; the limit of 1000000 lets callers read the value as int without overflow.
bool PositiveInt(const nlohmann::json& j) {
    return j.is_number_integer() && j.get<long long>() > 0 && j.get<long long>() <= 1000000;
}

}  // namespace

ShopSettings ShopSettings::Defaults() {
    ShopSettings s;
    s.packs = {{100, 0.99f}, {500, 3.99f}, {1200, 7.99f}, {2500, 14.99f}};
    s.lifeRefill = 12;
    for (int k = 0; k < kKinds; ++k) {
        BoostProduct p;
        p.description = kDefaultOffers[k].description;
        // Counts and prices pair by index: one for 15, three for 40, five for 60.
        p.count = {1, 3, 5};
        p.GemPrices = {15, 40, 60};
        s.offers.push_back(p);
        s.offerIcons.emplace_back(kDefaultOffers[k].icon);
    }
    return s;
}

ShopSettings ShopSettings::Parse(const std::string& text, std::vector<std::string>& problems) {
    ShopSettings s = Defaults();
    // With exceptions off, broken JSON comes back as a discarded value, which the next test turns
    // into the defaults.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("the shop settings are not a JSON object; the built-in prices are used");
        return s;
    }
    if (auto it = root.find("coinPacks"); it != root.end()) {
        // Packs gather here first, so a fault in the third leaves the built-in four whole instead
        // of two replaced.
        std::vector<GemProduct> packs;
        bool good = it->is_array() && it->size() == 4;
        if (good)
            for (const auto& p : *it) {
                const auto count = p.find("count"), price = p.find("price");
                if (!p.is_object() || count == p.end() || price == p.end() ||
                    !PositiveInt(*count) || !price->is_number() || price->get<double>() <= 0 ||
                    price->get<double>() > kMostPrice) {
                    good = false;
                    break;
                }
                packs.push_back({count->get<int>(), price->get<float>()});
            }
        if (good)
            s.packs = packs;
        else
            problems.push_back(
                "coinPacks must be four packs, each with a positive whole \"count\" and a "
                "positive \"price\"; the built-in packs are used");
    }
    if (auto it = root.find("lifeRefill"); it != root.end()) {
        if (PositiveInt(*it))
            s.lifeRefill = it->get<int>();
        else
            problems.push_back("lifeRefill must be a positive whole number of coins; 12 is used");
    }
    if (auto it = root.find("boostOffers"); it != root.end() && it->is_object()) {
        for (int k = 0; k < kKinds; ++k) {
            const std::string kind(PrefKeys::Boost(static_cast<BoostType>(k)));
            auto o = it->find(kind);
            // A kind left out keeps its built-in offer and is no problem.
            if (o == it->end()) continue;
            BoostProduct& p = s.offers[static_cast<size_t>(k)];
            const auto count = o->find("count"), prices = o->find("GemPrices");
            // The order matters: the ends are ruled out before count and prices are dereferenced,
            // and the sizes before the loop indexes them.
            bool good = o->is_object() && count != o->end() && prices != o->end() &&
                        count->is_array() && prices->is_array() && count->size() == 3 &&
                        prices->size() == 3;
            for (size_t i = 0; good && i < 3; ++i)
                good = PositiveInt((*count)[i]) && PositiveInt((*prices)[i]);
            if (!good) {
                problems.push_back("boostOffers." + kind +
                                   " needs three positive \"count\" and \"GemPrices\" entries; "
                                   "the built-in offer is used");
                continue;
            }
            for (size_t i = 0; i < 3; ++i) {
                p.count[i] = (*count)[i].get<int>();
                p.GemPrices[i] = (*prices)[i].get<int>();
            }
            // The description is optional: when missing or not a string, the built-in one stays
            // and no problem is reported.
            if (auto d = o->find("description"); d != o->end() && d->is_string())
                p.description = d->get<std::string>();
        }
    } else if (it != root.end()) {
        problems.push_back(
            "boostOffers must be an object by boost kind; the built-in offers are used");
    }
    return s;
}

ShopSettings ShopSettings::Load(World& world) {
    const auto text = world.resources.LoadSettings("shop");
    if (!text) return Defaults();
    std::vector<std::string> problems;
    ShopSettings s = Parse(*text, problems);
    for (const std::string& p : problems)
        world.log.Write("Shop settings: " + p);
    return s;
}

}  // namespace vo
