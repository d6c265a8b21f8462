// Widget builders shared by the level screen's head-up display and its windows. Positions and
// sizes are canvas pixels (origin at the parent's centre, y up).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class Button;
class GameObject;
class Image;
class Label;

namespace screens {

// An empty object at a position.
GameObject* Node(GameObject* parent, std::string name, Vec2 pos);
// An object with a picture of the art (left out when the art has no such picture).
Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 size, Vec2 pos);
// An object with a flat rectangle of one colour.
Image* Flat(GameObject* parent, std::string name, Color color, Vec2 size, Vec2 pos,
            float cornerRadius = 0);
// A text at a position, white with a dark outline.
Label* Text(GameObject* parent, std::string name, std::string text, int fontSize, Vec2 size,
            Vec2 pos, bool bold = true);
// A numeric head-up label: the object name says what it shows (see Counter_).
Label* CounterText(GameObject* parent, std::string name, int fontSize, Vec2 size, Vec2 pos);
// A pressable picture with an optional caption.
Button* PressButton(GameObject* parent, std::string name, std::string_view sprite, Vec2 size,
                    Vec2 pos, std::string caption, std::function<void()> onClick);

// The goal panels of a level, one of which its goal shows: "Ingr" (the pictures "Ingr1" and
// "Ingr2" with their counts "TargetIngr1" and "TargetIngr2"), "Blocks" (a layer and
// "TargetBlocks") and "ScoreTarget" (a star and "TargetScore"), at the sizes of their place.
struct GoalPanelSizes {
    float icon = 70;      // fruit, ingredient and layer pictures
    float starIcon = 64;  // the score's star
    float iconY = 12;
    int fontSize = 34;
    Vec2 count{100, 44};       // the counts of fruit, ingredients and layers
    Vec2 scoreCount{180, 44};  // the score to reach
    float countY = -50;
};
struct GoalPanelRefs {
    Ref<GameObject> ingr, blocks, score;
    std::array<Ref<GameObject>, 2> ingrIcons;  // "Ingr1" and "Ingr2" of `ingr`
};
GoalPanelRefs GoalPanels(GameObject* parent, const GoalPanelSizes& sizes);

}  // namespace screens
}  // namespace vo
