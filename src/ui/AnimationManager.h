// The controller of the menu windows and in-level banners. One class serves them all: what it does
// when its window is shown, when the window's opening animation ends (the animation's event
// "OnFinished") and when one of its buttons is pressed follows from the window's object name:
// "MenuPlay" (level start), "MenuComplete" (won), "MenuFailed" (lost), "PreFailed" (the continue
// offer), "MenuPause", "PrePlay" (the goal banner), and the in-level labels "CompleteLabel",
// "NoMoreMatches" and every "gratzWord". Windows open by being shown and close through CloseMenu.
//
//   window->AddComponent<AnimationManager>();
//   button->onClick = [am = Ref<AnimationManager>(am)] { if (am) am->CloseMenu(); };
#pragma once

#include <string_view>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Task.h"

namespace vo {

class Animator;
class GameObject;

class AnimationManager : public Component {
  public:
    bool PlayOnEnable = true;  // play the window swish when the window is shown
    bool clickedPlay = false;  // Play on "MenuPlay" while the game moves on from a won level

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Animation events: "OnFinished", "WaitForGiveUp", "PlaySoundButton", "SwishSound".
    bool OnMessage(std::string_view name) override;

    // The opening animation has ended.
    void OnFinished();

    // ---- buttons ----
    void CloseMenu();
    void Play();
    void Next();
    void BackToMap();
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

  private:
    const std::string& Name() const;
    GameObject* Child(std::string_view path) const;
    Animator* animator() const;
    void ShowMenuPlayStars();
};

}  // namespace vo
