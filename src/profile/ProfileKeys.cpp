/*
 * Spells the preference keys that depend on a level number, a kind name or a boost type; the shop
 * settings reuse the boost names as JSON keys.
 */
#include "profile/ProfileKeys.h"

#include <cstdio>
#include <cstdlib>

namespace vo::PrefKeys {

std::string LevelStars(int level) {
    // The sign goes before the padding, as a "000" number format writes it ("-007").
    char digits[16];
    // Widened to long long first, because the lowest int has no positive int counterpart; -7 gives
    // "Level.-007.StarsCount".
    std::snprintf(digits, sizeof digits, "%03lld", std::llabs(static_cast<long long>(level)));
    return std::string("Level.") + (level < 0 ? "-" : "") + digits + ".StarsCount";
}

std::string Score(int level) {
    return "Score" + std::to_string(level);
}

std::string Met(std::string_view kind) {
    return "Met." + std::string(kind);
}

std::string_view Boost(BoostType type) {
    // The names are string literals, so the returned view stays valid for the whole run.
    switch (type) {
        case BoostType::ExtraMoves:
            return "ExtraMoves";
        case BoostType::Packages:
            return "Packages";
        case BoostType::Stripes:
            return "Stripes";
        case BoostType::ExtraTime:
            return "ExtraTime";
        case BoostType::Bomb:
            return "Bomb";
        case BoostType::Colorful_bomb:
            return "Colorful_bomb";
        case BoostType::Hand:
            return "Hand";
        case BoostType::Random_color:
            return "Random_color";
        case BoostType::None:
            break;
    }
    return {};
}

}  // namespace vo::PrefKeys
