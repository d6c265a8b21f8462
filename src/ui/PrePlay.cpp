/*
 * Each time the banner is shown, InitTargets hides the panels, puts both icons back in place and
 * then shows what the level asks for. It works on the level controller's live goal slots, not on a
 * copy, so a merge made here stays in the level.
 */
#include "ui/PrePlay.h"

#include "platform/Graphics.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

void Show(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void Picture(GameObject* icon, const LevelManager& lm, int index) {
    // An index outside the sprite list leaves the icon's earlier picture in place.
    if (!icon || index < 0 || index >= static_cast<int>(lm.ingrediendSprites.size())) return;
    if (auto* image = icon->GetComponent<Image>()) {
        image->sprite = lm.ingrediendSprites[static_cast<size_t>(index)];
        image->SetEnabled(image->sprite.valid());
    }
}

}  // namespace

void PrePlay::OnEnable() {
    InitTargets();
}

void PrePlay::InitTargets() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    Show(ingrObject, false);
    Show(blocksObject, false);
    Show(scoreTargetObject, false);
    GameObject* icon1 = ingrIcons[0].Get();
    GameObject* icon2 = ingrIcons[1].Get();
    // An earlier showing may have hidden one icon and centred the other, so both start again shown
    // and side by side.
    if (icon1) {
        icon1->SetActive(true);
        icon1->transform.localPosition.x = -74.37f;
    }
    if (icon2) {
        icon2->SetActive(true);
        icon2->transform.localPosition.x = 50.1f;
    }

    auto& counts = lm->ingrCountTarget;
    if (counts[0] > 0 || counts[1] > 0) {
        Show(blocksObject, false);
        Show(ingrObject, true);
        if (lm->target == Target::INGREDIENT) {
            // The merge changes the level's goal for the rest of the level.
            if (counts[0] > 0 && counts[1] > 0 && lm->ingrTarget[0] == lm->ingrTarget[1]) {
                // Two slots asking 3 and 4 of the same kind become 7 and 0; the emptied slot then
                // makes the layout below centre a single icon.
                counts[0] += counts[1];
                counts[1] = 0;
                lm->ingrTarget[1] = Ingredients::None;
            }
            Picture(icon1, *lm, static_cast<int>(lm->ingrTarget[0]));
            Picture(icon2, *lm, static_cast<int>(lm->ingrTarget[1]));
        } else if (lm->target == Target::COLLECT) {
            if (counts[0] > 0 && counts[1] > 0 && lm->collectItems[0] == lm->collectItems[1]) {
                counts[0] += counts[1];
                counts[1] = 0;
                lm->collectItems[1] = CollectItems::None;
            }
            // Collect pictures lie two places further on in the shared sprite list, so an item of
            // value 1 takes sprite 3.
            Picture(icon1, *lm, static_cast<int>(lm->collectItems[0]) + 2);
            Picture(icon2, *lm, static_cast<int>(lm->collectItems[1]) + 2);
        }
        // Counts 7 and 0 keep the first icon, 0 and 5 the second; with both above zero there is no
        // single icon and the pair keeps its places.
        GameObject* only = counts[1] == 0 ? icon1 : counts[0] == 0 ? icon2 : nullptr;
        GameObject* none = only == icon1 ? icon2 : icon1;
        if (only) {
            if (none) none->SetActive(false);
            only->transform.localPosition.x = 0;
        }
    }
    // Blocks can show beside the ingredient panel; the score panel is for levels with neither.
    if (lm->TargetBlocks() > 0) {
        Show(blocksObject, true);
    } else if (counts[0] == 0 && counts[1] == 0) {
        Show(ingrObject, false);
        Show(blocksObject, false);
        Show(scoreTargetObject, true);
    }
}

}  // namespace vo
