// The comfort options' buttons in the settings window: each press switches its option in the
// store and the caption says the new state in words; a window opened later shows what is stored.
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/ProfileKeys.h"
#include "screens/ComfortOptions.h"

namespace vo::test {

namespace {

std::string Caption(World& w, const std::string& row) {
    GameObject* label = w.Find("Panel/" + row + "/Label");
    return label ? label->GetComponent<Label>()->text : "";
}

TEST(ComfortToggle, APressSwitchesTheOptionAndTheCaptionSaysSo) {
    HeadlessPlatform hp;
    World& w = hp.world;
    GameObject* panel = w.CreateObject("Panel");
    panel->AddComponent<Canvas>();
    EXPECT_GT(screens::AddComfortOptions(panel, {0, 200}), 3 * 48.f);
    hp.Step();
    EXPECT_EQ(Caption(w, "ReduceMotion"), "Reduce motion: Off");
    EXPECT_EQ(Caption(w, "GameSpeed"), "Game speed: Normal");
    EXPECT_EQ(Caption(w, "TapToSwap"), "Tap to swap: Off");

    for (const char* row : {"Panel/ReduceMotion", "Panel/GameSpeed", "Panel/TapToSwap"})
        ASSERT_TRUE(hp.TapButton(row)) << row;
    EXPECT_EQ(w.prefs.GetInt(PrefKeys::ReduceMotion), 1);
    EXPECT_EQ(w.prefs.GetInt(PrefKeys::GameSpeed), 1);
    EXPECT_EQ(w.prefs.GetInt(PrefKeys::TapToSwap), 1);
    EXPECT_EQ(Caption(w, "ReduceMotion"), "Reduce motion: On");
    EXPECT_EQ(Caption(w, "GameSpeed"), "Game speed: Relaxed");
    EXPECT_EQ(Caption(w, "TapToSwap"), "Tap to swap: On");
    EXPECT_FLOAT_EQ(w.time.timeScale, 0.7f) << "a relaxed game at once";

    ASSERT_TRUE(hp.TapButton("Panel/GameSpeed"));
    EXPECT_EQ(Caption(w, "GameSpeed"), "Game speed: Normal");
    EXPECT_FLOAT_EQ(w.time.timeScale, 1);

    // Changed elsewhere while the window was closed: it shows the stored state when it opens.
    panel->SetActive(false);
    w.prefs.SetInt(PrefKeys::TapToSwap, 0);
    panel->SetActive(true);
    EXPECT_EQ(Caption(w, "TapToSwap"), "Tap to swap: Off");
}

}  // namespace

}  // namespace vo::test
