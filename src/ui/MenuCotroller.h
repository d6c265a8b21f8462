// The start screen "main": its sound and music switches (the markers "Sound/SoundOff" and
// "Music/MusicOff" under the button holder), sharing the game, the maker's other games, and the
// exit confirmation that the back key opens (and answers "No" to when it is open).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class GameObject;
class Label;

class MenuCotroller : public Component {
  public:
    Ref<GameObject> PopupAlert;       // the exit confirmation dialog
    Ref<GameObject> buttonCotroller;  // holder of the start screen's buttons
    Ref<Label> Titletext;
    Ref<Label> MessageText;
    std::string DialogTitle = "Velvet Orchard";
    std::string DialogMsg = "Are you sure you want to quit?";
    std::string MyAppStore;  // not read by the game
    std::string subject = "Velvet Orchard";
    // The share message and link and the page of the maker's other games (account settings).
    std::string ShareText, ShareUrl, moreApps;
    Ref<GameObject> toastBox;  // a short note after a share, when the device has one to give
    Ref<Label> toast;          // its text

    void Awake() override;
    void Start() override;
    // The back key when no window is open: the quit question, or "No" while it is asked.
    bool Back();

    void ShowPopup();
    void ClosePopup();
    void OkPress();
    void OpenMyStore();
    void SoundOff(GameObject* Off);
    void MusicOff(GameObject* Off);
    void onShareTouched();

  private:
    Task Exit();
    Task ShowToast(std::string text);
    GameObject* Marker(const char* path) const;
    int toastSerial_ = 0;
};

}  // namespace vo
