// The menu windows of one screen, the children of its menu root "CanvasGlobal": which one is on
// top, what the back key does to them, and whether the player has one open. Put on the menu root
// beside its Canvas; it answers the canvas's back key.
//
// The back key acts on the top window only, once: it presses that window's back button (its
// close or cancel, AnimationManager::backButton). A window without one keeps the press and does
// nothing with it. With no window shown the press goes on to the screen (the pause window, the
// quit question).
//
// Windows the game opens by itself (the rating prompt, a full-screen ad, the first-meeting hint)
// wait for PlayerWindowShown to turn false, so they never cover a window the player asked for.
#pragma once

#include "platform/Component.h"

namespace vo {

class GameObject;
class World;

class WindowStack : public Component {
  public:
    static constexpr const char* kRoot = "CanvasGlobal";

    void Awake() override;

    // The back key: true when a window was shown to take it.
    bool Back();

    // The shown window drawn over every other one (the last shown child with a window
    // controller), or none.
    static GameObject* TopWindow(const World& world);
    // Any menu window is shown.
    static bool AnyWindowShown(const World& world);
    // A window is shown that is not one the game opens on its own (the won, lost and continue
    // windows, the rating prompt).
    static bool PlayerWindowShown(const World& world);
    // A window is shown that holds a level in play: one the player opened, or one of the game's
    // that waits for the player's answer (the first-meeting hint). The clock of a timed level
    // stands under it and the move search's hint does not wiggle unseen.
    static bool LevelHeld(const World& world);
};

}  // namespace vo
