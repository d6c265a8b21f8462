/*
 * Puts the picture with the given index on the icon; a bad index is logged and the old picture
 * stays.
 */
#include "ui/RewardIcon.h"

#include "platform/Log.h"
#include "platform/Ui.h"

namespace vo {

void RewardIcon::SetIconSprite(int i) {
    Image* image = icon.Get();
    if (!image) return;
    if (i < 0 || i >= static_cast<int>(sprites.size())) {
        Debug::Log("The reward window has no picture " + std::to_string(i));
        return;
    }
    image->sprite = sprites[static_cast<size_t>(i)];
}

}  // namespace vo
