/*
 * Reads the link settings into an AppLinks that starts out empty, so absent or malformed settings
 * give empty fields instead of an error.
 */
#include "profile/AppLinks.h"

#include <nlohmann/json.hpp>

#include "platform/World.h"

namespace vo {

AppLinks AppLinks::Load(World& world) {
    AppLinks links;
    const auto text = world.resources.LoadSettings("links");
    if (!text) return links;
    // With exceptions off, a syntax error comes back as a discarded value, which the next check
    // catches together with valid JSON of another kind, such as a list.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        world.log.Write("Link settings: not a JSON object; sharing and links are off");
        return links;
    }
    auto read = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            world.log.Write(std::string("Link settings: ") + key + " must be a text; left empty");
    };
    read("ShareText", links.ShareText);
    read("ShareUrl", links.ShareUrl);
    read("moreApps", links.moreApps);
    read("RateUrl", links.RateUrl);
    return links;
}

}  // namespace vo
