#include "screens/WindowParts.h"

#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/LevelParts.h"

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

}  // namespace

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

// A window: a dimmed screen that catches the pointer, a panel with its title, its opening
// animation and its controller.
Window MakeWindow(GameObject* parent, const char* name, const char* panelName, Vec2 panelSize,
                  const char* title, std::shared_ptr<const AnimatorController> animation) {
    Window w;
    w.root = Node(parent, name, {0, 0});
    Flat(w.root, "Dim", kDim, kScreen, {0, 0});
    w.panel = Node(w.root, panelName, {0, 30});
    Picture(w.panel, "Panel", "panel", panelSize, {0, 0});
    // Clear of the close button on the panel's corner.
    Text(w.panel, "Title", title, 52, {panelSize.x - 140, 80}, {0, panelSize.y / 2 - 70});
    auto* animator = w.root->AddComponent<Animator>();
    animator->controller = std::move(animation);
    animator->useUnscaledTime = true;  // the pause window opens while game time stands still
    w.controller = w.root->AddComponent<AnimationManager>();
    return w;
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
GoalLineRefs GoalLine(GameObject* parent, int n, float y, const char* text) {
    const std::string num = std::to_string(n);
    GoalLineRefs refs;
    refs.met = Picture(parent, "TargetCheck" + num, "icon_star", {64, 64}, {-190, y})->gameObject();
    // A red cross reads on the light panel where the white one would not.
    Image* cross = Picture(parent, "TargetUnCheck" + num, "icon_close", {56, 56}, {-190, y});
    cross->color = Color::Rgb(0xd83030);
    refs.missed = cross->gameObject();
    // Two lines: the goal, and what the level reached of it.
    refs.text = Text(parent, "Goal" + num, text, 30, {420, 84}, {70, y}, false);
    refs.text->align = TextAlign::Left;
    return refs;
}

void CloseButton(const Window& w, Vec2 panelSize) {
    // On the corner, half outside the panel, where it stays clear of the title.
    PressButton(w.panel, "Close", "icon_close", {80, 80},
                {panelSize.x / 2 - 24, panelSize.y / 2 - 24}, "",
                On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
}

void AudioSwitch(const Window& w, const char* name, const char* icon, const char* offName, Vec2 pos,
                 void (AnimationManager::*toggle)(GameObject*)) {
    Button* b = PressButton(w.panel, name, "button_round", {110, 110}, pos, "", nullptr);
    GameObject* obj = b->gameObject();
    Picture(obj, "Icon", icon, {72, 72}, {0, 2});
    GameObject* off = Picture(obj, offName, "icon_off", {80, 80}, {0, 2})->gameObject();
    off->SetActive(false);
    b->onClick = [am = Ref<AnimationManager>(w.controller), o = Ref<GameObject>(off), toggle] {
        if (AnimationManager* a = am.Get(); a && o) (a->*toggle)(o.Get());
    };
}

}  // namespace vo::screens
