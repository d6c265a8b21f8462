// Turns SDL's mouse, touch and keyboard events into the world's one pointer and keys. The mouse
// and the first finger on the screen are the same pointer; positions are logical pixels with the
// origin at the lower-left corner, as the rest of the engine expects.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "platform/Input.h"
#include "platform/Math.h"

namespace vo {

class SdlInput {
  public:
    // Queues what `e` means for the game; true when it was pointer or key input. `window` is the
    // window size in the units of its events, `logical` the letterboxed logical screen.
    bool Handle(const SDL_Event& e, InputState& input, Vec2 window, Vec2 logical);
    // Forgets a press in progress (the window lost focus while a finger or button was down).
    void Release(InputState& input);

    static std::optional<Key> KeyFor(SDL_Scancode code);

  private:
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};

}  // namespace vo
