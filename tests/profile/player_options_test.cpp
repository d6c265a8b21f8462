// The comfort options in the preference store: off and normal until the player chooses, saved at
// once when chosen, a damaged value read as the default, and a relaxed speed that slows game time
// from the profile's start on without ever running faster than normal.
#include <gtest/gtest.h>

#include "profile/PlayerOptions.h"
#include "profile/ProfileKeys.h"
#include "profile_fixture.h"

namespace vo::test {

namespace {

TEST(PlayerOptions, DefaultsUntilChosenThenStoredAndSavedAtOnce) {
    Device d(Played());
    EXPECT_FALSE(PlayerOptions::ReduceMotion());
    EXPECT_EQ(PlayerOptions::Speed(), GameSpeed::Normal);
    EXPECT_FALSE(PlayerOptions::TapToSwap());

    PlayerOptions::SetReduceMotion(true);
    PlayerOptions::SetSpeed(GameSpeed::Relaxed);
    PlayerOptions::SetTapToSwap(true);
    EXPECT_TRUE(PlayerOptions::ReduceMotion());
    EXPECT_EQ(PlayerOptions::Speed(), GameSpeed::Relaxed);
    EXPECT_TRUE(PlayerOptions::TapToSwap());
    EXPECT_EQ(d.StoredInt(PrefKeys::ReduceMotion), 1) << "durable without waiting for a quit";
    EXPECT_EQ(d.StoredInt(PrefKeys::GameSpeed), 1);
    EXPECT_EQ(d.StoredInt(PrefKeys::TapToSwap), 1);

    PlayerOptions::SetTapToSwap(false);
    EXPECT_EQ(d.StoredInt(PrefKeys::TapToSwap), 0);
}

TEST(PlayerOptions, DamagedValuesReadAsTheDefaults) {
    Device d(Played({{"ReduceMotion", 7}, {"GameSpeed", -3}, {"TapToSwap", std::string("yes")}}));
    EXPECT_FALSE(PlayerOptions::ReduceMotion());
    EXPECT_EQ(PlayerOptions::Speed(), GameSpeed::Normal);
    EXPECT_FALSE(PlayerOptions::TapToSwap());
    d.StartProfile();
    EXPECT_FLOAT_EQ(d.hp->world.time.timeScale, 1);
}

TEST(PlayerOptions, RelaxedSlowsGameTimeFromTheStartAndNeverSpeedsItUp) {
    Device d(Played({{"GameSpeed", 1}}));
    d.StartProfile();
    World& w = d.hp->world;
    EXPECT_FLOAT_EQ(w.time.timeScale, PlayerOptions::kRelaxedPace);
    EXPECT_LT(PlayerOptions::kRelaxedPace, 1.f);

    PlayerOptions::SetSpeed(GameSpeed::Normal);
    EXPECT_FLOAT_EQ(w.time.timeScale, 1) << "normal is the rules' own pace, no faster";

    w.time.timeScale = 0;  // something stopped game time
    PlayerOptions::SetSpeed(GameSpeed::Relaxed);
    EXPECT_FLOAT_EQ(w.time.timeScale, 0) << "choosing a speed does not wake stopped time";
}

}  // namespace

}  // namespace vo::test
