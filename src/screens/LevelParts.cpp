/*
 * Supplies the small builders from which the screens and windows are put together. Node makes and
 * places an object, and the picture, flat, button and goal builders add their components to it.
 * Text goes through AddLabel instead and sets the position afterwards. Each returns the new
 * component or object, so callers can adjust it or keep a reference.
 */
#include "screens/LevelParts.h"

#include <string>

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

// Pictures take no part in hit testing, so one laid over a button does not swallow the press meant
// for the button.
Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 size, Vec2 pos) {
    Image* image = AddImage(Node(parent, std::move(name), pos), sprite, size);
    image->raycastTarget = false;
    return image;
}

// Unlike Picture, this leaves raycastTarget at its default; a caller that lays it near a button
// has to switch it off itself.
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
    label->transform().localPosition = {pos.x, pos.y, 0};
    label->outlineColor = kTextOutline;
    return label;
}

// The Counter_ goes on the label's own object, whose name selects the value, so renaming the
// object changes what it shows.
Label* CounterText(GameObject* parent, std::string name, int fontSize, Vec2 size, Vec2 pos) {
    Label* label = Text(parent, std::move(name), "", fontSize, size, pos);
    label->gameObject()->AddComponent<Counter_>();
    return label;
}

Button* PressButton(GameObject* parent, std::string name, std::string_view sprite, Vec2 size,
                    Vec2 pos, std::string caption, std::function<void()> onClick) {
    GameObject* obj = Node(parent, std::move(name), pos);
    AddImage(obj, sprite, size);
    auto* button = obj->AddComponent<Button>();
    // The press area is set to the picture's size; the two are separate fields and have to be
    // changed together.
    button->size = size;
    button->onClick = std::move(onClick);
    // The "Label" child exists only when there is a caption, so code that looks it up must allow
    // for none. Its box is 30 narrower and 24 lower than the button: 320 by 120 gives 290 by 96.
    if (!caption.empty())
        Text(obj, "Label", std::move(caption), 40, {size.x - 30, size.y - 24}, {0, 4});
    return button;
}

// All three panels are built on the same spot and left active; hiding those that a goal does not
// use is up to the caller.
GoalPanelRefs GoalPanels(GameObject* parent, const GoalPanelSizes& s) {
    GoalPanelRefs refs;
    const Vec2 icon{s.icon, s.icon};
    GameObject* ingr = Node(parent, "Ingr", {0, 0});
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        GameObject* pic = Picture(ingr, "Ingr" + n, "", icon, {0, s.iconY})->gameObject();
        // The count is a child of its picture, so hiding the picture hides both. Its offset adds
        // to the picture's: with the default sizes it stands at 12 - 50 = -38 in the panel.
        CounterText(pic, "TargetIngr" + n, s.fontSize, s.count, {0, s.countY});
        // Names count from 1 and the array from 0, so "Ingr1" is entry 0.
        refs.ingrIcons[static_cast<size_t>(i - 1)] = pic;
    }
    GameObject* blocks = Node(parent, "Blocks", {0, 0});
    Picture(blocks, "Icon", "layer_1", icon, {0, s.iconY});
    CounterText(blocks, "TargetBlocks", s.fontSize, s.count, {0, s.countY});
    GameObject* score = Node(parent, "ScoreTarget", {0, 0});
    Picture(score, "Icon", "icon_star", {s.starIcon, s.starIcon}, {0, s.iconY});
    CounterText(score, "TargetScore", s.fontSize, s.scoreCount, {0, s.countY});
    refs.ingr = ingr;
    refs.blocks = blocks;
    refs.score = score;
    return refs;
}

}  // namespace vo::screens
