#include "ui/WindowStack.h"

#include "platform/WindowState.h"

#include <string_view>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "ui/AnimationManager.h"

namespace vo {

namespace {

const GameObject* Root(const World& world) {
    return world.Find(WindowStack::kRoot);
}

bool IsWindow(const GameObject* obj) {
    return obj->activeSelf() && obj->GetComponent<AnimationManager>();
}

// Shown by the game as a level starts, ends or moves on, not by a press of the player's.
bool OpenedByTheGame(std::string_view name) {
    for (std::string_view n : {"MenuComplete", "MenuFailed", "PreFailed", "Rate", "FirstMeeting"})
        if (name == n) return true;
    return false;
}

// Of the game's own windows, the ones shown over a level in play that wait for the player's
// answer: the level waits with them.
bool HoldsTheLevel(std::string_view name) {
    return name == "FirstMeeting";
}

}  // namespace

void WindowStack::Awake() {
    // The rules below ask through the world's slot, not through this class.
    WindowState& state = world().ctx().get<WindowState>();
    state.anyShown = &WindowStack::AnyWindowShown;
    state.playerShown = &WindowStack::PlayerWindowShown;
    state.levelHeld = &WindowStack::LevelHeld;
    if (auto* canvas = gameObject()->GetComponent<Canvas>())
        canvas->onBack = [self = Ref<WindowStack>(this)] {
            WindowStack* s = self.Get();
            return s && s->Back();
        };
}

bool WindowStack::Back() {
    GameObject* top = TopWindow(world());
    if (!top) return false;
    if (auto* am = top->GetComponent<AnimationManager>()) am->Back();
    return true;
}

GameObject* WindowStack::TopWindow(const World& world) {
    const GameObject* root = Root(world);
    if (!root) return nullptr;
    GameObject* top = nullptr;
    for (GameObject* w : root->children())
        if (IsWindow(w)) top = w;
    return top;
}

bool WindowStack::AnyWindowShown(const World& world) {
    return TopWindow(world) != nullptr;
}

bool WindowStack::PlayerWindowShown(const World& world) {
    const GameObject* root = Root(world);
    if (!root) return false;
    for (const GameObject* w : root->children())
        if (IsWindow(w) && !OpenedByTheGame(w->name)) return true;
    return false;
}

bool WindowStack::LevelHeld(const World& world) {
    const GameObject* root = Root(world);
    if (!root) return false;
    for (const GameObject* w : root->children())
        if (IsWindow(w) && (!OpenedByTheGame(w->name) || HoldsTheLevel(w->name))) return true;
    return false;
}

}  // namespace vo
