/*
 * Puts the sprite at index `i` on the image; a missing image or an index outside the list is
 * logged and changes nothing.
 */
#include "ads/RewardIcon.h"

#include <string>

#include "platform/Log.h"
#include "platform/Ui.h"

namespace vo {

void RewardIcon::SetIconSprite(int i) {
    Image* image = icon.Get();
    if (!image || i < 0 || static_cast<size_t>(i) >= sprites.size()) {
        Debug::Log("The reward window has no picture " + std::to_string(i));
        return;
    }
    image->sprite = sprites[static_cast<size_t>(i)];
}

}  // namespace vo
