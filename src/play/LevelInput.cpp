// The level controller's input step: the back key, and a press on the board, which fires an armed
// boost or starts a drag (the swap itself is the match engine's, match/Swipe.cpp).
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Swipe.h"
#include "match/TapSwap.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SoundCues.h"
#include "platform/World.h"
#include "play/BoostAnimation.h"
#include "play/LevelManager.h"

namespace vo {

void LevelManager::UpdateInput() {
    // A menu window that is open takes the back key itself: it closes, and only it.
    if (Input::GetKeyUp(Key::Back) && !(screen.menuWindowShown && screen.menuWindowShown())) {
        if (GameStatus == GameState::Playing) {
            if (GameObject* canvas = world().Find("CanvasGlobal"))
                if (GameObject* pause = canvas->transform.Find("MenuPause")) pause->SetActive(true);
        } else if (GameStatus == GameState::Map || GameStatus == GameState::PrePlayNextLevel) {
            GoHome();
        }
    }
    OnDeveloperKeys.Invoke();
    if (GameStatus != GameState::Playing) return;

    // A press on a window over the board is the window's: the fruit behind it stay put.
    if (Input::GetMouseButtonDown(0) && !(screen.menuWindowShown && screen.menuWindowShown()))
        PressOnBoard();
    // Not an else: a flick presses and releases within one frame, and its release must still
    // end the drag it began.
    if (Input::GetMouseButtonUp(0) && GameStatus == GameState::Playing) {
        Item* item = ItemUnderPointer(world(), board, Input::mousePosition());
        TapSwap::Of(*this)->OnRelease(item);  // before the drag state below is reset
        // The drag ends for whichever item the press took, wherever the pointer went since.
        for (Item* it : GetItems())
            if (it) it->dragThis = false;
        if (item) {
            item->dragThis = false;
            item->switchDirection = Vec3::Zero();
        }
    }
}

void LevelManager::PressOnBoard() {
    {
        OnStartPlay.Invoke();
        Item* item = ItemUnderPointer(world(), board, Input::pressPosition());
        if (!item) {
            TapSwap::Of(*this)->Clear();  // a press beside the board lets a chosen fruit go
            return;
        }
        if (DragBlocked() || GameStatus != GameState::Playing) return;
        const bool bomb = item->currentType == ItemsTypes::BOMB;
        const bool ingredient = item->currentType == ItemsTypes::INGREDIENT;
        const char* effect = nullptr;
        const char* clip = nullptr;
        const BoostType armed = ActivatedBoost()->type;
        if (armed == BoostType::Bomb && !bomb && !ingredient) {
            effect = "Prefabs/Effects/bomb";
            clip = "boostBomb";
        } else if (armed == BoostType::Random_color && !bomb) {
            effect = "Prefabs/Effects/random_color_item";
            clip = "boostColorReplace";
        }
        if (effect) {
            // Only the effect ends the boost and frees the board: without one that can run, the
            // boost stays armed and the board unlocked.
            GameObject* fx = world().resources.HasTemplate(effect)
                                 ? world().Instantiate(effect, GameField.Get())
                                 : nullptr;
            auto* boost = fx ? fx->GetComponent<BoostAnimation>() : nullptr;
            if (!boost) {
                if (fx) world().Destroy(fx);
                Debug::Log(std::string("Boost effect \"") + effect +
                           "\" is not available; the press does nothing");
                return;
            }
            SoundCues::Play(clip);
            SetDragBlocked(true);
            fx->sortingOrder = 4;
            fx->transform.SetPosition(item->transform().position());
            boost->square = item->square;
            SetActivatedBoost(nullptr);
            return;
        }
        if (TapSwap::Of(*this)->OnPress(item)) return;
        if (IsCage(item->square.Get())) return;
        item->dragThis = true;
        item->WakeUpdate();
        item->mousePos = ScreenToBoard(Input::pressPosition());
        item->deltaPos = Vec3::Zero();
        // Released already: the whole drag is known, so it is read now, before the release.
        if (Input::GetMouseButtonUp(0)) item->DragStep();
    }
}

Task LevelManager::GoHome() {
    co_await NextFrame{};
    world().LoadScreen("main");
}

}  // namespace vo
