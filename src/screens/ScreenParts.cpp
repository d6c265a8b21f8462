/*
 * Creates the basic objects a screen is put together from and returns the component or object, so
 * the caller can go on adjusting it. The camera has to exist and stand in its place before the
 * background is made, because the background copies its position and view size once.
 */
#include "screens/ScreenParts.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/World.h"

namespace vo::screens {

Camera* MakeCamera(World& world, float halfHeight) {
    GameObject* obj = world.CreateObject("Main Camera");
    obj->transform.localPosition = {0, 0, -10};
    auto* camera = obj->AddComponent<Camera>();
    camera->orthographicSize = halfHeight;
    camera->MakeMain();
    return camera;
}

GameObject* MakeBackground(World& world, const Camera& camera, std::string_view sprite) {
    GameObject* obj = world.CreateObject("Background");
    const Vec3 eye = camera.transform().position();
    obj->transform.localPosition = {eye.x, eye.y, 20};  // far behind the board
    obj->sortingOrder = -100;
    auto* sr = obj->AddComponent<SpriteRenderer>();
    sr->sprite = world.sprites.Find(sprite);
    sr->coverDisplay = true;  // on a phone of another shape it still reaches every edge
    const Vec2 size = sr->SizeInUnits();
    // An empty size would divide by zero below, so the scale then stays as it was.
    if (size.x > 0 && size.y > 0) {
        const float viewH = 2 * camera.orthographicSize, viewW = viewH * camera.aspect();
        // The larger ratio covers both directions, and the overflow falls outside the view. With a
        // 7.2 by 12.8 view and a 6 by 12.8 picture, k is 1.2 and the picture becomes 7.2 by 15.36.
        const float k = std::max(viewW / size.x, viewH / size.y);
        obj->transform.localScale = {k, k, 1};
    }
    return obj;
}

Image* AddImage(GameObject* obj, std::string_view sprite, Vec2 size) {
    auto* image = obj->AddComponent<Image>();
    image->size = size;
    image->sprite = obj->world().sprites.Find(sprite);
    if (!image->sprite.valid()) image->SetEnabled(false);  // no flat stand-in for a missing picture
    return image;
}

Label* AddLabel(GameObject* parent, std::string name, std::string text, int fontSize, Vec2 size,
                bool bold) {
    GameObject* obj = parent->world().CreateObject(std::move(name), parent);
    auto* label = obj->AddComponent<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->size = size;
    label->bold = bold;
    return label;
}

}  // namespace vo::screens
