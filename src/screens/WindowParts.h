// Pieces shared by the menu windows: the opening animations, a hidden window with its dimmed
// screen, panel, title and controller, button bindings to the controller, a star row and goal
// lines. Positions and sizes are canvas pixels (origin at the parent's centre, y up).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "ui/AnimationManager.h"

namespace vo {

class GameObject;
class Label;
struct AnimatorController;

namespace screens {

// Pops open and calls OnFinished when it has.
std::shared_ptr<const AnimatorController> WindowAnimation();
// Pops in, stays, and calls OnFinished after `seconds`.
std::shared_ptr<const AnimatorController> BannerAnimation(float seconds);
// The continue offer: pops in, stops at its decision point (WaitForGiveUp) until the player buys
// the continue or gives it up, then shrinks away and calls OnFinished.
std::shared_ptr<const AnimatorController> CountdownAnimation();

struct Window {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    AnimationManager* controller = nullptr;
};

// A window (left active; the caller hides it when it is built): a dimmed screen that catches the
// pointer, a panel named `panelName` with its title clear of the close button, the opening
// animation and the controller.
Window MakeWindow(GameObject* parent, const char* name, const char* panelName, Vec2 panelSize,
                  const char* title, std::shared_ptr<const AnimatorController> animation);

// A button handler that calls `f` on the controller while it exists.
template <class F>
std::function<void()> On(AnimationManager* am, F f) {
    return [ref = Ref<AnimationManager>(am), f] {
        if (AnimationManager* a = ref.Get()) f(*a);
    };
}

// The close button of a panel in its top-right corner.
void CloseButton(const Window& w, Vec2 panelSize);
// Three empty star slots with the stars over them ("Star1".."Star3"), hidden.
void StarRow(GameObject* panel, float y);
// A goal line: a tick shown when met, a cross when not ("TargetCheck<n>", "TargetUnCheck<n>").
struct GoalLineRefs {
    Label* text = nullptr;
    Ref<GameObject> met, missed;  // the tick and the cross
};
GoalLineRefs GoalLine(GameObject* parent, int n, float y, const char* text);
// A round switch button "Sound" or "Music" with its "off" marker child (named `offName`).
void AudioSwitch(const Window& w, const char* name, const char* icon, const char* offName, Vec2 pos,
                 void (AnimationManager::*toggle)(GameObject*));

}  // namespace screens
}  // namespace vo
