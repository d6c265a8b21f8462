// Every text of the level windows, the head-up display and the map's bar, measured with the
// game's own font renderer: it fits its box (at most a little shrunk) and covers no other text
// and no button it does not belong to. The canvas is the same 720 x 1280 in every window shape
// (a landscape window letterboxes it), so one measurement holds for both.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/LevelWorld.h"
#include "platform/Ui.h"
#include "platform/sdl/TextCache.h"
#include "screens/Screens.h"

namespace vo::test {

namespace {

// A text shrunk further than this no longer reads as the size it was laid out at.
constexpr float kLeastScale = 0.85f;

struct Drawn {
    const Label* label;
    Rect rect;  // canvas space
    float scale;
};

class WindowText : public ::testing::Test {
  protected:
    void SetUp() override {
        // A software renderer on a bare surface: fonts need no window.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        cache = std::make_unique<TextCache>(renderer);
        std::string problem;
        ASSERT_TRUE(cache->Open(problem)) << problem;
    }
    void TearDown() override {
        cache.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // Where the renderer puts a label's text, as it draws it in a window `pixelScale` real pixels
    // to the canvas pixel (a 720 x 1280 window: 1; a 1280 x 720 one, letterboxed: 0.5625).
    Drawn Measure(const Label& l, float pixelScale) {
        const int pixels = std::max(1, static_cast<int>(std::lround(l.fontSize * pixelScale)));
        const TextCache::Text* t =
            cache->Get(l.text, pixels, l.color, l.bold, l.outlineColor, l.align);
        const Rect box = l.CanvasRect();
        const float s = l.size.x > 0 ? box.w / l.size.x : 1;
        float w = t ? t->width / pixelScale : 0, h = t ? t->height / pixelScale : 0;
        const float k = w > 0 && h > 0 ? std::min({1.f, l.size.x / w, l.size.y / h}) : 1;
        w *= k * s;
        h *= k * s;
        float x = box.x + (box.w - w) / 2;
        if (l.align == TextAlign::Left) x = box.x;
        if (l.align == TextAlign::Right) x = box.x + box.w - w;
        return {&l, {x, box.y + (box.h - h) / 2, w, h}, k};
    }

    // Checks every shown text under `root`.
    void Check(GameObject* root, const std::string& where) {
        SCOPED_TRACE(where);
        std::vector<Label*> labels;
        std::vector<Button*> buttons;
        root->GetComponentsInChildren(labels);
        root->GetComponentsInChildren(buttons);
        std::vector<Drawn> texts;
        for (Label* l : labels)
            if (l->gameObject()->activeInHierarchy() && !l->text.empty()) {
                // The wider of the two window shapes counts.
                const Drawn portrait = Measure(*l, 1), landscape = Measure(*l, 720.f / 1280.f);
                texts.push_back(portrait.scale <= landscape.scale ? portrait : landscape);
            }
        for (const Drawn& d : texts) {
            const std::string name = d.label->gameObject()->name + " \"" + d.label->text + "\"";
            EXPECT_GE(d.scale, kLeastScale) << name << " is too long for its box";
            EXPECT_GE(d.rect.x, -360.5f) << name;
            EXPECT_LE(d.rect.x + d.rect.w, 360.5f) << name << " leaves the screen";
            for (const Drawn& e : texts)
                if (d.label < e.label && !StockBadge(*d.label, *e.label) && Overlap(d.rect, e.rect))
                    ADD_FAILURE() << name << " covers " << e.label->gameObject()->name << " \""
                                  << e.label->text << "\"";
            for (Button* b : buttons)
                if (b->gameObject()->activeInHierarchy() && !Within(*d.label, *b) &&
                    Overlap(d.rect, b->CanvasRect()))
                    ADD_FAILURE() << name << " covers the button " << b->gameObject()->name;
        }
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        constexpr float kSlack = 1;  // touching is not covering
        return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
               b.y + kSlack < a.y + a.h;
    }
    // A boost button's plus sign is drawn over the stock count it stands in for.
    static bool StockBadge(const Label& a, const Label& b) {
        const auto in = [](const Label& l) {
            const GameObject* p = l.gameObject()->parent();
            return p && p->parent() && p->parent()->name == "Indicator";
        };
        return in(a) && in(b);
    }
    static bool Within(const Label& l, const Button& b) {
        for (const GameObject* p = l.gameObject(); p; p = p->parent())
            if (p == b.gameObject()) return true;
        return false;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> cache;
};

TEST_F(WindowText, FitsItsBoxAndCoversNothingInEveryWindow) {
    LevelWorld w;
    w.AddLevel(
        901, SmallLevel("MODE 1\nCOLLECT COUNT 12/8\nCOLLECT ITEMS 1/2\nSTARS 12500/15000/20000"));
    w.profile->AddCoins(1234);  // counts as wide as they get in play
    ASSERT_TRUE(w.StartLevel(901));
    LevelManager::Score = 12345;
    w.hp.Advance(0.2);
    Check(w.Top("Level"), "the head-up display");

    GameObject* menus = w.Top("CanvasGlobal");
    std::vector<GameObject*> windows(menus->children().begin(), menus->children().end());
    for (GameObject* window : windows) {
        // Shown alone, with its opening over.
        for (GameObject* other : windows)
            other->SetActive(false);
        window->SetActive(true);
        w.hp.Advance(0.5);
        if (window->activeSelf()) Check(window, window->name);
    }
    for (GameObject* other : windows)
        other->SetActive(false);
    for (const char* banner : {"PrePlay", "PreCompleteBanner", "gratzWord2", "NoMoreMatches"}) {
        GameObject* b = w.Window(banner);
        ASSERT_NE(b, nullptr) << banner;
        b->SetActive(true);
        w.hp.Advance(0.3);
        Check(b, banner);
        b->SetActive(false);
    }
}

TEST_F(WindowText, FitsItsBoxOnTheMapsBar) {
    HeadlessPlatform hp(3);
    hp.world.resources.dataDir = VO_SOURCE_DIR "/data";
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
    hp.world.LoadScreenNow("game");
    hp.Advance(0.3);
    InitScript::Instance->AddCoins(99999 - InitScript::Coins);
    hp.Advance(0.1);
    GameObject* bar = hp.world.Find("LevelsMap/MapHud");
    ASSERT_NE(bar, nullptr);
    Check(bar, "the map's bar");
}

}  // namespace

}  // namespace vo::test
