/*
 * Every way of changing the page sets i and then calls SetImage, which redraws the picture,
 * caption and buttons from i alone.
 */
#include "ui/Tutorial.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

namespace {

void SetShown(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

}  // namespace

void Tutorial::OnEnable() {
    i = 0;
    SetImage();
}

void Tutorial::Next() {
    // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs bounds
    // in order; with three pages i stops at 2.
    i = std::clamp(i + 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetImage();
}

void Tutorial::Back() {
    i = std::clamp(i - 1, 0, std::max(0, static_cast<int>(sprites.size()) - 1));
    SetImage();
}

void Tutorial::SetImage() {
    const int last = static_cast<int>(sprites.size()) - 1;
    SetShown(back, i > 0);
    SetShown(next, i < last);
    // With no pages last is -1, so Done still shows and the window offers a way on.
    SetShown(done, i >= last);
    // A page without a caption of its own keeps the text of the page shown before.
    if (Label* l = caption.Get(); l && i >= 0 && i < static_cast<int>(captions.size()))
        l->text = captions[static_cast<size_t>(i)];
    Image* img = image.Get();
    if (!img || i < 0 || i > last) return;
    img->sprite = sprites[static_cast<size_t>(i)];
    if (const SpriteInfo* info = img->world().sprites.Info(img->sprite))
        img->size = {static_cast<float>(info->width), static_cast<float>(info->height)};
}

}  // namespace vo
