#include "screens/MapHud.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/LIFESAddCounter.h"
#include "screens/LevelParts.h"
#include "ui/AnimationManager.h"

namespace vo::screens {

namespace {

constexpr Color kBack = Color::Rgb(0x3a1f4a, 0.75f);
constexpr Vec2 kBox{250, 76};

// Opens a shop through the controller of the shop's own window, so the press sounds and follows
// the shop's rules (the life shop stays shut at full lives).
void OpenShop(World& world, const char* window, void (AnimationManager::*open)()) {
    GameObject* root = world.Find("CanvasGlobal");
    GameObject* shop = root ? root->transform.Find(window) : nullptr;
    if (AnimationManager* am = shop ? shop->GetComponent<AnimationManager>() : nullptr)
        (am->*open)();
}

// A box of the bar: its backdrop, its picture at the left; pressing it opens the shop.
GameObject* Box(GameObject* canvas, const char* name, const char* icon, float x, const char* shop,
                void (AnimationManager::*open)()) {
    GameObject* holder = Node(canvas, std::string(name) + "Box", {x, 585});
    // Only a backdrop: the box's button takes the press.
    Flat(holder, "Back", kBack, kBox, {0, 0}, 38)->raycastTarget = false;
    Picture(holder, "Icon", icon, {64, 64}, {-86, 0});
    auto* button = holder->AddComponent<Button>();
    button->size = kBox;
    button->pressedScale = 0.96f;
    button->onClick = [&world = canvas->world(), shop, open] { OpenShop(world, shop, open); };
    return holder;
}

}  // namespace

void BuildMapHud(GameObject* mapRoot) {
    GameObject* canvas = mapRoot->world().CreateObject("MapHud", mapRoot);
    canvas->AddComponent<Canvas>()->sortingOrder = 1;

    // The lives: the count on the heart, and beside it the time to the next life ("   Full" at
    // the cap). The countdown runs while the map is shown and catches up the time away.
    GameObject* lives =
        Box(canvas, "Lifes", "icon_heart", -205, "LiveShop", &AnimationManager::BuyLifeShop);
    CounterText(lives, "Lifes", 34, {56, 48}, {-86, 2});
    Label* timer = Text(lives, "LifeTimer", "", 32, {160, 56}, {38, 2});
    timer->align = TextAlign::Left;
    timer->gameObject()->AddComponent<LIFESAddCounter>();

    // The coins, right-aligned in their box.
    GameObject* coins =
        Box(canvas, "Coins", "icon_coin", 205, "GemsShop", &AnimationManager::BuyGems);
    CounterText(coins, "Coins", 40, {150, 60}, {45, 2})->align = TextAlign::Right;
}

}  // namespace vo::screens
