/*
 * Each time the offer is shown, the level controller's current state is copied onto its widgets.
 * OnEnable sets the price and the buy button, then hands over to SetTargets, which works out both
 * goals from the same controller and passes each result to Mark.
 */
#include "ui/PreFailed.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

}  // namespace

void PreFailed::Mark(size_t goal, bool met) const {
    Show(goalMet[goal], met);
    Show(goalMissed[goal], !met);
}

void PreFailed::OnEnable() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    FailedCost = lm->FailedCost;
    if (Label* label = price.Get()) label->text = std::to_string(FailedCost);
    // Any limit other than MOVES takes picture 1; a short list or an invalid sprite leaves the
    // button's present picture.
    const size_t kind = lm->limitType == LIMIT::MOVES ? 0 : 1;
    if (Image* image = buyButton.Get();
        image && kind < buyButtons.size() && buyButtons[kind].valid())
        image->sprite = buyButtons[kind];
    if (!lm->enableInApps) Show(buy, false);
    SetTargets();
}

void PreFailed::SetTargets() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    Mark(1, LevelManager::Score >= lm->star1);
    switch (lm->target) {
        case Target::BLOCKS:
            Mark(0, lm->TargetBlocks() < 1);
            break;
        case Target::INGREDIENT:
        case Target::COLLECT:
            // The counts are what is still owed, so both slots must be down to zero: 0 and 2 show
            // the cross, 0 and 0 the tick.
            Mark(0, lm->ingrCountTarget[0] < 1 && lm->ingrCountTarget[1] < 1);
            break;
        case Target::SCORE:
            Mark(0, LevelManager::Score >= lm->star1);
            break;
    }
}

}  // namespace vo
