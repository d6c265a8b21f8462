// Interface widgets. A Canvas marks the root of a screen-space layout: everything below it is
// placed in logical pixels with the origin at the centre of the screen and y up, drawn after the
// world in hierarchy order. Buttons receive clicks through the world's pointer, topmost first.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Math.h"

namespace vo {

class Canvas : public Component {
  public:
    int sortingOrder = 0;  // canvases draw in this order, higher on top
    // The back key, handed here when it is released: the shown canvases with a handler are asked
    // from the top down, and the first that answers true has taken the press; nothing after it
    // (no canvas below, no component's Update) sees it. A full-screen ad answers true always;
    // a menu root answers true while one of its windows is shown.
    std::function<bool()> onBack;
    void Awake() override;
    void OnDestroy() override;
};

enum class TextAlign { Left, Center, Right };

// A rectangle of the layout; the base of every widget. size is in canvas pixels.
class Widget : public Component {
  public:
    Vec2 size{100, 100};
    bool raycastTarget = true;  // blocks the pointer for what lies below
    // Canvas-space rectangle (lower-left corner and size), after the object's transform chain.
    Rect CanvasRect() const;
    Vec2 CanvasCenter() const;
};

class Image : public Widget {
  public:
    Sprite sprite;  // none: a flat rectangle of `color`
    Color color;
    float cornerRadius = 0;  // for flat rectangles
    bool preserveAspect = false;
    float fillAmount = 1;  // horizontal fill from the left, 0..1
    // It moves in an idle loop (a glow pulsing on the HUD): drawn as slow drift.
    IdleLoop idleLoop = IdleLoop::None;
};

class Label : public Widget {
  public:
    Label() { raycastTarget = false; }
    std::string text;
    int fontSize = 32;
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool shrinkToFit = true;  // the drawn text is scaled down so it never leaves its box
    Color outlineColor{0, 0, 0, 0};
};

class Button : public Widget {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    float pressedScale = 0.92f;
    bool pressed() const { return pressed_; }
    void Click();  // as if the player had pressed and released it

  private:
    friend class EventSystem;
    bool pressed_ = false;
    float baseScaleX_ = 1, baseScaleY_ = 1;
};

// Scroll view: turns a drag that starts on it into begin, move and end events; the content
// moves by the drag unless the handlers take over.
class ScrollView : public Widget {
  public:
    std::function<void(Vec2 pointer)> onBeginDrag, onDrag, onEndDrag;
    bool horizontal = true, vertical = false;
    bool moveContent = true;
    Ref<GameObject> content;
    bool dragging() const { return dragging_; }

  private:
    friend class EventSystem;
    bool dragging_ = false;
    Vec2 last_;
};

// Pointer state of the interface, one per world.
struct UiPointerState {
    Ref<Button> pressed;
    Ref<ScrollView> scroll;
    Vec2 pressPos;
    bool overUi = false;  // the current press started on a widget
};

// Routes the pointer to interface widgets. Runs at the start of each frame, after input.
class EventSystem {
  public:
    static void Process(World& world);
    // The topmost widget under a canvas-space point that takes the pointer, or null.
    static Widget* Raycast(World& world, Vec2 canvasPoint);
    static bool IsPointerOverUI();
    static Vec2 ScreenToCanvas(Vec2 screen);
};

}  // namespace vo
