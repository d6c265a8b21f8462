/*
 * Refreshes the shop on enabling from its own price field and the level controller's purchase
 * flag; without a controller the button is left as it is.
 */
#include "ui/LifeShop.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

void LifeShop::OnEnable() {
    if (Label* label = price.Get()) label->text = std::to_string(CostIfRefill);
    if (LevelManager* lm = LevelManager::THIS; lm && !lm->enableInApps)
        if (GameObject* button = buy.Get()) button->SetActive(false);
}

}  // namespace vo
