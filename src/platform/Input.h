// One pointer (a touch or the left mouse button) and a few keys, the back key among them.
// Back ends queue events; the world applies them at the start of a frame, so "down this frame"
// and "up this frame" hold for exactly one frame. Positions are logical screen pixels with the
// origin at the lower-left corner (720 x 1280 portrait).
#pragma once

#include <bitset>
#include <vector>

#include "platform/Math.h"

namespace vo {

// A point on the surface the game is shown on (a window's or a page's pixels, y down) as the
// logical point it shows (y up), with the logical screen scaled to fit and centred between bars.
// A point on a bar comes out outside the logical screen, so it hits nothing.
Vec2 LetterboxToLogical(Vec2 point, Vec2 surface, Vec2 logical);

enum class Key : int {
    Back = 0,  // Escape on desktop, the back key on a phone
    Space,
    Return,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    LeftControl,
    Count
};

struct InputEvent {
    enum Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } kind;
    Vec2 position;
    Key key = Key::Back;
};

class InputState {
  public:
    void Queue(const InputEvent& e) { queue_.push_back(e); }
    void BeginFrame();  // applies the queued events

    bool pointerDown = false;  // pressed during this frame
    bool pointerHeld = false;  // held now
    bool pointerUp = false;    // released during this frame
    Vec2 pointerPosition{360, 640};
    // Where the last press of this frame came down: a flick can press, move and release before
    // one frame runs, and the press belongs where it began.
    Vec2 pressPosition{360, 640};
    bool KeyDown(Key k) const { return down_[static_cast<int>(k)]; }
    bool KeyUp(Key k) const { return up_[static_cast<int>(k)]; }
    bool KeyHeld(Key k) const { return held_[static_cast<int>(k)]; }
    // Nothing else sees the key go down or up this frame: it has been taken.
    void Swallow(Key k) {
        down_.reset(static_cast<int>(k));
        up_.reset(static_cast<int>(k));
    }

  private:
    std::vector<InputEvent> queue_;
    std::bitset<static_cast<int>(Key::Count)> down_, up_, held_;
};

class Input {
  public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec3 mousePosition();
    static Vec3 pressPosition();
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool GetKey(Key k);
};

// The logical screen the game lays itself out on.
class Screen {
  public:
    static int width();
    static int height();
};

}  // namespace vo
