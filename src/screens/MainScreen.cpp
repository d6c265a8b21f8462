#include "screens/MainScreen.h"

#include "ads/AdObjects.h"
#include "platform/World.h"
#include "screens/GameScreen.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

void MainScreen::Build(World& world) {
    Camera* camera = MakeCamera(world, 6.4f);  // the background's own height: 12.8 units
    MakeBackground(world, *camera, "background_main");

    ads::BuildMainScreenAds(world);

    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();

    Label* title = AddLabel(canvas, "Title", "Velvet Orchard", 88, {660, 150}, true);
    title->transform().localPosition = {0, 360, 0};
    title->outlineColor = Color::Rgb(0x3a1f4a);

    GameObject* buttons = world.CreateObject("BottomButtons", canvas);
    buttons->transform.localPosition = {0, -300, 0};
    GameObject* play = world.CreateObject("Play", buttons);
    AddImage(play, "button_green", {340, 124});
    auto* button = play->AddComponent<Button>();
    button->size = {340, 124};
    button->onClick = [&world] { world.LoadScreen(GameScreen::kName); };
    Label* text = AddLabel(play, "Label", "Play", 60, {300, 100}, true);
    text->outlineColor = Color::Rgb(0x1f4a24);
}

}  // namespace vo::screens
