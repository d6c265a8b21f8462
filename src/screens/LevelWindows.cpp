/*
 * Builds the level's menu windows, the banners shown over its board and the template of the score
 * popup. Each window starts with MakeWindow, is filled with labels and buttons, and is switched
 * off at the end. A button normally calls its own window's AnimationManager through On(), so the
 * same call, such as Play() or CloseMenu(), arrives at a different controller in each window.
 * Parts that the level logic changes later are handed over through lm.screen or through a
 * component such as PreFailed, GoalReport or PrePlay. The banners belong to the level's canvas and
 * vanish with it, while the windows stay usable on the map.
 */
#include "screens/LevelWindows.h"

#include <memory>
#include <string>

#include "ads/AdRewards.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "screens/BoostButtons.h"
#include "screens/HelpWindows.h"
#include "screens/LevelParts.h"
#include "screens/WindowParts.h"
#include "ui/AnimationManager.h"
#include "ui/GoalReport.h"
#include "ui/PreFailed.h"
#include "ui/PrePlay.h"

namespace vo::screens {

namespace {

// Nothing here knows which level is meant: the number and the goal are counter labels that find
// their values by object name. That is why this builder needs no LevelManager.
void BuildMenuPlay(GameObject* root) {
    constexpr Vec2 kPanel{600, 760};
    Window w = MakeWindow(root, "MenuPlay", "Image", kPanel, "Level", WindowAnimation());
    CounterText(w.panel, "Level", 84, {300, 100}, {0, 200});
    StarRow(w.panel, 70);
    CounterText(w.panel, "TargetDescription1", 36, {520, 64}, {0, -50});
    BuildPreLevelBoostButtons(w.panel, {0, -160});
    // What the three boosts do, beside them.
    PressButton(w.panel, "Info", "button_round", {72, 72}, {240, -160}, "?",
                On(w.controller, [](AnimationManager& a) { a.ShowInfo(); }));
    // The button spans -225 to -345, which leaves 35 pixels above the panel's lower edge at -380.
    PressButton(w.panel, "Play", "button_green", {320, 120}, {0, -285}, "Play",
                On(w.controller, [](AnimationManager& a) { a.Play(); }));
    CloseButton(w, kPanel);
    w.root->SetActive(false);
}

// This is the one window builder that takes the LevelManager, because the coins, Next and the ad
// parts are changed from outside the window.
void BuildMenuComplete(GameObject* root, LevelManager& lm) {
    constexpr Vec2 kPanel{600, 760};
    Window w =
        MakeWindow(root, "MenuComplete", "Image", kPanel, "Level complete!", WindowAnimation());
    StarRow(w.panel, 170);
    // The score counts up, so it stands right-aligned against its caption.
    Text(w.panel, "ScoreCaption", "Score", 44, {200, 70}, {-150, 30}, false)->align =
        TextAlign::Left;
    // This is a plain label with no Counter_, so it stays at "0" until other code writes the
    // score. It ends at x = 250, as the coins below do, which keeps the two numbers flush on the
    // right.
    Text(w.panel, "Score", "0", 64, {280, 90}, {110, 30})->align = TextAlign::Right;
    Text(w.panel, "CoinsCaption", "Coins", 44, {200, 70}, {-150, -70}, false)->align =
        TextAlign::Left;
    Picture(w.panel, "CoinIcon", "icon_coin", {64, 64}, {-10, -70});
    // The reference is stored first and then used to align the label, so both lines speak of the
    // same object.
    lm.screen.cointext = Text(w.panel, "Coins", "0", 52, {180, 70}, {160, -70});
    lm.screen.cointext->align = TextAlign::Right;
    Button* next = PressButton(w.panel, "Next", "button_green", {320, 120}, {0, -268}, "Next",
                               On(w.controller, [](AnimationManager& a) { a.Next(); }));
    // The object is kept, not the button, so that Next can be hidden as a whole while an ad is
    // due.
    lm.screen.NextButton = next->gameObject();
    // A video level offers a video that doubles the coins; an interstitial level shows a thank
    // you in its place (set up at the level's start).
    Image* wheel = Flat(w.panel, "Wheel", Color::Rgb(0xffd166, 0.55f), {332, 88}, {0, -158}, 40);
    // The wheel reaches 16 pixels past the video button at the sides and 10 above and below.
    // Without this line that rim, or the whole wheel, could take presses.
    wheel->raycastTarget = false;
    lm.screen.wheel = wheel->gameObject();
    Button* video =
        PressButton(w.panel, "VideoAd", "button_blue", {300, 68}, {0, -158}, "Watch: coins x2",
                    On(w.controller, [](AnimationManager& a) { a.ShowVidAd(); }));
    lm.screen.VideoAdButton = video->gameObject();
    Label* thanks =
        Text(w.panel, "StaticAd", "Thanks for playing!", 30, {300, 60}, {0, -158}, false);
    lm.screen.staticAdButton = thanks->gameObject();
    // The wheel, the video button and the thanks share the spot at y = -158. All start hidden, so
    // a level with neither kind of ad shows nothing there.
    lm.screen.wheel->SetActive(false);
    lm.screen.VideoAdButton->SetActive(false);
    lm.screen.staticAdButton->SetActive(false);
    // This has to come before the lookup of "Close" below, which relies on the button being there.
    // The assignment that follows then settles which button the back key presses, whatever was set
    // before.
    CloseButton(w, kPanel);
    // The back key moves on as Next does, whether or not an ad has hidden Next for a while.
    w.controller->backButton = w.panel->transform.Find("Close")->GetComponent<Button>();
    w.root->SetActive(false);
}

void BuildMenuFailed(GameObject* root) {
    constexpr Vec2 kPanel{600, 780};
    Window w = MakeWindow(root, "MenuFailed", "Image", kPanel, "Level failed", WindowAnimation());
    // GoalReport writes the two lines. Only their texts are handed over here; the met and missed
    // marks that GoalLine also returns are used by the PreFailed window alone.
    auto* report = w.root->AddComponent<GoalReport>();
    report->goal = GoalLine(w.panel, 1, 190, "The level's goal").text;
    report->star = GoalLine(w.panel, 2, 90, "The first star").text;
    // The three buttons are stacked with gaps of 20 and 18 pixels: they span 10 to -100, -120 to
    // -220 and -238 to -322, above the panel's edge at -390.
    PressButton(w.panel, "TryAgain", "button_green", {320, 110}, {0, -45}, "Try again",
                On(w.controller, [](AnimationManager& a) { a.TryAgain(); }));
    // Its close button is the way back to the map, and the back key's.
    w.controller->backButton =
        PressButton(w.panel, "Close", "button_orange", {320, 100}, {0, -170}, "Map",
                    On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    PressButton(w.panel, "Info", "button_blue", {350, 84}, {0, -280}, "How to play",
                On(w.controller, [](AnimationManager& a) { a.Info(); }));
    w.root->SetActive(false);
}

// The offer is split between two parents: the goal lines and the offer text sit in the panel, the
// buttons directly on the root. It also differs from the other windows in its "Banner" panel and
// its countdown animation.
void BuildPreFailed(GameObject* root) {
    Window w =
        MakeWindow(root, "PreFailed", "Banner", {600, 520}, "Keep playing?", CountdownAnimation());
    // High enough that its buttons stay clear of the boost row at the foot of the board, and
    // tall enough that they stand on it.
    w.panel->transform.localPosition.y = 120;
    // The taller picture grows downwards: centred at -138 it spans 262 to -538 in the panel. With
    // the panel raised by 120 that is 382 to -418 in the window, so the lowest button, which ends
    // at -382, still lies on it.
    if (GameObject* picture = w.panel->transform.Find("Panel")) {
        picture->GetComponent<Image>()->size = {600, 800};
        picture->transform.localPosition.y = -138;
    }
    // Both goal lines hang from one node, so they can be moved or hidden as a group. They stand
    // 100 apart, as in the failed window.
    GameObject* targets = Node(w.panel, "Targets", {0, 0});
    auto* report = w.root->AddComponent<GoalReport>();
    const GoalLineRefs goal = GoalLine(targets, 1, 70, "The level's goal");
    const GoalLineRefs star = GoalLine(targets, 2, -30, "The first star");
    report->goal = goal.text;
    report->star = star.text;
    // The offer's wording belongs to GoalReport; only its place and size are fixed here.
    report->offer = Text(w.panel, "Offer", "", 32, {500, 56}, {0, -135});

    // The buttons are children of the root, so raising the panel does not move them and their
    // heights count from the window's centre. The handler is set further down, since it needs the
    // finished button.
    Button* buy = PressButton(w.root, "Buy", "button_green", {400, 120}, {0, -120}, "", nullptr);
    Text(buy->gameObject(), "Label", "Continue", 40, {190, 80}, {-62, 4});
    Picture(buy->gameObject(), "CoinIcon", "icon_coin", {48, 48}, {64, 0});
    // The "0" only holds the place: the label is passed to PreFailed below, which owns the price
    // shown.
    Label* price = Text(buy->gameObject(), "Price", "0", 40, {72, 70}, {130, 4});
    price->align = TextAlign::Left;
    // On() passes only the controller, but BuyFailed also needs the button's object, hence a
    // handler of its own. It holds both as Refs and does nothing if either is gone.
    buy->onClick = [am = Ref<AnimationManager>(w.controller),
                    b = Ref<GameObject>(buy->gameObject())] {
        if (am && b) am->BuyFailed(b.Get());
    };
    // The back key turns the offer down.
    w.controller->backButton =
        PressButton(w.root, "GiveUp", "button_red", {300, 100}, {0, -240}, "Give up",
                    On(w.controller, [](AnimationManager& a) { a.GiveUp(); }));
    // Offered when a video can pay for the continue; the window hides it whenever it opens.
    PressButton(w.root, "Video", "button_blue", {300, 84}, {0, -340}, "Watch a video",
                On(w.controller, [](AnimationManager& a) { a.ShowAds(); }))
        ->gameObject()
        ->SetActive(false);

    // The component is added last, once the parts it refers to exist, and while the window is
    // still active.
    auto* offer = w.root->AddComponent<PreFailed>();
    offer->buyButton = buy->gameObject()->GetComponent<Image>();
    offer->buy = buy->gameObject();
    offer->price = price;
    // In both lists entry 0 is the level's goal and entry 1 the first star. The order has to stay
    // the same, or a met goal would light the mark of the other line.
    offer->goalMet = {goal.met, star.met};
    offer->goalMissed = {goal.missed, star.missed};
    const Sprite green = root->world().sprites.Find("button_green");
    // Both entries are the same green picture, so the button looks alike whichever of the two is
    // chosen.
    offer->buyButtons = {green, green};
    w.root->SetActive(false);
}

// The pause button of the head-up display finds this window by the name "MenuPause", so the name
// has to match there.
void BuildMenuPause(GameObject* root) {
    Window w = MakeWindow(root, "MenuPause", "Image", {560, 640}, "Paused", WindowAnimation());
    // Each switch gets the controller method that a press calls; the two stand mirrored about the
    // middle at -90 and 90.
    AudioSwitch(w, "Sound", "icon_sound", "SoundOff", {-90, 120}, &AnimationManager::SoundOff);
    AudioSwitch(w, "Music", "icon_music", "MusicOff", {90, 120}, &AnimationManager::MusicOff);
    // The back key goes back to the level.
    w.controller->backButton =
        PressButton(w.panel, "Play", "button_green", {320, 110}, {0, -30}, "Resume",
                    On(w.controller, [](AnimationManager& a) { a.Play(); }));
    // Quitting calls BackToMap() and not CloseMenu(), so it is kept apart from the way windows are
    // merely closed.
    PressButton(w.panel, "Map", "button_orange", {320, 110}, {0, -170}, "Quit level",
                On(w.controller, [](AnimationManager& a) { a.BackToMap(); }));
    w.root->SetActive(false);
}

}  // namespace

// The windows become children of the canvas passed in and are reached later by name or through the
// references stored on the way.
void BuildMenuWindows(GameObject* canvasGlobal, LevelManager& lm) {
    BuildMenuPlay(canvasGlobal);
    BuildPreFailed(canvasGlobal);
    BuildMenuComplete(canvasGlobal, lm);
    BuildMenuFailed(canvasGlobal);
    BuildMenuPause(canvasGlobal);
    BuildHelpWindows(canvasGlobal);
}

// Everything made here starts hidden and sits near the middle of the level's canvas. The timed
// ones carry an Animator and an AnimationManager; the rest are simply switched on and off.
void BuildLevelBanners(GameObject* levelCanvas, LevelManager& lm) {
    GameObject* preplay = Node(levelCanvas, "PrePlay", {0, 40});
    GameObject* panel = Node(preplay, "Image", {0, 0});
    Picture(panel, "Panel", "panel", {620, 560}, {0, 0});
    Text(panel, "Title", "Level", 48, {300, 70}, {-60, 210});
    // "Level" and the goal text carry the same object names as in the play window, so the same
    // counters fill them in both places.
    CounterText(panel, "Level", 60, {140, 80}, {90, 210});
    CounterText(panel, "TargetDescription1", 36, {540, 70}, {0, 110});
    auto* banner = preplay->AddComponent<PrePlay>();
    // The banner shows the goal larger than the head-up display does.
    const GoalPanelRefs goals =
        GoalPanels(Node(panel, "Targets", {0, -60}), {.icon = 96,
                                                      .starIcon = 90,
                                                      .iconY = 20,
                                                      .fontSize = 40,
                                                      .count = {110, 56},
                                                      .scoreCount = {220, 56},
                                                      .countY = -70});
    // The banner gets the three overlapping goal panels and both ingredient pictures, separate
    // objects from those of the head-up display. Changing one set leaves the other as it is.
    banner->ingrObject = goals.ingr;
    banner->blocksObject = goals.blocks;
    banner->scoreTargetObject = goals.score;
    banner->ingrIcons = goals.ingrIcons;
    auto* animator = preplay->AddComponent<Animator>();
    // The animation runs for kPrePlaySeconds, so the banner's time on screen is changed through
    // that constant and not here.
    animator->controller = BannerAnimation(kPrePlaySeconds);
    preplay->AddComponent<AnimationManager>();
    // Switched off only after the components are in place, so the next activation starts a
    // complete banner.
    preplay->SetActive(false);

    // Labels that pop in over the board and hide themselves when their animation ends.
    const auto label = [levelCanvas](const char* name, const char* text, int size, float seconds) {
        // All these labels share one spot and size, so two shown at once would overlap.
        Label* l = Text(levelCanvas, name, text, size, {680, 140}, {0, 60});
        l->gameObject()->AddComponent<Animator>()->controller = BannerAnimation(seconds);
        // The flag is cleared here, whereas the PrePlay banner above keeps its default.
        l->gameObject()->AddComponent<AnimationManager>()->PlayOnEnable = false;
        l->gameObject()->SetActive(false);
        return l->gameObject();
    };
    // The returned object is not kept, so this label has to be found by its name; the praise words
    // below are stored in lm.screen.
    label("CompleteLabel", "Well done!", 96, 1.5f);
    // Praise for a long chain, one drawn at random.
    lm.screen.gratzWords = {Ref<GameObject>(label("gratzWord1", "Sweet!", 96, 1.2f)),
                            Ref<GameObject>(label("gratzWord2", "Delicious!", 96, 1.2f)),
                            Ref<GameObject>(label("gratzWord3", "Juicy!", 96, 1.2f))};

    // No Animator is added to this banner, so no animation's end hides it: whoever shows it also
    // has to switch it off.
    GameObject* complete = Node(levelCanvas, "PreCompleteBanner", {0, 60});
    Picture(complete, "Panel", "panel", {640, 280}, {0, 0});
    Text(complete, "Title", "Level complete!", 72, {580, 120}, {0, 0});
    complete->SetActive(false);

    label("NoMoreMatches", "No more matches", 72, 1.5f);

    // Like the banner above, this text has no animation of its own and stays until it is switched
    // off.
    Text(levelCanvas, "MenuGameOver", "Game over", 96, {680, 140}, {0, 60})
        ->gameObject()
        ->SetActive(false);
}

// The function runs each time a popup is made and captures nothing, so it depends only on the
// world and parent it is given. It sets size and style but neither text, colour nor position,
// which are left to the code that asks for the popup.
void RegisterPopupTemplate(World& world) {
    world.resources.RegisterTemplate("Prefabs/PopupScore", [](World& w, GameObject* parent) {
        GameObject* obj = w.CreateObject("PopupScore", parent);
        auto* label = obj->AddComponent<Label>();
        label->size = {200, 70};
        label->fontSize = 48;
        label->bold = true;
        label->outlineColor = Color::Rgb(0x3a1f4a);
        return obj;
    });
}

}  // namespace vo::screens
