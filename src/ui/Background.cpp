#include "ui/Background.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

int Background::PictureIndex(int level, int count) {
    const int k = static_cast<int>(static_cast<double>(level) / 273.0 - 0.01);
    // Past the last stretch the last picture stays; a level before the first takes the first.
    return std::clamp(k, 0, std::max(count - 1, 0));
}

void Background::OnEnable() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm || pictures.empty()) return;
    const Sprite picture = pictures[static_cast<size_t>(
        PictureIndex(lm->currentLevel, static_cast<int>(pictures.size())))];
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->sprite = picture;
    if (auto* i = gameObject()->GetComponent<Image>()) i->sprite = picture;
}

}  // namespace vo
