#include "app/WindowOpener.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "ui/AnimationManager.h"
#include "ui/FirstMeeting.h"
#include "ui/MeetingKinds.h"

namespace vo::app {

namespace {

GameObject* Window(World& world, const std::string& name) {
    GameObject* root = world.Find("CanvasGlobal");
    return root ? root->transform.Find(name) : nullptr;
}

}  // namespace

const std::vector<std::string>& WindowOpener::Windows() {
    // The windows under "CanvasGlobal" of the level screen.
    static const std::vector<std::string> kWindows{
        "MenuPlay",        "MenuComplete", "MenuFailed", "PreFailed",    "MenuPause",
        "MenuPreGameOver", "Settings",     "GemsShop",   "LiveShop",     "BoostShop",
        "Reward",          "BoostInfo",    "Tutorial",   "FirstMeeting", "Rate"};
    return kWindows;
}

bool WindowOpener::Known(const std::string& window) {
    const auto& all = Windows();
    return std::find(all.begin(), all.end(), window) != all.end();
}

bool WindowOpener::NeedsLevel(const std::string& w) {
    return w == "MenuComplete" || w == "MenuFailed" || w == "PreFailed" || w == "MenuPause" ||
           w == "MenuPreGameOver" || w == FirstMeeting::kWindow;
}

std::vector<std::string> WindowOpener::Windows(World& world) {
    std::vector<std::string> names;
    if (GameObject* root = world.Find("CanvasGlobal"))
        for (GameObject* w : root->children())
            names.push_back(w->name);
    return names;
}

void WindowOpener::Update() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (!done_) {
        const GameState s = lm->gameStatus();
        if (NeedsLevel(window)) {
            // A quiet board for a moment first, so the picture shows a settled level.
            quietFrames_ = s == GameState::Playing && !lm->DragBlocked() ? quietFrames_ + 1 : 0;
            if (quietFrames_ < 30) return;
        } else if (s != GameState::Map) {
            return;
        }
        done_ = true;
        Open();
        return;
    }
    // The lost window comes after the continue offer has been turned down.
    if (window == "MenuFailed" && !gaveUp_) {
        GameObject* offer = Window(world(), "PreFailed");
        auto* animator = offer ? offer->GetComponent<Animator>() : nullptr;
        if (offer && offer->activeSelf() && animator && animator->speed == 0) {
            gaveUp_ = true;
            offer->GetComponent<AnimationManager>()->GiveUp();
        }
    }
}

void WindowOpener::Open() {
    LevelManager* lm = LevelManager::THIS;
    World& w = world();
    if (window == "MenuPlay") {
        // As a tap on the marker of the open level does.
        if (w.prefs.GetInt(PrefKeys::OpenLevel) < 1) w.prefs.SetInt(PrefKeys::OpenLevel, 1);
        lm->LoadLevel();
    } else if (window == "MenuComplete") {
        lm->Limit = 0;
        lm->PopupScore(lm->star2 - LevelManager::Score, {}, 0);
        lm->CheckWinLose();
        return;
    } else if (window == "MenuFailed" || window == "PreFailed") {
        lm->Limit = 0;
        lm->CheckWinLose();
        return;
    } else if (window == FirstMeeting::kWindow) {
        // Every kind of the level in play, met or not, and nothing remembered of it.
        GameObject* root = w.Find("CanvasGlobal");
        if (FirstMeeting* hint = root ? root->GetComponent<FirstMeeting>() : nullptr)
            hint->Fill(KindsIn(LevelFacts::Of(*lm)));
    }
    if (GameObject* obj = Window(w, window)) {
        // The boost shop fills itself for one kind, as a boost button with no stock opens it.
        if (window != "BoostShop" || !obj->SendMessage("SetBoost:Bomb")) obj->SetActive(true);
    } else
        Debug::Log("--open: there is no window CanvasGlobal/" + window);
}

}  // namespace vo::app
