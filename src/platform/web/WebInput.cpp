/*
 * Browser callbacks are turned into queued InputEvents. Attach registers the handlers with the
 * WebInput as their user data; OnTouch and OnMouse filter events through the shared touching,
 * finger and mouseDown fields, then call Press, Move or Lift, which convert the point and queue
 * it. Keys skip that path and go straight to the queue. Attach must run before any of the others,
 * since they use the input pointer it sets.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <optional>

namespace vo {

namespace {

// CSS pixels, the unit of the events' targetX and targetY, and not the size of the drawing buffer.
// It is read afresh for each event, so a resized canvas needs no notice here.
Vec2 CanvasCss(const char* canvas) {
    double w = 0, h = 0;
    emscripten_get_element_css_size(canvas, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& in = *static_cast<WebInput*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event; without this test a resting
        // finger would be handled as if it had moved or lifted.
        if (!t.isChanged) continue;
        const Vec2 p{static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (in.touching || in.mouseDown) continue;  // a second finger is not a second pointer
            in.touching = true;
            in.finger = t.identifier;
            in.Press(p);
        } else if (in.touching && t.identifier == in.finger) {
            // Touchend and touchcancel both take the else branch, so a touch the system takes away
            // still ends the press. If finger 5 is the pointer and finger 7 lands, lifting 5 does
            // not promote 7: its start has passed, and its moves fail the identifier test.
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                in.Move(p);
            } else {
                in.touching = false;
                in.Lift(p);
            }
        }
    }
    return EM_TRUE;  // the page neither scrolls nor zooms, and no mouse events are made up
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& in = *static_cast<WebInput*>(data);
    // A move carries no meaningful button, so it is exempt from the left-button test. Other
    // buttons return EM_FALSE, which leaves them to the browser.
    if (in.touching || (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)) return EM_FALSE;
    const Vec2 p{static_cast<float>(e->targetX), static_cast<float>(e->targetY)};
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (in.mouseDown) break;
            in.mouseDown = true;
            in.Press(p);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            in.Move(p);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            // The mouse also leaves the canvas with no button held; that must not queue a
            // PointerUp without a PointerDown.
            if (!in.mouseDown) break;
            in.mouseDown = false;
            in.Lift(p);
            break;
        default:
            break;
    }
    return EM_TRUE;
}

// Codes name the physical key, whatever the keyboard layout. "KeyC" gives Key::A + 2 and "Digit7"
// gives Key::Num0 + 7, so Key must keep its letters and its digits consecutive and in order.
std::optional<Key> KeyFor(const char* code) {
    const std::string_view c = code;
    if (c.size() == 4 && c.substr(0, 3) == "Key" && c[3] >= 'A' && c[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (c[3] - 'A'));
    if (c.size() == 6 && c.substr(0, 5) == "Digit" && c[5] >= '0' && c[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (c[5] - '0'));
    if (c == "Escape") return Key::Back;
    if (c == "Space") return Key::Space;
    if (c == "Enter" || c == "NumpadEnter") return Key::Return;
    if (c == "ArrowLeft") return Key::Left;
    if (c == "ArrowRight") return Key::Right;
    if (c == "ArrowUp") return Key::Up;
    if (c == "ArrowDown") return Key::Down;
    if (c == "ControlLeft") return Key::LeftControl;
    return std::nullopt;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto& in = *static_cast<WebInput*>(data);
    const auto key = KeyFor(e->code);
    // Repeats of a mapped key are swallowed, so holding it queues one KeyDown; unmapped keys stay
    // with the browser.
    if (!key || e->repeat) return key ? EM_TRUE : EM_FALSE;
    // The browser's own keys (reload, the address bar) stay the browser's.
    if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    in.input->Queue(
        {type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, {}, *key});
    return EM_TRUE;
}

}  // namespace

void WebInput::Attach(const char* canvasSelector, InputState& state) {
    // Only the pointers are kept: the selector text, the InputState and this object must outlive
    // the handlers. Both are set before registering because the handlers read them.
    canvas = canvasSelector;
    input = &state;
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_FALSE, OnMouse);
    // A drag that leaves the canvas ends there, as if the button had been let go.
    emscripten_set_mouseleave_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
}

void WebInput::Press(Vec2 css) {
    last_ = LetterboxToLogical(css, CanvasCss(canvas), {720, 1280});
    input->Queue({InputEvent::PointerDown, last_});
}

void WebInput::Move(Vec2 css) {
    last_ = LetterboxToLogical(css, CanvasCss(canvas), {720, 1280});
    input->Queue({InputEvent::PointerMove, last_});
}

void WebInput::Lift(Vec2 css) {
    last_ = LetterboxToLogical(css, CanvasCss(canvas), {720, 1280});
    input->Queue({InputEvent::PointerUp, last_});
}

// No event brings a position here, so the release happens at the last point seen. With the flags
// cleared, the real touchend or mouseup that may follow is ignored and no second PointerUp is
// queued.
void WebInput::Release() {
    if (!touching && !mouseDown) return;
    touching = mouseDown = false;
    input->Queue({InputEvent::PointerUp, last_});
}

}  // namespace vo
