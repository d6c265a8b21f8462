// Turns the page's touch, mouse and key events into the world's one pointer and keys. The first
// finger on the canvas is the pointer, other fingers are ignored, and every touch is kept from
// the page (no scrolling, no pinch zoom). Positions are logical pixels, origin lower-left.
#pragma once

#include "platform/Input.h"
#include "platform/Math.h"

namespace vo {

class WebInput {
  public:
    // Starts listening on the canvas (and for keys on the window).
    void Attach(const char* canvas, InputState& input);
    // A press cut short (the page was hidden while a finger was down) is released.
    void Release();

    // Used by the event handlers.
    void Press(Vec2 cssPoint);
    void Move(Vec2 cssPoint);
    void Lift(Vec2 cssPoint);
    InputState* input = nullptr;
    const char* canvas = "#canvas";
    bool touching = false, mouseDown = false;
    long finger = -1;

  private:
    Vec2 last_;
};

}  // namespace vo
