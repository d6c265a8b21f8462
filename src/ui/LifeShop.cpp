/*
 * Writes CostIfRefill into the price label before the purchase setting may hide the button; a
 * missing object or level controller just skips its step.
 */
#include "ui/LifeShop.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

void LifeShop::OnEnable() {
    if (GameObject* price = transform().Find("Image/BuyLife/Price"))
        if (auto* label = price->GetComponentInChildren<Label>(true))
            label->text = std::to_string(CostIfRefill);
    if (LevelManager* lm = LevelManager::THIS; lm && !lm->enableInApps)
        if (GameObject* buy = transform().Find("Image/BuyLife")) buy->SetActive(false);
}

}  // namespace vo
