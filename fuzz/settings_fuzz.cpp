// Any bytes as an account settings file (the shop's and the links'), read the way the game reads
// them: through the world's settings resource. A bad file is reported and the built-in values are
// used; nothing in a settings file is ever run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/World.h"
#include "profile/AppLinks.h"
#include "profile/ShopSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static vo::World world(1);
    world.log.Clear();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    world.resources.SetText("settings/shop", text);
    const vo::ShopSettings shop = vo::ShopSettings::Load(world);
    FUZZ_CHECK(shop.packs.size() == vo::ShopSettings::Defaults().packs.size(),
               "the coin shop always has its packs");
    FUZZ_CHECK(shop.offers.size() == vo::ShopSettings::Defaults().offers.size(),
               "every boost keeps an offer");
    FUZZ_CHECK(shop.lifeRefill >= 0, "a refill never pays the player");
    world.resources.SetText("settings/links", text);
    const vo::AppLinks links = vo::AppLinks::Load(world);
    // Links are taken as written and checked when opened: only a web link may get through.
    for (const std::string* link : {&links.moreApps, &links.RateUrl, &links.ShareUrl})
        if (world.app.OpenUrl(*link))
            FUZZ_CHECK(link->rfind("http://", 0) == 0 || link->rfind("https://", 0) == 0,
                       "only a web link is opened");
    return 0;
}
