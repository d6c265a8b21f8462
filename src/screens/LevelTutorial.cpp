#include "screens/LevelTutorial.h"

#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/LevelParts.h"
#include "ui/HandTutorial.h"
#include "ui/TutorialManager.h"

namespace vo::screens {

namespace {

constexpr float kOverlayUnits = 40;  // wider and taller than any view of the board

}  // namespace

TutorialManager* BuildLevelTutorial(GameObject* levelRoot) {
    World& world = levelRoot->world();
    GameObject* holder = world.CreateObject("TutorialManager", levelRoot);
    auto* manager = holder->AddComponent<TutorialManager>();

    // What the highlight shows and hides as one: the dark, the hand and the instruction.
    GameObject* overlay = world.CreateObject("Overlay", holder);
    GameObject* dark = world.CreateObject("Dim", overlay);
    dark->sortingOrder = kTutorialOverlayOrder;
    dark->transform.localScale = {kOverlayUnits, kOverlayUnits, 1};
    auto* dim = dark->AddComponent<SpriteRenderer>();
    dim->sprite = world.sprites.Find("tutorial_dim");
    dim->color = Color(0.05f, 0.02f, 0.08f, 0.62f);

    GameObject* hand = world.CreateObject("Hand", overlay);
    hand->sortingOrder = kTutorialHandOrder;
    auto* pointer = hand->AddComponent<SpriteRenderer>();
    pointer->sprite = world.sprites.Find("tutorial_hand");
    // It goes to and fro while the board waits for the player: drawn as slow drift.
    pointer->idleLoop = IdleLoop::Whole;
    hand->AddComponent<HandTutorial>()->tutorialManager = manager;

    GameObject* canvas = world.CreateObject("TutorialCanvas", overlay);
    canvas->AddComponent<Canvas>()->sortingOrder = 1;
    Label* text = Text(canvas, "Text", "Swap these to make a line!", 48, {640, 80}, {0, 380});

    manager->tutorial = overlay;
    manager->text = text->gameObject();
    manager->canvas = canvas;
    overlay->SetActive(false);
    return manager;
}

}  // namespace vo::screens
