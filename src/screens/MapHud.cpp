#include "screens/MapHud.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/LevelParts.h"

namespace vo::screens {

void BuildMapHud(GameObject* mapRoot) {
    GameObject* canvas = mapRoot->world().CreateObject("MapHud", mapRoot);
    canvas->AddComponent<Canvas>()->sortingOrder = 1;
    static constexpr Color kBack = Color::Rgb(0x3a1f4a, 0.75f);
    // Each count stands right-aligned in its box, its picture to its left.
    const auto box = [canvas](const char* name, const char* icon, float x) {
        GameObject* holder = Node(canvas, std::string(name) + "Box", {x, 585});
        // Only a backdrop for the count: presses go through to what lies below (the dev tab).
        Flat(holder, "Back", kBack, {250, 76}, {0, 0}, 38)->raycastTarget = false;
        Picture(holder, "Icon", icon, {64, 64}, {-86, 0});
        CounterText(holder, name, 40, {150, 60}, {45, 2})->align = TextAlign::Right;
    };
    box("Lifes", "icon_heart", -205);
    box("Coins", "icon_coin", 205);
}

}  // namespace vo::screens
