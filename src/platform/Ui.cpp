/*
 * Places widgets in canvas space and turns the world's pointer and back key into clicks, drags and
 * back handling. Canvases list themselves in the world, and Raycast searches that list for the
 * widget under a point. Process runs once a frame: back key first, then press, drag and release,
 * with the state between frames kept in the world's UiPointerState. That state holds references
 * that read null once their object is gone, so each use asks for the pointer again.
 */
#include "platform/Ui.h"

#include <algorithm>

#include "platform/Ref.h"
#include "platform/World.h"

namespace vo {

void Canvas::Awake() {
    world().canvases.push_back(this);
}

void Canvas::OnDestroy() {
    auto& list = world().canvases;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Transform from an object's local space to the space of the canvas it belongs to.
static Affine CanvasMatrix(const GameObject* obj) {
    Affine local = Affine::TRS(obj->transform.localPosition.xy(), obj->transform.localRotation,
                               obj->transform.localScale.xy());
    // The walk up ends at the nearest canvas, whose own transform is still applied, or at an
    // object with no parent.
    if (obj->GetComponent<Canvas>() || !obj->parent()) return local;
    return CanvasMatrix(obj->parent()) * local;
}

Rect Widget::CanvasRect() const {
    const Affine m = CanvasMatrix(gameObject());
    const Vec2 a = m.Apply({-size.x / 2, -size.y / 2});
    const Vec2 b = m.Apply({size.x / 2, size.y / 2});
    // A negative scale swaps the two corners, so they are put in order again: a 100 by 40 widget
    // at the origin with scale -1 still gives corner (-50, -20) and size 100 by 40.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Vec2 Widget::CanvasCenter() const {
    const Affine m = CanvasMatrix(gameObject());
    return {m.tx, m.ty};
}

void Button::Click() {
    if (interactable && onClick) {
        auto handler = onClick;  // the handler may destroy this button
        handler();
    }
}

// Moves the origin from the screen's corner to its centre without scaling: on a 1080 by 1920
// screen (540, 960) becomes (0, 0).
Vec2 EventSystem::ScreenToCanvas(Vec2 screen) {
    const Vec2 size = World::Current().screenSize;
    return {screen.x - size.x / 2, screen.y - size.y / 2};
}

// Lists a parent before its children and earlier siblings before later ones, which is the drawing
// order. An inactive or dying object hides its whole subtree from the pointer.
static void CollectWidgets(GameObject* obj, std::vector<Widget*>& out) {
    if (!obj->activeInHierarchy() || obj->isDestroying()) return;
    for (auto& c : obj->components())
        if (auto* w = dynamic_cast<Widget*>(c.get());
            w && w->isActiveAndEnabled() && w->raycastTarget)
            out.push_back(w);
    for (auto* ch : obj->children())
        CollectWidgets(ch, out);
}

Widget* EventSystem::Raycast(World& world, Vec2 p) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.canvases)
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<Widget*> widgets;
    for (Canvas* c : canvases) {
        widgets.clear();
        CollectWidgets(c->gameObject(), widgets);
        // Walked backwards, so what is drawn last within the canvas is hit first.
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
            if ((*it)->CanvasRect().Contains(p)) return *it;
    }
    return nullptr;
}

// A disabled or inactive component does not end the search; one further up can still answer.
template <class T>
static T* InSelfOrParents(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        if (auto* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    World& w = World::Current();
    // A press that began on a widget counts as over the interface until it is released, even when
    // the pointer has slid off.
    if (w.ui.overUi) return true;
    return Raycast(w, ScreenToCanvas(w.input.pointerPosition)) != nullptr;
}

// Divides by the press factor instead of restoring a stored scale, so a change made to x or y
// during the press survives. pressedScale must therefore be non-zero and stay the same while the
// button is held.
static void ReleaseVisual(Button* b) {
    if (!b) return;
    b->transform().localScale = {b->transform().localScale.x / b->pressedScale,
                                 b->transform().localScale.y / b->pressedScale,
                                 b->transform().localScale.z};
}

// The back key acts once, on its release: the shown canvases that take it are asked from the top
// down until one does, and nothing below that one sees the press.
static void RouteBackKey(World& world) {
    InputState& in = world.input;
    if (!in.KeyUp(Key::Back)) return;
    // Of two canvases at one order, the one made later is drawn over the other: asked first.
    std::vector<Ref<Canvas>> asked;
    for (auto it = world.canvases.rbegin(); it != world.canvases.rend(); ++it)
        if ((*it)->onBack && (*it)->isActiveAndEnabled()) asked.emplace_back(*it);
    std::stable_sort(asked.begin(), asked.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        return a->sortingOrder > b->sortingOrder;
    });
    for (const Ref<Canvas>& ref : asked) {
        Canvas* c = ref.Get();  // an earlier handler may have removed it
        // Checked again for each canvas, since an earlier handler that declined the press may
        // still have hidden this one or removed its handler.
        if (!c || !c->isActiveAndEnabled() || !c->onBack) continue;
        auto handler = c->onBack;  // the handler may destroy the canvas
        if (handler()) {
            // Swallowed here, before any component's Update runs in this frame.
            in.Swallow(Key::Back);
            return;
        }
    }
}

void EventSystem::Process(World& world) {
    RouteBackKey(world);
    InputState& in = world.input;
    UiPointerState& st = world.ui;
    const Vec2 p = ScreenToCanvas(in.pointerPosition);
    if (in.pointerDown) {
        Widget* hit = Raycast(world, p);
        st.overUi = hit != nullptr;
        st.pressPos = p;
        st.pressed = nullptr;
        st.scroll = nullptr;
        if (hit) {
            // The hit widget is often an image or label inside the button, so the button is looked
            // for upwards from it. A button that is not interactable takes no press, yet its
            // widget still blocks what lies below.
            Button* b = InSelfOrParents<Button>(hit->gameObject());
            if (b && b->interactable) {
                b->pressed_ = true;
                b->transform().localScale = b->transform().localScale * b->pressedScale;
                st.pressed = b;
            }
            st.scroll = InSelfOrParents<ScrollView>(hit->gameObject());
            if (ScrollView* s = st.scroll.Get()) s->last_ = p;
        }
    }
    if (ScrollView* s = st.scroll.Get(); s && (in.pointerHeld || in.pointerUp)) {
        // Movement of up to 12 pixels from the press point is still a tap. last_ stays at the
        // press point until then, so the first drag step covers the whole way: a start at 13
        // pixels moves the content by 13.
        if (!s->dragging_ && Distance(p, st.pressPos) > 12) {
            s->dragging_ = true;
            if (Button* b = st.pressed.Get()) {  // a drag is not a click
                b->pressed_ = false;
                ReleaseVisual(b);
                st.pressed = nullptr;
            }
            if (s->onBeginDrag) s->onBeginDrag(p);
        }
        if (s->dragging_ && p != s->last_) {
            Vec2 d = p - s->last_;
            // Movement along a locked axis is dropped from the content, but the handlers still get
            // the full pointer position.
            if (!s->horizontal) d.x = 0;
            if (!s->vertical) d.y = 0;
            if (s->moveContent)
                if (GameObject* c = s->content.Get()) c->transform.localPosition += Vec3(d);
            s->last_ = p;
            if (s->onDrag) s->onDrag(p);
        }
    }
    if (in.pointerUp) {
        if (ScrollView* s = st.scroll.Get(); s && s->dragging_) {
            s->dragging_ = false;
            if (s->onEndDrag) s->onEndDrag(p);
        }
        // The press is taken out of the shared state before the click handler runs. overUi is
        // cleared only after it, so IsPointerOverUI still answers true inside the handler.
        Ref<Button> pressed = st.pressed;
        st.pressed = nullptr;
        st.scroll = nullptr;
        if (Button* b = pressed.Get()) {
            b->pressed_ = false;
            ReleaseVisual(b);
            Widget* hit = Raycast(world, p);
            // Released anywhere else, the press ends without a click; another widget inside the
            // same button still counts.
            if (hit && InSelfOrParents<Button>(hit->gameObject()) == b) b->Click();
        }
        st.overUi = false;
    }
}

}  // namespace vo
