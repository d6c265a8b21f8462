/*
 * Builds the whole object tree of the start screen in a World and wires its presses to two kinds
 * of controller, MenuCotroller and GUIEvents. The controller object comes first because the press
 * handlers made after it hold a Ref to it. Widgets are then created and their pointers handed to
 * the controllers' fields, which is how the exit dialog, the toast and the loading label can be
 * reached later. Handlers look their Ref up at the moment of the press and do nothing if the
 * target is gone. The dialog, the toast, the loading label and the "off" markers start hidden, and
 * the settings window goes under a second canvas.
 */
#include "screens/MainScreen.h"

#include "ads/AdObjects.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/AppLinks.h"
#include "screens/AudioHolders.h"
#include "screens/LevelParts.h"
#include "screens/ScreenParts.h"
#include "screens/SettingsWindow.h"
#include "ui/GUIEvents.h"
#include "ui/MenuCotroller.h"
#include "ui/WindowStack.h"

namespace vo::screens {

namespace {

// In canvas units, counted from the centre: x runs from -360 to 360 and y from -640 to 640, so a
// dim of this size at {0, 0} covers it all.
constexpr Vec2 kScreen{720, 1280};
constexpr Color kDim{0.05f, 0.02f, 0.08f, 0.6f};
constexpr Color kToast = Color::Rgb(0x2a1436, 0.9f);

// Turns a call on the controller into a press handler. The Ref is captured instead of the raw
// pointer, so a press that comes after the controller is destroyed finds null and is dropped.
template <class F>
std::function<void()> On(MenuCotroller* mc, F f) {
    return [ref = Ref<MenuCotroller>(mc), f] {
        if (MenuCotroller* m = ref.Get()) f(*m);
    };
}

// A round button of the start screen with its white icon.
Button* RoundButton(GameObject* parent, const char* name, const char* icon, Vec2 at,
                    std::function<void()> onClick, float size = 120) {
    Button* b = PressButton(parent, name, "button_round", {size, size}, at, "", std::move(onClick));
    // The icon scales with the button: 120 gives about 79, and the exit button's 96 gives about
    // 63.
    Picture(b->gameObject(), "Icon", icon, {size * 0.66f, size * 0.66f}, {0, 0});
    return b;
}

// A switch: its icon with the "off" marker `marker` over it, shown while the switch is off.
void SwitchButton(GameObject* parent, MenuCotroller* mc, const char* name, const char* icon,
                  const char* marker, Vec2 at, bool sound) {
    // Made without a handler, because the handler needs the marker and the marker is a child of
    // this button.
    Button* b = RoundButton(parent, name, icon, at, nullptr);
    GameObject* off = Picture(b->gameObject(), marker, "icon_off", {90, 90}, {0, 0})->gameObject();
    off->SetActive(false);
    // One handler serves both switches, told apart by the copied `sound` flag. It passes the
    // marker on to the controller and does not flip it here.
    b->onClick = [ref = Ref<MenuCotroller>(mc), o = Ref<GameObject>(off), sound] {
        MenuCotroller* m = ref.Get();
        if (!m || !o) return;
        sound ? m->SoundOff(o.Get()) : m->MusicOff(o.Get());
    };
}

void BuildExitDialog(GameObject* canvas, MenuCotroller* mc) {
    GameObject* popup = Node(canvas, "PopupAlert", {0, 0});
    Flat(popup, "Dim", kDim, kScreen, {0, 0});
    GameObject* panel = Node(popup, "Image", {0, 0});
    Picture(panel, "Panel", "panel", {600, 440}, {0, 0});
    // Title and message are created empty; their text is the controller's to fill in through these
    // two fields.
    mc->Titletext = Text(panel, "Title", "", 52, {520, 76}, {0, 140});
    mc->MessageText = Text(panel, "Message", "", 36, {520, 110}, {0, 30}, false);
    PressButton(panel, "Ok", "button_green", {220, 100}, {-125, -130}, "Yes",
                On(mc, [](MenuCotroller& m) { m.OkPress(); }));
    PressButton(panel, "Cancel", "button_red", {220, 100}, {125, -130}, "No",
                On(mc, [](MenuCotroller& m) { m.ClosePopup(); }));
    popup->SetActive(false);
    mc->PopupAlert = popup;
}

}  // namespace

void MainScreen::Build(World& world) {
    MakeAudioHolders(world);
    Camera* camera = MakeCamera(world, 6.4f);  // the background's own height: 12.8 units
    MakeBackground(world, *camera, "background_main");
    const AppLinks links = AppLinks::Load(world);

    ads::BuildMainScreenAds(world);

    GameObject* canvas = world.CreateObject("Canvas");
    auto* screenCanvas = canvas->AddComponent<Canvas>();
    // Sits on its own object rather than on the canvas, and must exist before the back key and the
    // buttons below are wired to it.
    auto* mc = world.CreateObject("MenuCotroller")->AddComponent<MenuCotroller>();
    // The back key that no window takes asks whether to quit, or answers No to that question.
    screenCanvas->onBack = [ref = Ref<MenuCotroller>(mc)] {
        // With the controller gone this returns false; otherwise the result is whatever Back()
        // answers.
        MenuCotroller* m = ref.Get();
        return m && m->Back();
    };
    mc->ShareText = links.ShareText;
    mc->ShareUrl = links.ShareUrl;
    mc->moreApps = links.moreApps;

    Label* title = AddLabel(canvas, "Title", "Velvet Orchard", 88, {660, 150}, true);
    title->transform().localPosition = {0, 360, 0};
    title->outlineColor = Color::Rgb(0x3a1f4a);

    GameObject* buttons = world.CreateObject("BottomButtons", canvas);
    buttons->transform.localPosition = {0, -200, 0};
    GameObject* play = world.CreateObject("Play", buttons);
    AddImage(play, "button_green", {340, 124});
    // Shares the object with the Button, so handler and target live and die together.
    auto* events = play->AddComponent<GUIEvents>();
    auto* button = play->AddComponent<Button>();
    button->size = {340, 124};
    button->onClick = [ref = Ref<GUIEvents>(events)] {
        if (ref) ref->Play();
    };
    Label* text = AddLabel(play, "Label", "Play", 60, {300, 100}, true);
    text->outlineColor = Color::Rgb(0x1f4a24);
    GameObject* loading =
        Text(play, "Loading", "Loading...", 40, {320, 60}, {0, -100})->gameObject();
    loading->SetActive(false);
    // Play and the row of round buttons both hang from this one node, so GUIEvents can address
    // them as a group. The loading label is a child of Play, which puts it at -200 - 100 = -300 on
    // the canvas.
    events->bottomButtons = buttons;
    events->loading = loading;

    // The row of round buttons: the two switches, settings and sharing.
    GameObject* row = Node(buttons, "Buttons", {0, -170});
    mc->buttonCotroller = row;
    // The four buttons stand 140 apart and are 120 wide, which leaves gaps of 20.
    SwitchButton(row, mc, "Sound", "icon_sound", "SoundOff", {-210, 0}, true);
    SwitchButton(row, mc, "Music", "icon_music", "MusicOff", {-70, 0}, false);
    // Built in two steps for the same reason as the switches: the handler needs the GUIEvents,
    // which is added to the button's own object afterwards.
    auto* settingsEvents = RoundButton(row, "Settings", "icon_settings", {70, 0}, nullptr)
                               ->gameObject()
                               ->AddComponent<GUIEvents>();
    settingsEvents->gameObject()->GetComponent<Button>()->onClick =
        [ref = Ref<GUIEvents>(settingsEvents)] {
            if (ref) ref->Settings();
        };
    RoundButton(row, "ShareGame", "icon_share", {210, 0},
                On(mc, [](MenuCotroller& m) { m.onShareTouched(); }));
    // A child of the canvas and not of BottomButtons, so hiding that group leaves it in place.
    RoundButton(canvas, "Exit", "icon_exit", {290, 570},
                On(mc, [](MenuCotroller& m) { m.ShowPopup(); }), 96);

    GameObject* toast = Node(canvas, "Toast", {0, -560});
    Flat(toast, "Back", kToast, {620, 80}, {0, 0}, 40);
    mc->toast = Text(toast, "Text", "", 32, {580, 60}, {0, 2}, false);
    mc->toastBox = toast;
    toast->SetActive(false);

    BuildExitDialog(canvas, mc);

    // The settings window gets the same links that were copied into the controller above.
    GameObject* menus = world.CreateObject("CanvasGlobal");
    menus->AddComponent<Canvas>()->sortingOrder = 10;
    menus->AddComponent<WindowStack>();
    BuildSettingsWindow(menus, links);
}

}  // namespace vo::screens
