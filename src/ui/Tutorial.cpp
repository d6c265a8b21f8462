/*
 * Moves the page index one step within the list and puts that page on the image.
 */
#include "ui/Tutorial.h"

#include <algorithm>

#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

void Tutorial::Next() {
    // With three pages, Next on page 2 stays at 2. The inner max keeps the upper bound at 0 for an
    // empty list, as clamp needs ordered bounds.
    i = std::clamp(i + 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetImage();
}

void Tutorial::Back() {
    i = std::clamp(i - 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetImage();
}

void Tutorial::SetImage() {
    Image* img = image.Get();
    if (!img || i < 0 || i >= static_cast<int>(sprites.size())) return;
    img->sprite = sprites[static_cast<size_t>(i)];
    if (const SpriteInfo* info = img->world().sprites.Info(img->sprite))
        img->size = {static_cast<float>(info->width), static_cast<float>(info->height)};
}

}  // namespace vo
