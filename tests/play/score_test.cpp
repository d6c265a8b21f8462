// Score and stars on the level screen: the stars at the thresholds (met exactly, one short), the
// bar full at the third star, the star markers along it, the score popups, and thresholds of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/LevelWorld.h"
#include "platform/Ui.h"
#include "play/ProgressBarScript.h"

namespace vo::test {

namespace {

// The level's display shown with the given thresholds and a score of 0.
void ShowLevel(LevelWorld& w, int s1, int s2, int s3) {
    w.lm->star1 = s1;
    w.lm->star2 = s2;
    w.lm->star3 = s3;
    w.lm->EnableMap(false);  // the level root, and with it the bar, is shown
    ASSERT_NE(ProgressBarScript::Instance, nullptr);
    ProgressBarScript::Instance->PrepareStars();
}

int MarksShown(const LevelWorld& w) {
    int n = 0;
    for (const Ref<GameObject>* m : {&w.lm->star1Anim, &w.lm->star2Anim, &w.lm->star3Anim})
        n += m->Get() && m->Get()->activeSelf();
    return n;
}

struct StarCase {
    int score;
    int stars;
    float fill;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, FollowTheThresholds) {
    const StarCase c = GetParam();
    LevelWorld w;
    ShowLevel(w, 1000, 2000, 3000);
    // Two popups, so a star earned earlier is kept.
    w.lm->PopupScore(c.score / 2, {}, 0);
    w.lm->PopupScore(c.score - c.score / 2, {}, 0);
    EXPECT_EQ(LevelManager::Score, c.score);
    EXPECT_EQ(w.lm->stars, c.stars);
    EXPECT_EQ(MarksShown(w), c.stars);
    EXPECT_NEAR(ProgressBarScript::Instance->fill(), c.fill, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, Stars,
                         ::testing::Values(StarCase{999, 0, 0.333f}, StarCase{1000, 1, 0.3333f},
                                           StarCase{1999, 1, 0.6663f}, StarCase{2000, 2, 0.6667f},
                                           StarCase{2999, 2, 0.9997f}, StarCase{3000, 3, 1},
                                           StarCase{4500, 3, 1}));

TEST(Stars, AJumpPastEveryThresholdLightsAllThreeWithASoundEach) {
    LevelWorld w;
    ShowLevel(w, 1000, 2000, 3000);
    w.hp.world.audio.played.clear();
    w.lm->PopupScore(5000, {}, 0);
    EXPECT_EQ(w.lm->stars, 3);
    EXPECT_EQ(MarksShown(w), 3);
    EXPECT_EQ(w.Played("getStarIngr"), 3);
    w.lm->PopupScore(10, {}, 0);
    EXPECT_EQ(w.Played("getStarIngr"), 3) << "a star already lit plays nothing";
}

TEST(Stars, MarkersStandAtTheThresholdsShares) {
    LevelWorld w;
    ShowLevel(w, 500, 1500, 3000);
    ProgressBarScript& bar = *ProgressBarScript::Instance;
    const float width = bar.slider->size.x;
    // 500 of 3000 is 16 % (whole percent), 1500 is half way; the third stays at the end.
    EXPECT_FLOAT_EQ(bar.stars[0]->transform.localPosition.x, width * 16 / 100 - width / 2);
    EXPECT_FLOAT_EQ(bar.stars[1]->transform.localPosition.x, 0);
    EXPECT_FLOAT_EQ(bar.stars[2]->transform.localPosition.x, width / 2);
}

TEST(Stars, ThresholdsOfZeroFillTheBarWithoutDividingByZero) {
    for (const auto& [s1, s3] : {std::pair{0, 0}, std::pair{0, 3000}, std::pair{100, 0}}) {
        LevelWorld w;
        ShowLevel(w, s1, s3, s3);
        w.lm->PopupScore(10, {}, 0);
        const float fill = ProgressBarScript::Instance->fill();
        EXPECT_TRUE(std::isfinite(fill)) << s1 << "/" << s3;
        EXPECT_GE(fill, 0);
        EXPECT_LE(fill, 1);
        if (s3 == 0) {
            EXPECT_EQ(fill, 1) << "nothing left to fill";
        }
    }
}

TEST(Stars, PopupsShowTheScoreInTheColourOfTheirItem) {
    LevelWorld w;
    ShowLevel(w, 1000, 2000, 3000);
    GameObject* popups = w.Top("CanvasScore");
    w.lm->PopupScore(10, {0, 0, 0}, 2);
    w.lm->PopupScore(10, {1, 1, 0}, 1001);  // an ingredient: the popup's own colours
    ASSERT_EQ(popups->children().size(), 2u);
    const Label* fruit = popups->children()[0]->GetComponent<Label>();
    const Label* ingredient = popups->children()[1]->GetComponent<Label>();
    EXPECT_EQ(fruit->text, "10");
    EXPECT_EQ(fruit->color, w.lm->scoresColors[2]);
    EXPECT_EQ(ingredient->color, Color());
    EXPECT_NEAR(popups->children()[0]->transform.localScale.x, 1 / 1.5f, 1e-5f);
    w.hp.Advance(0.4);
    EXPECT_TRUE(popups->children().empty()) << "a popup goes after 0.3 s";
}

}  // namespace

}  // namespace vo::test
