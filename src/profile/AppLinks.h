// The links and share text of the game's account: the share message and link, the page of the
// maker's other games and the rating page, read from the settings "links"
// (data/settings/links.json). Missing entries stay empty; an empty link opens nothing.
#pragma once

#include <string>

namespace vo {

class World;

struct AppLinks {
    std::string ShareText;
    std::string ShareUrl;
    std::string moreApps;
    std::string RateUrl;

    static AppLinks Load(World& world);
};

}  // namespace vo
