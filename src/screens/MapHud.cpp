#include "screens/MapHud.h"

#include <functional>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "profile/LIFESAddCounter.h"
#include "screens/LevelParts.h"
#include "ui/AnimationManager.h"
#include "ui/Note.h"
#include "ui/SoundBase.h"

namespace vo::screens {

namespace {

constexpr Color kBack = Color::Rgb(0x3a1f4a, 0.75f);
constexpr Vec2 kBox{250, 76};
constexpr Color kNote = Color::Rgb(0x2a1436, 0.92f);
constexpr const char* kLivesFull = "Your lives are full";

// Opens a shop through the controller of the shop's own window, so the press sounds and follows
// the shop's rules (the life shop stays shut at full lives).
void OpenShop(World& world, const char* window, void (AnimationManager::*open)()) {
    GameObject* root = world.Find("CanvasGlobal");
    GameObject* shop = root ? root->transform.Find(window) : nullptr;
    if (AnimationManager* am = shop ? shop->GetComponent<AnimationManager>() : nullptr)
        (am->*open)();
}

// A box of the bar: its backdrop, its picture at the left, and what pressing it does.
GameObject* Box(GameObject* canvas, const char* name, const char* icon, float x,
                std::function<void()> onClick) {
    GameObject* holder = Node(canvas, std::string(name) + "Box", {x, 585});
    // Only a backdrop: the box's button takes the press.
    Flat(holder, "Back", kBack, kBox, {0, 0}, 38)->raycastTarget = false;
    Picture(holder, "Icon", icon, {64, 64}, {-86, 0});
    auto* button = holder->AddComponent<Button>();
    button->size = kBox;
    button->pressedScale = 0.96f;
    button->onClick = std::move(onClick);
    return holder;
}

}  // namespace

void BuildMapHud(GameObject* mapRoot) {
    GameObject* canvas = mapRoot->world().CreateObject("MapHud", mapRoot);
    canvas->AddComponent<Canvas>()->sortingOrder = 1;

    // The lives: the count on the heart, and beside it the time to the next life ("   Full" at
    // the cap). The countdown runs while the map is shown and catches up the time away.
    // At full lives there is nothing to refill: the box says so instead of opening the shop.
    GameObject* noteBox = Node(canvas, "LifesFull", {-150, 505});
    Flat(noteBox, "Back", kNote, {360, 64}, {0, 0}, 32)->raycastTarget = false;
    auto* note = noteBox->AddComponent<Note>();
    note->text = Text(noteBox, "Text", "", 32, {340, 54}, {0, 2});
    noteBox->SetActive(false);
    World& world = canvas->world();
    GameObject* lives = Box(canvas, "Lifes", "icon_heart", -205, [&world, n = Ref<Note>(note)] {
        const InitScript* profile = InitScript::Instance;
        if (profile && InitScript::lifes() >= profile->CapOfLife) {
            SoundBase::Play(&SoundBase::click);
            if (Note* shown = n.Get()) shown->Show(kLivesFull);
            return;
        }
        OpenShop(world, "LiveShop", &AnimationManager::BuyLifeShop);
    });
    CounterText(lives, "Lifes", 34, {56, 48}, {-86, 2});
    Label* timer = Text(lives, "LifeTimer", "", 32, {160, 56}, {38, 2});
    timer->align = TextAlign::Left;
    timer->gameObject()->AddComponent<LIFESAddCounter>();

    // The coins, right-aligned in their box.
    GameObject* coins = Box(canvas, "Coins", "icon_coin", 205,
                            [&world] { OpenShop(world, "GemsShop", &AnimationManager::BuyGems); });
    CounterText(coins, "Coins", 40, {150, 60}, {45, 2})->align = TextAlign::Right;
}

}  // namespace vo::screens
