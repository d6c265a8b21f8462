// The player profile and the start-up object of the game: the one owner of coins, lives, boost
// stock, level stars and the opened level. Every change goes through the operations below and is
// saved at once. It survives screen changes; a copy that a screen brings along removes itself,
// so the first profile keeps its state. Reached class-wide through Instance (one per world).
//
//   auto* obj = world.CreateObject("InitScript");
//   obj->SetActive(false);                 // settings are read on the first activation
//   obj->AddComponent<InitScript>()->CapOfLife = 5;
//   obj->SetActive(true);                  // creation step: defaults, audio, windows hidden
//   InitScript::Instance->SpendLife(1);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdEvents.h"
#include "board/BoardTypes.h"
#include "map/LevelReachedEventArgs.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "profile/RewardedAdsType.h"

namespace vo {

class PreferenceStore;

class InitScript : public Component {
    struct ClassState {
        InitScript* Instance = nullptr;
        int openLevel = 0;
        float RestLifeTimer = 0;
        std::string DateOfExit;
        DateTime DateOfRestLife;
        std::string timeForReps;
        int Lifes = 0;
        int Coins = 0;
        int waitedPurchaseGems = 0;
        bool sound = false;
        bool music = false;
    };

  public:
    // ---- class-wide values (one set per world) ----
    static constexpr ClassWide<&ClassState::Instance> Instance{};
    static constexpr ClassWide<&ClassState::openLevel> openLevel{};  // mirror of "OpenLevel"
    // Seconds to the next regenerated life.
    static constexpr ClassWide<&ClassState::RestLifeTimer> RestLifeTimer{};
    // DateTime text of the moment the player left.
    static constexpr ClassWide<&ClassState::DateOfExit> DateOfExit{};
    static constexpr ClassWide<&ClassState::DateOfRestLife> DateOfRestLife{};
    // The last countdown text shown.
    static constexpr ClassWide<&ClassState::timeForReps> timeForReps{};
    static constexpr ClassWide<&ClassState::Lifes> Lifes{};  // use lifes() / SetLifes()
    static constexpr ClassWide<&ClassState::Coins> Coins{};
    // Coins of the pack chosen in the coin shop.
    static constexpr ClassWide<&ClassState::waitedPurchaseGems> waitedPurchaseGems{};
    static constexpr ClassWide<&ClassState::sound> sound{};
    static constexpr ClassWide<&ClassState::music> music{};

    // ---- settings (set them before the object is first active) ----
    int CapOfLife = 5;  // also the lives given on the first launch
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 60;  // 15 min + 60 s: 960 s a life
    int FirstCoins = 5;
    bool losingLifeEveryGame = false;  // false: a won level gives its life back
    int ShowRateEvery = 0;             // filled in from the ad controller when there is one
    Ref<GameObject> rate;              // the rating window, made from "Prefabs/Rate"
    int rewardedGems = 5;
    bool leftControl = false;  // held now; only watched while developerKeys is on
    // The developer shortcuts of the frame step answer only in a developer run (--dev).
    bool developerKeys = false;
    RewardedAdsType currentReward = RewardedAdsType::GetLifes;
    std::string status = "Ready";
    std::string lastResponse;
    // ---- ads (profile/InitScriptAds.cpp) ----
    // The configured ad triggers; they only count. Every choice of network is the mediation
    // controller's, so the profile's own ad switches are cleared when it starts.
    std::vector<AdEvents> adsEvents;
    bool enableUnityAds = false, enableGoogleMobileAds = false, enableChartboostAds = false;
    int ShowChartboostAdsEveryLevel = 0, ShowAdmobAdsEveryLevel = 0;  // not read

    // The life count, without clamping or saving.
    static int lifes() { return Lifes; }
    static void SetLifes(int v) { Lifes = v; }

    // Seconds per regenerated life, from the three settings above.
    float RestLifePeriod() const;

    // ---- operations (each writes its key and saves) ----
    void AddCoins(int count);
    // Plays the coin sound. The caller has checked that the balance covers the price.
    void SpendCoins(int count);
    void AddLife(int count);  // never above CapOfLife
    int GetLife();            // clamps a count above CapOfLife first
    void RestoreLifes();
    void SpendLife(int count);  // nothing at fewer than one life; never below zero
    // The new stock replaces the old one; the caller has already taken the price.
    void BuyBoost(BoostType boostType, int price, int count);
    void SpendBoost(BoostType boostType);  // never below zero
    // Credits the coin pack chosen in the coin shop once its purchase has gone through.
    void PurchaseSucceded();
    void ShowRate();
    // ---- ads ----
    void CheckAdsEvents(GameState state);  // counts the triggers of the new state
    void ShowAds();
    void ShowVideo();
    // Asks for a rewarded video for `currentReward`; false when none could be asked for.
    bool ShowRewardedAds();
    bool GetRewardedVideoAdsReady() const;
    // Grants `currentReward`'s reward (a video for it has been watched to its end).
    void CheckRewardedAds();
    static std::string GetLevelKey(int number);
    void SaveLevelStarsCount(int level, int starsCount);
    // The map's LevelSelected handler: opens the chosen level's start window, unless the start
    // window or a shop is already open.
    void OnLevelClicked(Object* sender, const LevelReachedEventArgs& args);

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    PreferenceStore& prefs() const;
    void Save() const;
    void FirstLaunch();
    void RepairStoredCounts();
    void CreateRateWindow();
    void TakeAdSettings();
    void ApplyAudioSwitches();
    void HideMenuWindows();
    void OpenAllLevels();
    void WriteOnLeaving(bool timerAlways);

    bool duplicate_ = false;
    bool quit_ = false;
    uint32_t levelClickToken_ = 0;  // the subscription to the map's LevelSelected
    std::string quitStamp_;         // the exit moment written at quit
};

}  // namespace vo
