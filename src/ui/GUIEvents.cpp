/*
 * Handles the start and level screens' buttons: each handler plays the click first, then switches
 * objects on or off or asks the world for another screen. Windows are looked up by name at the
 * moment of the tap, and one that is not found is skipped.
 */
#include "ui/GUIEvents.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "ui/SoundBase.h"

namespace vo {

namespace {

GameObject* Under(World& world, std::string_view root, std::string_view child) {
    GameObject* r = world.Find(root);
    return r ? r->transform.Find(child) : nullptr;
}

}  // namespace

void GUIEvents::Update() {
    const std::string& name = gameObject()->name;
    if (name != "FaceBook" && name != "Share") return;
    // With no level controller there is no flag to read, so the button stays as it is.
    if (LevelManager* lm = LevelManager::THIS; lm && !lm->FacebookEnable)
        gameObject()->SetActive(false);
}

void GUIEvents::Settings() {
    SoundBase::PlayIfOn(&SoundBase::click);
    if (GameObject* settings = Under(world(), "CanvasGlobal", "Settings"))
        settings->SetActive(true);
}

void GUIEvents::Play() {
    SoundBase::PlayIfOn(&SoundBase::click);
    if (GameObject* buttons = bottomButtons.Get()) buttons->SetActive(false);
    if (GameObject* note = loading.Get()) note->SetActive(true);
    world().LoadScreen("game");  // built at the end of this frame, after "Loading" is drawn
}

void GUIEvents::Pause() {
    SoundBase::PlayIfOn(&SoundBase::click);
    LevelManager* lm = LevelManager::THIS;
    // The click has already sounded here; outside play the tap does nothing more.
    if (!lm || lm->gameStatus() != GameState::Playing) return;
    if (GameObject* pause = Under(world(), "CanvasGlobal", "MenuPause")) pause->SetActive(true);
}

}  // namespace vo
