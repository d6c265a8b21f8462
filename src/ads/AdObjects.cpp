/*
 * Builds the ad objects for a screen in two steps: the shared ones, each created only while its
 * static pointer is empty, then the adapters of that screen, created on each call. When
 * world.ads.any() is false, neither builder creates anything.
 */
#include "ads/AdObjects.h"

#include "ads/AdmobGA.h"
#include "ads/AppBrainSDK.h"
#include "ads/FbVideoAd.h"
#include "ads/GameCodes.h"
#include "ads/GoogleMobileAdsScript.h"
#include "ads/InGameFBAd.h"
#include "ads/MenuFBAd.h"
#include "platform/World.h"

namespace vo::ads {

namespace {

// The survivors, in the order they rely on each other: the adapters read the controller's ids.
bool BuildSurvivors(World& world) {
    if (!world.ads.any()) return false;
    // Awake fills these pointers and OnDestroy empties them, so a later screen keeps using the
    // objects the first one made.
    if (!GameCodes::instance) world.CreateObject(GameCodes::kObjectName)->AddComponent<GameCodes>();
    if (!AdmobGA::load) world.CreateObject("AdmobGA")->AddComponent<AdmobGA>();
    if (!FbVideoAd::instance) world.CreateObject("FbVideoAd")->AddComponent<FbVideoAd>();
    return true;
}

}  // namespace

void BuildMainScreenAds(World& world) {
    if (!BuildSurvivors(world)) return;
    world.CreateObject("MenuFBAd")->AddComponent<MenuFBAd>();
    world.CreateObject("AppBrainSDK")->AddComponent<AppBrainSDK>();
}

void BuildGameScreenAds(World& world) {
    if (!BuildSurvivors(world)) return;
    world.CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>();
    world.CreateObject("InGameFBAd")->AddComponent<InGameFBAd>();
}

}  // namespace vo::ads
