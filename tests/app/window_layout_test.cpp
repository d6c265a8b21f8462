// Every window `--open` can show, opened through the game binary's own start-up (app::Game) at
// three window sizes and pictured by its renderer: each text fits its box and its panel, no
// button lies outside its panel, every text reads against what it sits on (4.5 : 1, or 3 : 1 for
// large text) and every close button against the panel it sits on (3 : 1, its symbol against its
// own face as well). Text is measured with the renderer's own fonts at the size the window draws
// it, so a text that fits a tall window but not a small one is caught.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/WindowOpener.h"
#include "common/RgbPicture.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextCache.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

struct Size {
    int w, h;
};

// A text shrunk further than this no longer reads as the size it was laid out at.
constexpr float kLeastScale = 0.85f;
constexpr float kSlack = 2;  // canvas pixels: anti-aliased edges touching a border
// Canvas pixels a text keeps from the edge of its panel's box: the panel picture has a soft shadow
// round it (some 18 pixels) and a rim inside that.
constexpr float kPanelMargin = 40;
// Of a button's height, what a text inside it keeps from its left and right ends: the ends are
// rounded, and a text that runs into the curve looks cut.
constexpr float kButtonEnds = 0.3f;

// A saved picture, asked for the luminance of its pixels.
struct Picture {
    Rgb image;
    int w = 0;
    float Luminance(int x, int y) const {
        x = std::clamp(x, 0, image.w - 1);
        y = std::clamp(y, 0, image.h - 1);
        const uint8_t* p = &image.px[(size_t(y) * size_t(image.w) + size_t(x)) * 3];
        return Relative(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    }
    static float Relative(float r, float g, float b) {
        auto lin = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
    }
};

float Ratio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Picture Load(const fs::path& png) {
    Picture out;
    out.image = LoadRgb(png);
    out.w = out.image.w;
    return out;
}

// Where the 720 x 1280 canvas (centred, y up) lands in the window: scaled to fit, centred.
struct Placement {
    float k, ox, oy;
    explicit Placement(Size s)
        : k(std::min(s.w / 720.f, s.h / 1280.f)),
          ox((s.w - 720 * k) / 2),
          oy((s.h - 1280 * k) / 2) {}
    int X(float canvasX) const { return static_cast<int>(std::lround(ox + (canvasX + 360) * k)); }
    int Y(float canvasY) const { return static_cast<int>(std::lround(oy + (640 - canvasY) * k)); }
};

// The median luminance of the window's pixels on the outline of `r` (canvas space) grown by
// `grow` window pixels: what the thing inside `r` sits on.
float Around(const Picture& p, const Placement& at, const Rect& r, int grow) {
    const int x0 = at.X(r.x) - grow, x1 = at.X(r.x + r.w) + grow;
    const int y0 = at.Y(r.y + r.h) - grow, y1 = at.Y(r.y) + grow;
    std::vector<float> l;
    for (int x = x0; x <= x1; ++x) {
        l.push_back(p.Luminance(x, y0));
        l.push_back(p.Luminance(x, y1));
    }
    for (int y = y0; y <= y1; ++y) {
        l.push_back(p.Luminance(x0, y));
        l.push_back(p.Luminance(x1, y));
    }
    std::nth_element(l.begin(), l.begin() + long(l.size() / 2), l.end());
    return l[l.size() / 2];
}

Rect Inset(const Rect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, std::max(0.f, r.w - 2 * dx), std::max(0.f, r.h - 2 * dy)};
}

const Button* ButtonAround(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack &&
           in.x + in.w <= out.x + out.w + kSlack && in.y + in.h <= out.y + out.h + kSlack;
}

std::string Named(const GameObject* o) {
    std::string path = o->name;
    for (const GameObject* p = o->parent(); p && p->parent(); p = p->parent())
        path = p->name + "/" + path;
    return path;
}

// The window's panel: its picture named "Panel", or else the largest picture smaller than the
// screen (the screen-sized one is the dimmer behind the window).
const Image* PanelOf(GameObject* window) {
    std::vector<Image*> images;
    window->GetComponentsInChildren(images);
    const Image* best = nullptr;
    for (const Image* i : images) {
        if (!i->gameObject()->activeInHierarchy()) continue;
        if (i->gameObject()->name == "Panel") return i;
        const Rect r = i->CanvasRect();
        if (r.w >= 719 && r.h >= 1279) continue;
        if (!best || r.w * r.h > best->CanvasRect().w * best->CanvasRect().h) best = i;
    }
    return best;
}

class WindowLayout : public ::testing::TestWithParam<Size> {};

TEST_P(WindowLayout, TextsAndButtonsFitTheirPanelsAndRead) {
    const Size size = GetParam();
    const Placement at(size);
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
    const fs::path dir = fs::path(VO_BINARY_DIR) / "window-layout" /
                         (std::to_string(size.w) + "x" + std::to_string(size.h));
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const std::string& name : app::WindowOpener::Windows()) {
        SCOPED_TRACE(name + " at " + std::to_string(size.w) + " x " + std::to_string(size.h));
        const fs::path prefs =
            fs::temp_directory_path() / ("vo-layout-" + std::to_string(getpid()));
        fs::remove_all(prefs, ec);
        fs::create_directories(prefs, ec);
        // The comfort switches in their longest words ("Game speed: Relaxed").
        std::ofstream(prefs / "prefs.json")
            << R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"GameSpeed": 1}})";
        app::CommandLine cl;
        cl.data = fs::path(VO_SOURCE_DIR) / "data";
        cl.prefs = prefs;
        cl.screenshot = (dir / (name + ".png")).string();
        cl.frames = 100000;  // the test steps the frames itself
        cl.windowWidth = size.w;
        cl.windowHeight = size.h;
        cl.offline = true;
        cl.open = name;
        if (app::WindowOpener::NeedsLevel(name)) cl.level = 2;
        app::Game game;
        ASSERT_LT(game.Start(cl, VO_BINARY_DIR), 0) << "the game did not start";
        SdlPlatform& platform = game.platform();
        World& world = platform.world;
        platform.DrawFrames(false);
        GameObject* window = nullptr;
        auto opened = [&] {
            GameObject* o = world.Find("WindowOpener");
            auto* opener = o ? o->GetComponent<app::WindowOpener>() : nullptr;
            GameObject* root = world.Find("CanvasGlobal");
            window = root ? root->transform.Find(name) : nullptr;
            return opener && opener->shown() && window && window->activeInHierarchy();
        };
        bool ok = true;
        for (int n = 0; ok && !opened() && n < 3000; ++n)
            ok = platform.StepFrame(1.f / 60.f);
        ASSERT_TRUE(ok && opened()) << "the window did not open";
        for (int n = 0; ok && n < 60; ++n)  // its opening animation is over
            ok = platform.StepFrame(1.f / 60.f);
        std::string problem;
        ASSERT_TRUE(platform.SaveScreenshot(cl.screenshot, problem)) << problem;
        const Picture picture = Load(cl.screenshot);
        ASSERT_EQ(picture.w, size.w);

        const Image* panel = PanelOf(window);
        ASSERT_NE(panel, nullptr) << "no panel";
        const Rect panelRect = panel->CanvasRect();
        TextCache& text = platform.renderer()->text();
        std::vector<Label*> labels;
        window->GetComponentsInChildren(labels);
        for (const Label* l : labels) {
            if (!l->gameObject()->activeInHierarchy() || l->text.empty() || l->color.a < 0.5f)
                continue;
            const std::string what = Named(l->gameObject()) + " \"" + l->text + "\"";
            const int pixels = std::max(1, static_cast<int>(std::lround(l->fontSize * at.k)));
            const TextCache::Text* t =
                text.Get(l->text, pixels, l->color, l->bold, l->outlineColor, l->align);
            ASSERT_NE(t, nullptr) << what;
            const Rect box = l->CanvasRect();
            const float s = l->size.x > 0 ? box.w / l->size.x : 1;
            float w = t->width / at.k, h = t->height / at.k;
            const float fit = std::min({1.f, l->size.x / w, l->size.y / h});
            EXPECT_GE(fit, kLeastScale) << what << " is too long for its box";
            w *= fit * s;
            h *= fit * s;
            float x = box.x + (box.w - w) / 2;
            if (l->align == TextAlign::Left) x = box.x;
            if (l->align == TextAlign::Right) x = box.x + box.w - w;
            // The picture of a text has a little air around the letters themselves.
            const Rect drawn{x + 0.04f * h, box.y + (box.h - h) / 2 + 0.12f * h, w - 0.08f * h,
                             h * 0.76f};
            const Rect inner = Inset(panelRect, kPanelMargin, kPanelMargin);
            EXPECT_TRUE(Inside(drawn, inner))
                << what << " reaches past its panel: text x " << drawn.x << ".."
                << drawn.x + drawn.w << ", y " << drawn.y << ".." << drawn.y + drawn.h
                << "; panel inside its rim x " << inner.x << ".." << inner.x + inner.w << ", y "
                << inner.y << ".." << inner.y + inner.h;
            // A caption of a wide button: the pill's ends are round.
            const Button* b = ButtonAround(l->gameObject());
            if (b && l->gameObject()->parent() == b->gameObject() &&
                b->CanvasRect().w > 1.5f * b->CanvasRect().h) {
                const Rect face = b->CanvasRect();
                const Rect room = Inset(face, kButtonEnds * face.h, 0);
                EXPECT_TRUE(Inside(drawn, room))
                    << what << " runs into the rounded ends of its button: text x " << drawn.x
                    << ".." << drawn.x + drawn.w << ", room x " << room.x << ".."
                    << room.x + room.w;
            }
            const float back = Around(picture, at, drawn, 3);
            const float fill = Picture::Relative(l->color.r, l->color.g, l->color.b);
            float contrast = Ratio(fill, back);
            if (l->outlineColor.a >= 0.5f)
                contrast =
                    std::max(contrast, Ratio(Picture::Relative(l->outlineColor.r, l->outlineColor.g,
                                                               l->outlineColor.b),
                                             back));
            const bool large = l->fontSize >= 40 || (l->bold && l->fontSize >= 32);
            EXPECT_GE(contrast, large ? 3.f : 4.5f) << what << " reads at " << contrast << " : 1";
        }
        std::vector<Button*> buttons;
        window->GetComponentsInChildren(buttons);
        for (const Button* b : buttons) {
            if (!b->gameObject()->activeInHierarchy()) continue;
            const Rect r = b->CanvasRect();
            const std::string what = Named(b->gameObject());
            EXPECT_TRUE(Inside(r, panelRect))
                << what << " lies outside its panel: x " << r.x << ".." << r.x + r.w << ", y "
                << r.y << ".." << r.y + r.h << "; panel x " << panelRect.x << ".."
                << panelRect.x + panelRect.w << ", y " << panelRect.y << ".."
                << panelRect.y + panelRect.h;
            std::vector<Label*> own;
            b->gameObject()->GetComponentsInChildren(own);
            if (b->gameObject()->name != "Close" || !own.empty()) continue;
            // The cross in the middle against the button's face beside it, and the face
            // against the panel around the button.
            const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
            const float symbol = picture.Luminance(at.X(c.x), at.Y(c.y));
            const float face = picture.Luminance(at.X(c.x + r.w * 0.3f), at.Y(c.y));
            const float around = Around(picture, at, r, 3);
            EXPECT_GE(Ratio(symbol, face), 3.f)
                << what << ": its cross on its face reads at " << Ratio(symbol, face) << " : 1";
            EXPECT_GE(Ratio(face, around), 3.f)
                << what << ": the button on its panel reads at " << Ratio(face, around) << " : 1";
        }
        fs::remove_all(prefs, ec);
    }
    IMG_Quit();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayout,
                         ::testing::Values(Size{720, 1280}, Size{360, 640}, Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace

}  // namespace vo::test
