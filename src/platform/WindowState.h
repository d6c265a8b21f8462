// What the rules ask of the menu windows over them: whether a window the player opened is shown,
// and whether one holds the level in play (its clock stands, its hint waits). The menus sit above
// the rules, so they answer through this slot of the world, filled when the menu root wakes
// (ui/WindowStack); a world with no menus (a tool, a bare test world) has no window shown.
#pragma once

#include <functional>

#include "platform/World.h"

namespace vo {

struct WindowState {
    std::function<bool(const World&)> anyShown, playerShown, levelHeld;

    static bool AnyWindowShown(const World& w) { return Ask(w, &WindowState::anyShown); }
    static bool PlayerWindowShown(const World& w) { return Ask(w, &WindowState::playerShown); }
    static bool LevelHeld(const World& w) { return Ask(w, &WindowState::levelHeld); }

  private:
    using Query = std::function<bool(const World&)> WindowState::*;
    static bool Ask(const World& w, Query q) {
        const WindowState* s = w.ctx().find<WindowState>();
        return s && s->*q && (s->*q)(w);
    }
};

}  // namespace vo
