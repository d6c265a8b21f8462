// While the app is away (the window lost focus, was minimised or sent to the background) game
// time stands still, so no timer runs and no animation moves on; when it is back, time runs on
// at the pace it had, a relaxed game speed included.
#include <gtest/gtest.h>

#include "platform/Task.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

struct Timer : Component {
    bool rang = false;
    Task Ring(float seconds) {
        co_await WaitForSeconds{seconds};
        rang = true;
    }
};

TEST(AppAway, GameTimeStandsStillAndResumesAtItsPace) {
    HeadlessPlatform hp;
    hp.world.time.timeScale = 0.7f;  // a relaxed game
    auto* timer = hp.world.CreateObject("Timer")->AddComponent<Timer>();
    timer->Ring(0.5f);
    hp.Advance(0.2);
    const double before = hp.world.time.time;

    hp.world.NotifyPause(true);
    hp.world.NotifyPause(true);  // minimised while unfocused: still one absence
    hp.Advance(3);
    EXPECT_DOUBLE_EQ(hp.world.time.time, before) << "no game time passes while away";
    EXPECT_FALSE(timer->rang);

    hp.world.NotifyPause(false);
    EXPECT_FLOAT_EQ(hp.world.time.timeScale, 0.7f) << "the pace from before, not a full stop";
    hp.Advance(0.6);
    EXPECT_TRUE(timer->rang);
    EXPECT_NEAR(hp.world.time.time - before, 0.6 * 0.7, 0.02);
}

TEST(AppAway, ComingBackWithoutHavingLeftChangesNothing) {
    HeadlessPlatform hp;
    hp.world.time.timeScale = 0;  // the game stopped its own time
    hp.world.NotifyPause(false);
    EXPECT_FLOAT_EQ(hp.world.time.timeScale, 0);
    hp.world.NotifyPause(true);
    hp.world.NotifyPause(false);
    EXPECT_FLOAT_EQ(hp.world.time.timeScale, 0) << "what the game stopped stays stopped";
}

}  // namespace

}  // namespace vo::test
