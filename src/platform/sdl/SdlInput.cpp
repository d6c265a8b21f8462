/*
 * Translates SDL events into queued pointer and key events, with `Handle` doing the work and
 * `KeyFor` supplying its key lookup. The press flags let whichever device pressed first own the
 * pointer: while one is held, the other's events queue nothing, so both flags are never set
 * together. `last_` follows each queued position so that `Release` can end a press without an
 * event to read one from.
 */
#include "platform/sdl/SdlInput.h"

namespace vo {

std::optional<Key> SdlInput::KeyFor(SDL_Scancode code) {
    // The ranges are mapped by offset, so `Key` must keep A to Z, Num1 to Num9 and F1 to F12
    // consecutive and in SDL's order. For example, SDL_SCANCODE_C is 2 past A and becomes `Key::A`
    // + 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9 then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        default:
            return std::nullopt;
    }
}

bool SdlInput::Handle(const SDL_Event& e, InputState& input, Vec2 window, Vec2 logical) {
    switch (e.type) {
        // With a logical size set, SDL's renderer has already mapped mouse positions through the
        // letterbox; only the direction of y differs. Mouse events that SDL made up from a touch
        // are skipped: the finger events carry the same press.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            if (fingerDown_) return true;
            // SDL counts y down from the top, so with a logical height of 1280 an event at y 100
            // becomes 1180.
            const Vec2 p{static_cast<float>(e.button.x),
                         logical.y - static_cast<float>(e.button.y)};
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_)
                return true;  // a release we never saw the press of, or the reverse
            mouseDown_ = down;
            last_ = p;
            input.Queue({down ? InputEvent::PointerDown : InputEvent::PointerUp, p});
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
            last_ = {static_cast<float>(e.motion.x), logical.y - static_cast<float>(e.motion.y)};
            input.Queue({InputEvent::PointerMove, last_});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger events that SDL made up from the mouse are dropped here, as the mouse events
            // already carry that press.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || mouseDown_) return false;
            // Finger positions are fractions of the window: 0.5 across a window 720 wide gives
            // 360, before the letterbox is taken out.
            const Vec2 p = LetterboxToLogical({e.tfinger.x * window.x, e.tfinger.y * window.y},
                                              window, logical);
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown_) return true;  // a second finger is not a second pointer
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                input.Queue({InputEvent::PointerDown, p});
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                // Other fingers count as handled but leave `last_` alone, so the pointer can't
                // jump to them.
                return true;
            } else if (e.type == SDL_FINGERMOTION) {
                input.Queue({InputEvent::PointerMove, p});
            } else {
                fingerDown_ = false;
                input.Queue({InputEvent::PointerUp, p});
            }
            last_ = p;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key queues one KeyDown; repeats are swallowed before the lookup, even for
            // unmapped keys.
            if (e.key.repeat) return true;
            const auto key = KeyFor(e.key.keysym.scancode);
            if (!key) return false;
            input.Queue(
                {e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, {}, *key});
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::Release(InputState& input) {
    if (!mouseDown_ && !fingerDown_) return;
    // With the flags cleared, the real release arriving later matches no press and queues no
    // second PointerUp.
    mouseDown_ = fingerDown_ = false;
    input.Queue({InputEvent::PointerUp, last_});
}

}  // namespace vo
