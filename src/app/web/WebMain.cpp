// The game in a browser: the same art, screens and simulated ad networks as the desktop game,
// on the web back end. The page's data (levels, settings, the font) is preloaded at /data and
// /fonts; the preferences folder is mounted on IndexedDB by the page before this runs.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/web/EditorDraft.h"
#include "art/Art.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/web/WebPlatform.h"
#include "screens/MainScreen.h"
#include "screens/Screens.h"
#include "ui/FirstMeeting.h"

namespace {

// The page's address may ask for the fallback drawing (?draw=2d), as tests of it do.
bool AskedForCanvas2d() {
    return emscripten_run_script_int("new URLSearchParams(location.search).get('draw') === '2d'") !=
           0;
}

// A phone without a network, or a page opened with ?offline (as the desktop's --offline): no
// ads are asked for.
bool Offline() {
    return emscripten_run_script_int(
               "!navigator.onLine || new URLSearchParams(location.search).has('offline')") != 0;
}

}  // namespace

int main() {
    using namespace vo;
    // Never destroyed: the browser calls its frames for as long as the page lives.
    auto* platform = new WebPlatform(static_cast<uint64_t>(std::time(nullptr)));
    platform->world.log.echo = true;
    platform->world.resources.dataDir = "/data";

    WebOptions options;
    options.forceCanvas2d = AskedForCanvas2d();
    const std::optional<EditorDraft> draft = ReadEditorDraft();
    if (draft) options.prefsFolder = kDraftPrefsFolder;
    std::string error;
    if (!platform->Start(options, error)) {
        std::fprintf(stderr, "velvet-orchard: the game could not start because %s.\n",
                     error.c_str());
        return 1;
    }
    std::vector<std::string> adProblems;
    SimAdsConfig ads = LoadSimAdsConfig("/data/settings/ads.json", adProblems);
    for (const std::string& p : adProblems)
        platform->world.log.Write("Ads: " + p);
    if (Offline()) ads.reachable = false;
    InstallSimulatedAdNetworks(platform->world, std::move(ads));

    art::RegisterArt(platform->world);
    platform->world.audio.PrepareAll();
    screens::RegisterScreens(platform->world);
    FirstMeeting::Allow(platform->world, !draft);  // a player's run; not a designer's draft
    platform->world.LoadScreenNow(draft ? OpenEditorDraft(platform->world, *draft)
                                        : screens::MainScreen::kName);
    platform->Run();
    return 0;
}
