/*
 * Turns the text of a bands file into a BandSet and looks bands up in it by level name. ReadBands
 * checks each field before it converts it and stops at the first one it refuses, putting a
 * sentence in `error` and returning none, so a caller gets a full set or nothing. Level numbers
 * and names both end up as strings, and Find compares those strings exactly.
 */
#include "sim/Bands.h"

#include <nlohmann/json.hpp>

#include "platform/PrintableText.h"

namespace vo::sim {

// With two bands for one level the first in file order wins. The pointer leads into `bands`, so it
// lasts only as long as the set lives and its vector is not changed.
const Band* BandSet::Find(const std::string& level) const {
    for (const Band& b : bands)
        if (b.level == level) return &b;
    return nullptr;
}

namespace {

using Json = nlohmann::json;

// The highest level number, as the level lists take it.
constexpr unsigned kMostLevel = 100000;

// A value as a message quotes it: short, whatever the file held.
std::string Shown(const Json& v) {
    return Excerpt(v.dump());
}

}  // namespace

std::optional<BandSet> ReadBands(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next. `j` is const, where [] on a missing key is not allowed, so contains() has to
    // come before each lookup.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        error = "holds no bands (levels with winRate [low, high])";
        return std::nullopt;
    }
    BandSet out;
    if (j.contains("bot")) {
        if (!j["bot"].is_string()) {
            error = "bot must be the name of a bot, not " + Shown(j["bot"]);
            return std::nullopt;
        }
        out.bot = j["bot"].get<std::string>();
    }
    if (j.contains("skill")) {
        if (!j["skill"].is_number() || !(j["skill"].get<double>() >= 0) ||
            !(j["skill"].get<double>() <= 1)) {
            error = "skill must be the player model's skill from 0 to 1, not " + Shown(j["skill"]);
            return std::nullopt;
        }
        out.skill = j["skill"].get<double>();
    }
    const Json& levels = j["levels"];
    for (size_t i = 0; i < levels.size(); ++i) {
        const Json& l = levels[i];
        const std::string where = "levels[" + std::to_string(i) + "]";
        if (!l.is_object()) {
            error = where + " must be an object with level and winRate, not " + Shown(l);
            return std::nullopt;
        }
        Band b;
        // A missing level becomes a JSON null, which fails both tests below and is quoted as null
        // in the message.
        const Json level = l.contains("level") ? l["level"] : Json();
        // A number must be a whole one: true, 1.5 and -3 name no level.
        if (level.is_string() && !level.get<std::string>().empty()) {
            b.level = level.get<std::string>();
        } else if (level.is_number_unsigned() && level.get<unsigned long long>() >= 1 &&
                   level.get<unsigned long long>() <= kMostLevel) {
            // The number 7 and the string "7" give the same name. 7.0 is refused, as it parses as
            // a float.
            b.level = std::to_string(level.get<unsigned long long>());
        } else {
            error = where + ".level must be a level number from 1 to " +
                    std::to_string(kMostLevel) + " or a file name, not " + Shown(level);
            return std::nullopt;
        }
        const Json rate = l.contains("winRate") ? l["winRate"] : Json();
        const auto share = [](const Json& v) {
            return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1;
        };
        // The order matters: rate[0] and rate[1] may be read only once the value is known to be an
        // array of two.
        if (!rate.is_array() || rate.size() != 2 || !share(rate[0]) || !share(rate[1]) ||
            rate[0].get<double>() > rate[1].get<double>()) {
            error = where +
                    ".winRate must be [low, high], two shares with 0 <= low <= high <= 1, "
                    "not " +
                    Shown(rate);
            return std::nullopt;
        }
        b.lo = rate[0].get<double>();
        b.hi = rate[1].get<double>();
        if (l.contains("target")) {
            if (!share(l["target"])) {
                error = where + ".target must be a share from 0 to 1, not " + Shown(l["target"]);
                return std::nullopt;
            }
            b.target = l["target"].get<double>();
        }
        out.bands.push_back(std::move(b));
    }
    // An empty levels array passes the loop without an error, so it is refused here.
    if (out.bands.empty()) {
        error = "holds no bands (levels with winRate [low, high])";
        return std::nullopt;
    }
    return out;
}

}  // namespace vo::sim
