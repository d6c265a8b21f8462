// The level controller's part in advertising: each level is an interstitial level or a video
// level, alternating through "interstitialTime" (so across launches too); banners come with the
// level and go at its end; the win window's video doubles the level's coins.
#include <string>

#include "ads/GameCodes.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/WindowState.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

void SetShown(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void SetPressable(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get())
        if (auto* b = o->GetComponent<Button>()) b->interactable = on;
}

}  // namespace

void LevelManager::PrepareLevelAdsHook() {
    PrepareLevelAds();
}

void LevelManager::CheckAdsEventsHook(GameState s) {
    if (InitScript* profile = InitScript::Instance) profile->CheckAdsEvents(s);
}

void LevelManager::showFullScreenHook() {
    showFullScreen();
}

// The stored value is read and flipped in the same call, so afterwards it describes the level now
// starting. From 0 this level gets an interstitial and stores 1, which showFullScreen reads at its
// end; the next level finds 1, offers the video and stores 0, so its end shows no interstitial.
void LevelManager::PrepareLevelAds() {
    GameCodes* gc = GameCodes::instance;
    if (!gc) return;
    gc->rewards.ClearDoubleCoins();
    // Without a network the stored turn is left as it was, so the alternation resumes from there
    // at the next level prepared online.
    if (!gc->isNetworkAvailable()) {
        ShowNextLevelButton();
        DisableVideoAdButton();
        return;
    }
    PreferenceStore& prefs = world().prefs;
    if (prefs.GetInt(PrefKeys::interstitialTime) != 0) {
        Debug::Log("Time for video ad-----------");
        gc->RequestRewardVideo();
        SetShown(VideoAdButton, true);
        SetShown(wheel, true);
        SetPressable(VideoAdButton, true);
        prefs.SetInt(PrefKeys::interstitialTime, 0);
        prefs.Save();
        ShowNextLevelButton();
        SetShown(staticAdButton, false);
    } else {
        Debug::Log("Time for Interstitial----------");
        gc->RequestFullScreen();
        HideNextLevelButton();
        SetShown(VideoAdButton, false);
        SetShown(wheel, false);
        SetShown(staticAdButton, true);
        prefs.SetInt(PrefKeys::interstitialTime, 1);
        prefs.Save();
    }
    gc->ShowBanners();
}

void LevelManager::showFullScreen() {
    GameCodes* gc = GameCodes::instance;
    if (!gc || !gc->isNetworkAvailable()) return;
    if (world().prefs.GetInt(PrefKeys::interstitialTime) == 1) {
        Debug::Log("show FullScreen");
        FullScreenWhenFree();
    }
    gc->HideBanners();
}

Task LevelManager::FullScreenWhenFree() {
    // The ad is the game's own doing: it never covers a window the player has just asked for
    // (the pause window the level was quit from closes in the same frame as the level ends).
    while (WindowState::PlayerWindowShown(world()))
        co_await NextFrame{};
    if (GameCodes* gc = GameCodes::instance; gc && gc->isNetworkAvailable()) gc->ShowFullScreenAd();
}

void LevelManager::saveEarnedDoubleCoins() {
    earnedCoinsPerlevel = 2 * earnedCoinsPerlevel;
    Debug::Log("save double coins after watching video - " + std::to_string(earnedCoinsPerlevel));
    // The single coins were paid with the win: the video adds the second half.
    const int owed = earnedCoinsPerlevel - paidCoinsPerlevel;
    if (InitScript* profile = InitScript::Instance; profile && owed > 0) profile->AddCoins(owed);
    paidCoinsPerlevel = earnedCoinsPerlevel;
    if (Label* text = cointext.Get()) text->text = std::to_string(earnedCoinsPerlevel);
}

// Only the win window's objects change here; the stored turn is not touched.
void LevelManager::DisableVideoAdButton() {
    SetPressable(VideoAdButton, false);
    SetShown(VideoAdButton, false);
    SetShown(staticAdButton, true);
    SetShown(wheel, false);
}

void LevelManager::OfferVideoToContinue() {
    InitScript* profile = InitScript::Instance;
    if (!GameCodes::instance || !profile || !profile->GetRewardedVideoAdsReady()) return;
    if (GameObject* root = world().Find("CanvasGlobal"))
        if (GameObject* video = root->transform.Find("PreFailed/Video")) video->SetActive(true);
}

}  // namespace vo
