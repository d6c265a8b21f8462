/*
 * Wraps the basic image, label and button calls so that one call creates a named child, places it
 * and styles it. Node does the placing for everything but texts, and the larger builders are made
 * from the smaller ones.
 */
#include "screens/LevelParts.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/ScreenParts.h"
#include "ui/Counter_.h"

namespace vo::screens {

namespace {

constexpr Color kTextOutline = Color::Rgb(0x3a1f4a);

}  // namespace

GameObject* Node(GameObject* parent, std::string name, Vec2 pos) {
    GameObject* obj = parent->world().CreateObject(std::move(name), parent);
    obj->transform.localPosition = {pos.x, pos.y, 0};
    return obj;
}

Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 size, Vec2 pos) {
    Image* image = AddImage(Node(parent, std::move(name), pos), sprite, size);
    // A picture is decoration: it must not catch presses meant for a button beneath it.
    // PressButton calls AddImage directly and so leaves this setting alone.
    image->raycastTarget = false;
    return image;
}

Image* Flat(GameObject* parent, std::string name, Color color, Vec2 size, Vec2 pos,
            float cornerRadius) {
    auto* image = Node(parent, std::move(name), pos)->AddComponent<Image>();
    image->size = size;
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Label* Text(GameObject* parent, std::string name, std::string text, int fontSize, Vec2 size,
            Vec2 pos, bool bold) {
    Label* label = AddLabel(parent, std::move(name), std::move(text), fontSize, size, bold);
    // AddLabel takes no position, so the label is moved after it is made.
    label->transform().localPosition = {pos.x, pos.y, 0};
    label->outlineColor = kTextOutline;
    return label;
}

Label* CounterText(GameObject* parent, std::string name, int fontSize, Vec2 size, Vec2 pos) {
    // The text starts empty, and the Counter_ added next is there to supply it.
    Label* label = Text(parent, std::move(name), "", fontSize, size, pos);
    label->gameObject()->AddComponent<Counter_>();
    return label;
}

// The press area equals the picture size. The handler may be null and set later, as the comfort
// options do.
Button* PressButton(GameObject* parent, std::string name, std::string_view sprite, Vec2 size,
                    Vec2 pos, std::string caption, std::function<void()> onClick) {
    GameObject* obj = Node(parent, std::move(name), pos);
    AddImage(obj, sprite, size);
    auto* button = obj->AddComponent<Button>();
    button->size = size;
    button->onClick = std::move(onClick);
    // An empty caption means no "Label" child at all. Otherwise the text box is inset: a 460 by 84
    // button leaves 430 by 60.
    if (!caption.empty())
        Text(obj, "Label", std::move(caption), 40, {size.x - 30, size.y - 24}, {0, 4});
    return button;
}

}  // namespace vo::screens
