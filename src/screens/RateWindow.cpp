/*
 * Builds the rating prompt from the shared window pieces and registers its builder, by address, as
 * a template. Both buttons act through the AnimationManager that MakeWindow puts on the root, and
 * On drops a press once that controller is gone.
 */
#include "screens/RateWindow.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/LevelParts.h"
#include "screens/WindowParts.h"
#include "ui/AnimationManager.h"

namespace vo::screens {

namespace {

GameObject* BuildRate(World&, GameObject* parent) {
    constexpr Vec2 kPanel{600, 620};
    if (!parent) return nullptr;  // a window lives under a menu root
    Window w = MakeWindow(parent, "Rate", "Image", kPanel, "Enjoying it?", WindowAnimation());
    Picture(w.panel, "Stars", "icon_rate", {150, 150}, {0, 120});
    Text(w.panel, "Text", "A few stars from you help\nthe orchard grow new levels.", 34, {520, 110},
         {0, -10}, false);
    PressButton(w.panel, "Rate", "button_green", {240, 110}, {-135, -180}, "Rate",
                On(w.controller, [](AnimationManager& a) { a.GoRate(); }));
    // The same button is stored as the controller's backButton, so code that follows that field
    // reaches the CloseMenu handler.
    w.controller->backButton =
        PressButton(w.panel, "Later", "button_orange", {240, 110}, {135, -180}, "Later",
                    On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    // MakeWindow leaves the root active.
    w.root->SetActive(false);
    return w.root;
}

}  // namespace

void RegisterRateTemplate(World& world) {
    world.resources.RegisterTemplate("Prefabs/Rate", &BuildRate);
}

}  // namespace vo::screens
