/*
 * Sets the image's sprite from the limit kind on enable and every frame, the first for moves and
 * the second otherwise; a missing entry changes nothing.
 */
#include "ui/MovesLabel.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

void MovesLabel::OnEnable() {
    Choose();
}

void MovesLabel::Update() {
    Choose();
}

void MovesLabel::Choose() {
    const LevelManager* lm = LevelManager::THIS;
    auto* image = gameObject()->GetComponent<Image>();
    if (!lm || !image) return;
    const size_t k = lm->limitType == LIMIT::MOVES ? 0 : 1;
    if (k < sprites.size()) image->sprite = sprites[k];
}

}  // namespace vo
