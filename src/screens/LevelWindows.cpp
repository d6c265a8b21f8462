#include "screens/LevelWindows.h"

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "screens/BoostButtons.h"
#include "screens/LevelParts.h"
#include "ui/AnimationManager.h"
#include "ui/PreFailed.h"
#include "ui/PrePlay.h"

namespace vo::screens {

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Color kDim{0.05f, 0.02f, 0.08f, 0.6f};
constexpr float kPop = 0.3f;  // seconds a window takes to pop open

// A window's scale while it pops open: from 0.6 past 1 and back.
float PopScale(float t) {
    return 0.6f + 0.4f * ApplyEase(Ease::OutBack, Clamp01(t / kPop));
}

void SetScale(GameObject& go, float s) {
    go.transform.localScale = {s, s, 1};
}

// Opens with a pop and calls OnFinished when it has.
std::shared_ptr<const AnimatorController> WindowAnimation() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState open{.name = "open"};
    open.clip.length = kPop;
    open.clip.events.push_back({.time = kPop, .function = "OnFinished"});
    open.clip.sample = [](GameObject& go, float t) { SetScale(go, PopScale(t)); };
    AnimatorState shown{.name = "shown"};
    shown.clip.loop = true;
    shown.clip.sample = [](GameObject& go, float) { SetScale(go, 1); };
    c->states = {open, shown};
    c->transitions.push_back({.from = "open", .to = "shown", .atEnd = true});
    return c;
}

// Pops in, stays, and calls OnFinished after `seconds`.
std::shared_ptr<const AnimatorController> BannerAnimation(float seconds) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState show{.name = "show"};
    show.clip.length = seconds;
    show.clip.events.push_back({.time = seconds, .function = "OnFinished"});
    show.clip.sample = [](GameObject& go, float t) { SetScale(go, PopScale(t)); };
    AnimatorState done{.name = "done"};
    done.clip.loop = true;
    c->states = {show, done};
    c->transitions.push_back({.from = "show", .to = "done", .atEnd = true});
    return c;
}

// The continue offer: pops in, stops at its decision point until the player buys the continue or
// gives it up (WaitForGiveUp), then shrinks away and calls OnFinished.
std::shared_ptr<const AnimatorController> CountdownAnimation() {
    constexpr float kDecision = 0.4f, kLeave = 0.7f, kEnd = 1.0f;
    auto c = std::make_shared<AnimatorController>();
    AnimatorState banner{.name = "bannerFailed"};
    banner.clip.length = kEnd;
    banner.clip.events = {{.time = kDecision, .function = "WaitForGiveUp"},
                          {.time = kEnd, .function = "OnFinished"}};
    banner.clip.sample = [](GameObject& go, float t) {
        SetScale(go, t < kLeave ? PopScale(t) : 1 - (t - kLeave) / (kEnd - kLeave));
    };
    AnimatorState done{.name = "done"};
    done.clip.loop = true;
    c->states = {banner, done};
    c->transitions.push_back({.from = "bannerFailed", .to = "done", .atEnd = true});
    return c;
}

struct Window {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    AnimationManager* controller = nullptr;
};

// A hidden window: a dimmed screen that catches the pointer, a panel with its title, its opening
// animation and its controller.
Window MakeWindow(GameObject* parent, const char* name, const char* panelName, Vec2 panelSize,
                  const char* title, std::shared_ptr<const AnimatorController> animation) {
    Window w;
    w.root = Node(parent, name, {0, 0});
    Flat(w.root, "Dim", kDim, kScreen, {0, 0});
    w.panel = Node(w.root, panelName, {0, 30});
    Picture(w.panel, "Panel", "panel", panelSize, {0, 0});
    // Clear of the close button in the panel's corner.
    Text(w.panel, "Title", title, 56, {panelSize.x - 160, 80}, {0, panelSize.y / 2 - 70});
    auto* animator = w.root->AddComponent<Animator>();
    animator->controller = std::move(animation);
    animator->useUnscaledTime = true;  // the pause window opens while game time stands still
    w.controller = w.root->AddComponent<AnimationManager>();
    return w;
}

template <class F>
std::function<void()> On(AnimationManager* am, F f) {
    return [ref = Ref<AnimationManager>(am), f] {
        if (AnimationManager* a = ref.Get()) f(*a);
    };
}

// Three empty star slots with the stars over them ("Star1".."Star3"), hidden.
void StarRow(GameObject* panel, float y) {
    const Vec2 at[] = {{-130, y - 15}, {0, y + 10}, {130, y - 15}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Picture(panel, "StarSlot" + n, "icon_star_empty", {100, 100}, at[i]);
        Picture(panel, "Star" + n, "icon_star", {100, 100}, at[i])->gameObject()->SetActive(false);
    }
}

// A goal line: a tick shown when met, a cross when not ("TargetCheck<n>", "TargetUnCheck<n>").
void GoalLine(GameObject* parent, int n, float y, const char* text) {
    const std::string num = std::to_string(n);
    Picture(parent, "TargetCheck" + num, "icon_star", {64, 64}, {-190, y});
    Picture(parent, "TargetUnCheck" + num, "icon_close", {56, 56}, {-190, y});
    Text(parent, "Goal" + num, text, 36, {360, 60}, {40, y}, false)->align = TextAlign::Left;
}

void BuildMenuPlay(GameObject* root) {
    Window w = MakeWindow(root, "MenuPlay", "Image", {600, 720}, "Level", WindowAnimation());
    CounterText(w.panel, "Level", 84, {300, 100}, {0, 190});
    StarRow(w.panel, 60);
    CounterText(w.panel, "TargetDescription1", 36, {520, 70}, {-0.f, -70});
    BuildPreLevelBoostButtons(w.panel, {0, -160});
    PressButton(w.panel, "Play", "button_green", {320, 120}, {0, -280}, "Play",
                On(w.controller, [](AnimationManager& a) { a.Play(); }));
    PressButton(w.panel, "Close", "icon_close", {80, 80}, {250, 310}, "",
                On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    w.root->SetActive(false);
}

void BuildMenuComplete(GameObject* root, LevelManager& lm) {
    Window w =
        MakeWindow(root, "MenuComplete", "Image", {600, 760}, "Level complete!", WindowAnimation());
    StarRow(w.panel, 170);
    Text(w.panel, "Score", "0", 64, {400, 90}, {0, 30});
    Picture(w.panel, "CoinIcon", "icon_coin", {64, 64}, {-70, -80});
    lm.cointext = Text(w.panel, "Coins", "0", 48, {140, 70}, {40, -80});
    lm.cointext->align = TextAlign::Left;
    Button* next = PressButton(w.panel, "Next", "button_green", {320, 120}, {0, -240}, "Next",
                               On(w.controller, [](AnimationManager& a) { a.Next(); }));
    lm.NextButton = next->gameObject();
    PressButton(w.panel, "Close", "icon_close", {80, 80}, {250, 330}, "",
                On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    w.root->SetActive(false);
}

void BuildMenuFailed(GameObject* root) {
    Window w =
        MakeWindow(root, "MenuFailed", "Image", {600, 640}, "Level failed", WindowAnimation());
    GoalLine(w.panel, 1, 90, "The level's goal");
    GoalLine(w.panel, 2, -10, "The first star");
    PressButton(w.panel, "Close", "button_orange", {320, 120}, {0, -200}, "Map",
                On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    w.root->SetActive(false);
}

void BuildPreFailed(GameObject* root) {
    Window w =
        MakeWindow(root, "PreFailed", "Banner", {600, 520}, "Keep playing?", CountdownAnimation());
    GameObject* targets = Node(w.panel, "Targets", {0, 0});
    GoalLine(targets, 1, 70, "The level's goal");
    GoalLine(targets, 2, -30, "The first star");
    Text(w.panel, "Offer", "More moves or seconds to finish", 30, {520, 50}, {0, -130}, false);

    Button* buy = PressButton(w.root, "Buy", "button_green", {360, 120}, {0, -340}, "", nullptr);
    Text(buy->gameObject(), "Label", "Continue", 40, {200, 80}, {-50, 4});
    Picture(buy->gameObject(), "CoinIcon", "icon_coin", {48, 48}, {85, 0});
    Text(buy->gameObject(), "Price", "0", 40, {80, 70}, {135, 4});
    buy->onClick = [am = Ref<AnimationManager>(w.controller),
                    b = Ref<GameObject>(buy->gameObject())] {
        if (am && b) am->BuyFailed(b.Get());
    };
    PressButton(w.root, "GiveUp", "button_red", {300, 100}, {0, -470}, "Give up",
                On(w.controller, [](AnimationManager& a) { a.GiveUp(); }));

    auto* offer = w.root->AddComponent<PreFailed>();
    offer->buyButton = buy->gameObject()->GetComponent<Image>();
    const Sprite green = root->world().sprites.Find("button_green");
    offer->buyButtons = {green, green};
    w.root->SetActive(false);
}

void BuildMenuPause(GameObject* root) {
    Window w = MakeWindow(root, "MenuPause", "Image", {560, 560}, "Paused", WindowAnimation());
    PressButton(w.panel, "Play", "button_green", {320, 110}, {0, 20}, "Resume",
                On(w.controller, [](AnimationManager& a) { a.Play(); }));
    PressButton(w.panel, "Map", "button_orange", {320, 110}, {0, -130}, "Quit level",
                On(w.controller, [](AnimationManager& a) { a.BackToMap(); }));
    w.root->SetActive(false);
}

// The goal pictures of a level: fruit or ingredients with their counts, layers, or the score.
void GoalPanels(GameObject* parent, PrePlay& banner) {
    GameObject* ingr = Node(parent, "Ingr", {0, 0});
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        GameObject* icon = Picture(ingr, "Ingr" + n, "", {96, 96}, {0, 20})->gameObject();
        CounterText(icon, "TargetIngr" + n, 40, {110, 56}, {0, -70});
    }
    GameObject* blocks = Node(parent, "Blocks", {0, 0});
    Picture(blocks, "Icon", "layer_1", {96, 96}, {0, 20});
    CounterText(blocks, "TargetBlocks", 40, {110, 56}, {0, -70});
    GameObject* score = Node(parent, "ScoreTarget", {0, 0});
    Picture(score, "Icon", "icon_star", {90, 90}, {0, 20});
    CounterText(score, "TargetScore", 40, {220, 56}, {0, -70});
    banner.ingrObject = ingr;
    banner.blocksObject = blocks;
    banner.scoreTargetObject = score;
}

}  // namespace

void BuildMenuWindows(GameObject* canvasGlobal, LevelManager& lm) {
    BuildMenuPlay(canvasGlobal);
    BuildPreFailed(canvasGlobal);
    BuildMenuComplete(canvasGlobal, lm);
    BuildMenuFailed(canvasGlobal);
    BuildMenuPause(canvasGlobal);
}

void BuildLevelBanners(GameObject* levelCanvas) {
    GameObject* preplay = Node(levelCanvas, "PrePlay", {0, 40});
    GameObject* panel = Node(preplay, "Image", {0, 0});
    Picture(panel, "Panel", "panel", {620, 560}, {0, 0});
    Text(panel, "Title", "Level", 48, {300, 70}, {-60, 210});
    CounterText(panel, "Level", 60, {140, 80}, {90, 210});
    CounterText(panel, "TargetDescription1", 36, {540, 70}, {0, 110});
    auto* banner = preplay->AddComponent<PrePlay>();
    GoalPanels(Node(panel, "Targets", {0, -60}), *banner);
    auto* animator = preplay->AddComponent<Animator>();
    animator->controller = BannerAnimation(kPrePlaySeconds);
    preplay->AddComponent<AnimationManager>();
    preplay->SetActive(false);

    Label* done = Text(levelCanvas, "CompleteLabel", "Well done!", 96, {680, 140}, {0, 60});
    done->gameObject()->AddComponent<AnimationManager>();
    done->gameObject()->SetActive(false);

    GameObject* complete = Node(levelCanvas, "PreCompleteBanner", {0, 60});
    Picture(complete, "Panel", "panel", {640, 280}, {0, 0});
    Text(complete, "Title", "Level complete!", 72, {580, 120}, {0, 0});
    complete->SetActive(false);

    Label* shuffle = Text(levelCanvas, "NoMoreMatches", "No more matches", 72, {680, 120}, {0, 60});
    auto* shuffleAnim = shuffle->gameObject()->AddComponent<Animator>();
    shuffleAnim->controller = BannerAnimation(1.5f);
    shuffle->gameObject()->AddComponent<AnimationManager>();
    shuffle->gameObject()->SetActive(false);

    Text(levelCanvas, "MenuGameOver", "Game over", 96, {680, 140}, {0, 60})
        ->gameObject()
        ->SetActive(false);
}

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
