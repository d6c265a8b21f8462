/*
 * Builds the settings window once under the global canvas and leaves it hidden. Closing and the
 * two audio switches go through the AnimationManager on the window's root, while the two link
 * buttons work on the world directly. Handlers hold their targets as Ref and test them before use,
 * since a button press can come after an object has gone.
 */
#include "screens/SettingsWindow.h"

#include <string>

#include "art/Animations.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/AppLinks.h"
#include "profile/ProfileKeys.h"
#include "screens/ComfortOptions.h"
#include "screens/LevelParts.h"
#include "ui/AnimationManager.h"

namespace vo::screens {

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Color kDim{0.05f, 0.02f, 0.08f, 0.6f};

// A round switch with its icon, the red "off" marker over it and a caption below.
struct SwitchRefs {
    Button* button = nullptr;
    Ref<GameObject> off;  // the marker
};
// The button is made without a handler, because the handler needs the marker, which is a child of
// the button and is created after it. The caller joins the two from the returned pair.
SwitchRefs Switch(GameObject* panel, const char* name, const char* icon, const char* marker,
                  const char* caption, Vec2 at) {
    Button* b = PressButton(panel, name, "button_round", {130, 130}, at, "", nullptr);
    Picture(b->gameObject(), "Icon", icon, {86, 86}, {0, 0});
    GameObject* off = Picture(b->gameObject(), marker, "icon_off", {96, 96}, {0, 0})->gameObject();
    off->SetActive(false);
    // The caption hangs on the panel, not the button, so it is placed from `at`. For a switch at y
    // 270 the button ends at 205 and the caption fills 150 to 200.
    Text(panel, std::string(name) + "Caption", caption, 34, {200, 50}, {at.x, at.y - 95}, false);
    return {b, off};
}

// An icon at the left end of a wide button, its caption moved clear of it.
void MakeRoomForIcon(Button* button, const char* icon) {
    GameObject* obj = button->gameObject();
    Picture(obj, "Icon", icon, {64, 64}, {-160, 0});
    if (GameObject* caption = obj->transform.Find("Label")) {
        // On a button 420 wide the icon covers x -192 to -128. The caption, 300 wide around 36,
        // runs from -114 to 186, so it clears the icon and stays inside the button.
        caption->transform.localPosition.x = 36;
        if (auto* label = caption->GetComponent<Label>()) label->size = {300, 80};
    }
}

}  // namespace

void BuildSettingsWindow(GameObject* canvasGlobal, const AppLinks& links) {
    World& world = canvasGlobal->world();
    GameObject* root = Node(canvasGlobal, "Settings", {0, 0});
    Flat(root, "Dim", kDim, kScreen, {0, 0});
    GameObject* panel = Node(root, "Image", {0, 20});
    Picture(panel, "Panel", "panel", {600, 960}, {0, 0});
    // The title ends at x 210, just where the close button begins, so a wider title would run
    // under it.
    Text(panel, "Title", "Settings", 56, {420, 80}, {0, 410});
    auto* animator = root->AddComponent<Animator>();
    animator->controller = art::WindowAnimator();
    animator->useUnscaledTime = true;  // opened from the pause window too
    auto* am = root->AddComponent<AnimationManager>();
    const Ref<AnimationManager> controller = am;
    PressButton(panel, "Close", "icon_close", {80, 80}, {250, 430}, "", [controller] {
        if (controller) controller->CloseMenu();
    });

    const SwitchRefs sound = Switch(panel, "Sound", "icon_sound", "SoundOff", "Sound", {-120, 270});
    const SwitchRefs music = Switch(panel, "Music", "icon_music", "MusicOff", "Music", {120, 270});
    sound.button->onClick = [controller, off = sound.off] {
        if (controller && off) controller->SoundOff(off.Get());
    };
    music.button->onClick = [controller, off = music.off] {
        if (controller && off) controller->MusicOff(off.Get());
    };
    AddComfortOptions(panel, {0, 120});  // reduce motion, game speed, tap to swap

    // The address is copied into the handler because `links` belongs to the caller. The world is
    // held by reference and must outlive the button.
    Button* more = PressButton(panel, "MoreGames", "button_blue", {420, 104}, {0, -240},
                               "More games", [&world, url = links.moreApps] {
                                   world.log.Write("MoreApps " + url);
                                   world.app.OpenUrl(url);
                               });
    MakeRoomForIcon(more, "icon_more");
    Button* rate = PressButton(panel, "Rate", "button_orange", {420, 104}, {0, -365}, "Rate us",
                               [&world, url = links.RateUrl] {
                                   // The player counts as having rated only when the page could be
                                   // opened. After a failed attempt nothing is stored.
                                   if (!world.app.OpenUrl(url)) return;
                                   world.prefs.SetInt(PrefKeys::Rated, 1);
                                   world.prefs.Save();
                               });
    MakeRoomForIcon(rate, "icon_rate");
    root->SetActive(false);
}

}  // namespace vo::screens
