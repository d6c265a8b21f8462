// The controller of the menu windows and in-level banners. One class serves them all: what it does
// when its window is shown, when the window's opening animation ends (the animation's event
// "OnFinished") and when one of its buttons is pressed follows from the window's object name:
// "MenuPlay" (level start), "MenuComplete" (won), "MenuFailed" (lost), "PreFailed" (the continue
// offer), "MenuPreGameOver" (the paid continue), "MenuPause", "Settings", "Reward", "BoostInfo",
// "Tutorial", "Rate" (the rating prompt), "PrePlay" (the goal banner), and the in-level labels
// "CompleteLabel", "NoMoreMatches" and every "gratzWord". Windows open by being shown and close
// through CloseMenu.
//
// The back key reaches a window through WindowStack (ui/WindowStack.h): on the top window it
// presses `backButton`, the window's close or cancel, so the key and the button never differ.
//
// Each window's own steps are one row of a table (AnimationManager.cpp, StepsFor): a window that
// needs behaviour of its own adds a row instead of another test of its name in every step.
//
//   window->AddComponent<AnimationManager>();
//   button->onClick = [am = Ref<AnimationManager>(am)] { if (am) am->CloseMenu(); };
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class World;

class Animator;
class Button;
class GameObject;

class AnimationManager : public Component {
  public:
    bool PlayOnEnable = true;  // play the window swish when the window is shown
    bool clickedPlay = false;  // Play on "MenuPlay" while the game moves on from a won level
    std::map<std::string, std::string> parameters;  // kept for the layouts
    // What the back key presses on this window (its close, cancel or decline); none: the window
    // keeps the key and does nothing with it. Set by the layout.
    Ref<Button> backButton;

    // The coins the paid continue of "MenuPreGameOver" costs.
    static constexpr int kPreGameOverPrice = 12;

    void OnEnable() override;
    void OnDisable() override;
    // Animation events: "OnFinished", "WaitForGiveUp", "PlaySoundButton", "SwishSound".
    bool OnMessage(std::string_view name) override;

    // The opening animation has ended.
    void OnFinished();
    // The back key on this window, when it is the top one: its back button pressed, if it has
    // one that can be pressed.
    void Back();

    // ---- buttons ----
    void CloseMenu();
    // A window of "CanvasGlobal" with a window controller is shown (the back key is its own).
    static bool AnyWindowShown(const World& world);
    void Play();
    void Next();
    void BackToMap();
    // The lost window's Try again: the level once more, started as the map's Play starts it (a
    // life spent), or the life shop when there is no life to spend.
    void TryAgain();
    void PlayTutorial();
    // The help pages ("Tutorial"), closing this window.
    void Info();
    // The boost explanations ("BoostInfo") over this window.
    void ShowInfo();
    // The continue offer: buy it with coins (only while its countdown waits for the player), take
    // it, or give it up.
    void BuyFailed(GameObject* button);
    void GoOnFailed();
    void GiveUp();
    void WaitForGiveUp();
    void TargetCheck(bool check, int n);
    void ShowGameOver();
    void PlaySoundButton();
    void SwishSound();
    // The sound and music switches of the level windows; `Off` is the button's "off" marker.
    void SoundOff(GameObject* Off);
    void MusicOff(GameObject* Off);
    // ---- rewarded videos (ui/AnimationManagerAds.cpp) ----
    // The win window's video button: the level's coins doubled by a video.
    void ShowVidAd();
    // The video buttons of "GemsShop", "LiveShop" and "PreFailed": the purpose recorded, the
    // video asked for and the window closed while it plays.
    void ShowAds();

    // The rate window's Rate button: the game's store page (the ad controller's RateUrl), and
    // "Rated" = 1 so the window is not offered again; then the window closes.
    void GoRate();

    // ---- shops (AnimationManagerShops.cpp) ----
    // Opens the coin shop "GemsShop".
    void BuyGems();
    // Opens the life shop "LiveShop", unless lives are full.
    void BuyLifeShop();
    // A coin pack "Pack1".."Pack4" of the coin shop: chosen, and bought through the store.
    void Buy(GameObject* pack);
    // The life shop's refill button: all lives for the coins on its "Price".
    void BuyLife(GameObject* button);
    // Boost stock for coins; short of coins opens the coin shop and buys nothing.
    void BuyBoost(BoostType boostType, int price, int count);
    // The coin shop's show step: each pack's count and money price from the level controller.
    void FillGemsShop();
    // ---- end of shops ----

    // The won window: its stars one by one, and its score counting up.
    Task MenuComplete();
    Task MenuCompleteScoring();
    Task Close();

  private:
    // What one window does beyond what every window does; any step may be absent.
    struct WindowSteps {
        std::string_view name;
        void (AnimationManager::*shown)() = nullptr;
        void (AnimationManager::*finished)() = nullptr;
        void (AnimationManager::*closing)() = nullptr;
        void (AnimationManager::*play)() = nullptr;
    };
    static const WindowSteps* StepsFor(std::string_view windowName);
    const WindowSteps* Steps() const { return StepsFor(Name()); }

    bool gaveUp_ = false;  // the continue offer was turned down before it stopped to ask

    const std::string& Name() const;
    GameObject* Child(std::string_view path) const;
    Animator* animator() const;
    void ShowWindow(std::string_view name, bool show = true) const;

    // ---- the steps of the table ----
    void ShownMenuPlay();
    void ShownPreFailed();
    void ShownAudioSwitches();
    void ShownMenuComplete();
    void FinishedMenuComplete();
    void FinishedMenuPlay();
    void FinishedMenuPause();
    void FinishedMenuFailed();
    void FinishedPrePlay();
    void FinishedPreFailed();
    void FinishedLabel();
    void ClosingMenuPreGameOver();
    void ClosingMenuComplete();
    void ClosingMenuFailed();
    void ClosingMenuPlay();
    void PlayMenuPreGameOver();
    void PlayMenuFailed();
    void PlayMenuPlay();
    void PlayMenuPause();
};

}  // namespace vo
