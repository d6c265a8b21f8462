/*
 * Turns a picture number, given directly or inside a text message, into the sprite on the reward
 * icon; a number outside the list is logged and the old picture stays.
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

bool RewardIcon::OnMessage(std::string_view message) {
    if (message == "SetIconSprite:0") {
        SetIconSprite(0);
    } else if (message == "SetIconSprite:1") {
        SetIconSprite(1);
    } else {
        // False tells the caller that this component did not handle the message.
        return false;
    }
    return true;
}

}  // namespace vo
