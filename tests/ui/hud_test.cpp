// The head-up display of a level on the real level screen: what its labels and goal panels show
// for each kind of goal, and the warnings of a running-out limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LevelWorld.h"
#include "platform/Ui.h"

namespace vo::test {

namespace {

constexpr int kLevel = 901;

std::string TextOf(const LevelWorld& w, const std::string& path) {
    GameObject* obj = w.Window(path);
    const Label* label = obj ? obj->GetComponent<Label>() : nullptr;
    return label ? label->text : "(no label " + path + ")";
}

bool IsShown(const LevelWorld& w, const std::string& path) {
    GameObject* obj = w.Window(path);
    return obj && obj->activeInHierarchy();
}

struct Goal {
    const char* name;
    const char* lines;                // header lines of the level
    bool layers;                      // the board's last row is cover layers
    const char* described;            // the start window's and the banner's goal text
    std::vector<std::string> panels;  // goal panels shown on the banner, with their counts
};

class Goals : public ::testing::TestWithParam<Goal> {};

TEST_P(Goals, ShowTheirPanelsAndCounts) {
    const Goal& g = GetParam();
    LevelWorld w;
    std::string text = SmallLevel(g.lines);
    if (g.layers) text.replace(text.rfind("10 10 10"), 8, "20 20 50");
    w.AddLevel(kLevel, text);
    w.ChooseLevel(kLevel);
    EXPECT_EQ(TextOf(w, "MenuPlay/Image/TargetDescription1"), g.described);
    ASSERT_TRUE(w.hp.TapButton("CanvasGlobal/MenuPlay/Image/Play"));
    w.hp.Advance(kWindowOpens);  // the goal banner
    ASSERT_TRUE(w.Shown("PrePlay"));
    EXPECT_EQ(TextOf(w, "PrePlay/Image/TargetDescription1"), g.described);
    std::vector<std::string> panels;
    const std::string targets = "PrePlay/Image/Targets/";
    for (const char* p : {"Ingr/Ingr1/TargetIngr1", "Ingr/Ingr2/TargetIngr2", "Blocks/TargetBlocks",
                          "ScoreTarget/TargetScore"})
        if (IsShown(w, targets + p))
            panels.push_back(p + std::string("=") + TextOf(w, targets + p));
    EXPECT_EQ(panels, g.panels);
    if (IsShown(w, targets + "Ingr/Ingr2") && !IsShown(w, targets + "Ingr/Ingr1")) {
        EXPECT_EQ(w.Window(targets + "Ingr/Ingr2")->transform.localPosition.x, 0) << "centred";
    }

    // The head-up display counts the same goal while playing.
    ASSERT_TRUE(w.RunUntilState(GameState::Playing, 10));
    w.hp.Step();
    EXPECT_EQ(TextOf(w, "Limit"), "10");
    EXPECT_EQ(TextOf(w, "Score"), "0");
    const std::string hud = "Goals/";
    for (const std::string& p : g.panels) {
        const std::string path = p.substr(0, p.find('='));
        EXPECT_TRUE(IsShown(w, hud + path)) << path;
        EXPECT_EQ(path + "=" + TextOf(w, hud + path), p);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Goals,
    ::testing::Values(
        Goal{"Score",
             "STARS 2500/3000/4000",
             false,
             "Score 2500 points",
             {"ScoreTarget/TargetScore=2500"}},
        Goal{"Layers", "MODE 3", true, "Clear every cover layer", {"Blocks/TargetBlocks=4"}},
        Goal{"CollectOneSlot",
             "MODE 1\nCOLLECT COUNT 0/4\nCOLLECT ITEMS 2/3",
             false,
             "Collect the fruit",
             {"Ingr/Ingr2/TargetIngr2=4"}},
        Goal{"CollectTwoSlots",
             "MODE 1\nCOLLECT COUNT 6/4\nCOLLECT ITEMS 2/3",
             false,
             "Collect the fruit",
             {"Ingr/Ingr1/TargetIngr1=6", "Ingr/Ingr2/TargetIngr2=4"}},
        Goal{"IngredientsOfOneKindMerge",
             "MODE 2\nCOLLECT COUNT 3/2\nCOLLECT ITEMS 1/1",
             false,
             "Bring the ingredients down",
             {"Ingr/Ingr1/TargetIngr1=5"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LimitLabel : public ::testing::Test {
  protected:
    void Start(const char* limit) {
        w.AddLevel(kLevel, SmallLevel(limit));
        ASSERT_TRUE(w.StartLevel(kLevel));
        label = w.Window("Limit")->GetComponent<Label>();
    }
    void Show(int limit, double seconds = 0.1) {
        w.lm->Limit = limit;
        w.hp.Advance(seconds);
    }
    bool Warning() const {
        return label->color.r > 0.8f && label->color.g < 0.1f && label->outlineColor.g > 0.9f;
    }
    LevelWorld w;
    Label* label = nullptr;
};

TEST_F(LimitLabel, SecondsShowAsMinutesAndTurnRedForTheLast30WithOneWarningSound) {
    Start("LIMIT 1/200");
    // The warning sound waits for the game clock to pass its first 30 seconds.
    Show(150, 30);
    Show(95);
    EXPECT_EQ(label->text, "01:35");
    EXPECT_FLOAT_EQ(label->transform().localScale.x, 0.68f);
    EXPECT_FALSE(Warning());
    EXPECT_EQ(w.Played("timeOut"), 0);
    Show(30);
    EXPECT_EQ(label->text, "00:30");
    EXPECT_TRUE(Warning());
    Show(20, 5);
    EXPECT_EQ(w.Played("timeOut"), 1) << "once on entering the last 30 seconds";
    // Not while the level is not being played: the label keeps its normal colours.
    w.lm->SetGameStatus(GameState::Pause);
    Show(10);
    EXPECT_FALSE(Warning());
}

TEST_F(LimitLabel, TheLastFiveMovesTurnRedWithOneAlertThatBoughtMovesReArm) {
    Start("LIMIT 0/20");
    Show(6);
    EXPECT_EQ(label->text, "6");
    EXPECT_FLOAT_EQ(label->transform().localScale.x, 1);
    EXPECT_FALSE(Warning());
    Show(5);
    EXPECT_TRUE(Warning());
    Show(4);
    Show(3);
    EXPECT_EQ(w.Played("alert"), 1);
    Show(8);  // five moves bought
    EXPECT_FALSE(Warning());
    Show(5);
    EXPECT_TRUE(Warning());
    EXPECT_EQ(w.Played("alert"), 2);
}

}  // namespace

}  // namespace vo::test
