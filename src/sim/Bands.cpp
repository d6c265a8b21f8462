#include "sim/Bands.h"

#include <nlohmann/json.hpp>

namespace vo::sim {

const Band* BandSet::Find(const std::string& level) const {
    for (const Band& b : bands)
        if (b.level == level) return &b;
    return nullptr;
}

std::optional<BandSet> ReadBands(const std::string& text, std::string& error) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    BandSet set;
    if (!j.is_discarded() && j.is_object() && j.contains("levels") && j["levels"].is_array()) {
        if (j.contains("bot") && j["bot"].is_string()) set.bot = j["bot"].get<std::string>();
        if (j.contains("skill") && j["skill"].is_number()) set.skill = j["skill"].get<double>();
        for (const auto& l : j["levels"]) {
            if (!l.is_object() || !l.contains("winRate") || !l["winRate"].is_array() ||
                l["winRate"].size() != 2 || !l["winRate"][0].is_number() ||
                !l["winRate"][1].is_number() || !l.contains("level") ||
                !(l["level"].is_string() || l["level"].is_number_integer())) {
                set.bands.clear();
                break;
            }
            Band b;
            b.level = l["level"].is_string() ? l["level"].get<std::string>()
                                             : std::to_string(l["level"].get<long long>());
            b.lo = l["winRate"][0].get<double>();
            b.hi = l["winRate"][1].get<double>();
            if (l.contains("target") && l["target"].is_number())
                b.target = l["target"].get<double>();
            set.bands.push_back(b);
        }
    }
    if (set.bands.empty()) {
        error = "holds no bands (levels with winRate [low, high])";
        return std::nullopt;
    }
    return set;
}

}  // namespace vo::sim
