#include "ui/PreFailed.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"
#include "ui/GoalReport.h"

namespace vo {

namespace {

void Mark(Transform& t, int n, bool met) {
    const std::string num = std::to_string(n);
    if (GameObject* on = t.Find("Banner/Targets/TargetCheck" + num)) on->SetActive(met);
    if (GameObject* off = t.Find("Banner/Targets/TargetUnCheck" + num)) off->SetActive(!met);
}

}  // namespace

void PreFailed::OnEnable() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    FailedCost = lm->FailedCost;
    if (GameObject* price = transform().Find("Buy/Price"))
        if (auto* label = price->GetComponent<Label>()) label->text = std::to_string(FailedCost);
    const size_t kind = lm->limitType == LIMIT::MOVES ? 0 : 1;
    if (Image* image = buyButton.Get();
        image && kind < buyButtons.size() && buyButtons[kind].valid())
        image->sprite = buyButtons[kind];
    if (!lm->enableInApps)
        if (GameObject* buy = transform().Find("Buy")) buy->SetActive(false);
    SetTargets();
}

void PreFailed::SetTargets() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (GoalReport::HasStarLine(*lm)) Mark(transform(), 2, LevelManager::Score >= lm->star1);
    switch (lm->target) {
        case Target::BLOCKS:
            Mark(transform(), 1, lm->TargetBlocks() < 1);
            break;
        case Target::INGREDIENT:
        case Target::COLLECT:
            Mark(transform(), 1, lm->ingrCountTarget[0] < 1 && lm->ingrCountTarget[1] < 1);
            break;
        case Target::SCORE:
            Mark(transform(), 1, LevelManager::Score >= lm->star1);
            break;
    }
}

}  // namespace vo
