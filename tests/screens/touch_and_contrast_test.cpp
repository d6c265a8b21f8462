// Every button of the built screens (windows that are closed included) is a target of at least
// 48 logical pixels each way, and every label reads against what lies behind it with a contrast
// of at least 4.5 to 1: against its outline when it has one, otherwise against the panel or
// picture under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WidgetWalk.h"
#include "art/Art.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"

namespace vo::test {

namespace {

constexpr float kSmallestTarget = 48;
constexpr float kLeastContrast = 4.5f;

// The points of a label's box where its text is: across the middle, to the side it is aligned.
std::vector<Vec2> TextPoints(const Label& label, const Rect& r) {
    float xs[3] = {0.3f, 0.5f, 0.7f};
    if (label.align == TextAlign::Left) xs[0] = 0.1f, xs[1] = 0.3f, xs[2] = 0.5f;
    if (label.align == TextAlign::Right) xs[0] = 0.5f, xs[1] = 0.7f, xs[2] = 0.9f;
    std::vector<Vec2> out;
    for (float fy : {0.35f, 0.5f, 0.65f})
        for (float fx : xs)
            out.push_back({r.x + r.w * fx, r.y + r.h * fy});
    return out;
}

void CheckScreen(World& world, const std::string& screen) {
    WidgetWalk walk(world);
    ASSERT_FALSE(walk.Buttons().empty()) << screen;
    ASSERT_FALSE(walk.Labels().empty()) << screen;
    for (const Button* b : walk.Buttons()) {
        const Drawn& d = walk.Info(b);
        EXPECT_GE(std::min(d.rect.w, d.rect.h), kSmallestTarget)
            << screen << ": the button " << d.path << " is " << d.rect.w << " x " << d.rect.h;
    }
    for (const Label* l : walk.Labels()) {
        if (l->color.a <= 0) continue;
        const Drawn& d = walk.Info(l);
        float worst = 100;
        std::string where;
        if (l->outlineColor.a >= 0.5f) {
            worst = ContrastRatio(l->color, l->outlineColor);
            where = "its outline";
        } else {
            for (Vec2 p : TextPoints(*l, d.rect)) {
                const WidgetWalk::Backdrop back = walk.Behind(p, walk.IndexOf(l));
                for (Color b : {back.dark, back.light})
                    worst = std::min(worst, ContrastRatio(Over(l->color, l->color.a, b), b));
            }
            where = "what lies behind it (give it an outline or a solid panel)";
        }
        EXPECT_GE(worst, kLeastContrast)
            << screen << ": the label " << d.path << " (\"" << l->text << "\") against " << where;
    }
}

class TouchAndContrast : public ::testing::Test {
  protected:
    void SetUp() override {
        hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
        art::RegisterArt(hp.world);
        screens::RegisterScreens(hp.world);
    }
    HeadlessPlatform hp{7};
};

TEST_F(TouchAndContrast, StartScreen) {
    hp.world.LoadScreenNow("main");
    hp.Advance(0.5);
    CheckScreen(hp.world, "main");
}

TEST_F(TouchAndContrast, MapAndItsWindows) {
    hp.world.LoadScreenNow("game");
    hp.Advance(0.5);
    CheckScreen(hp.world, "map");
}

TEST_F(TouchAndContrast, LevelWithItsHeadUpDisplayAndWindows) {
    hp.world.prefs.SetInt(PrefKeys::OpenLevel, 1);
    hp.world.prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    hp.world.LoadScreenNow("game");
    hp.Advance(3);
    CheckScreen(hp.world, "level");
}

}  // namespace

}  // namespace vo::test
