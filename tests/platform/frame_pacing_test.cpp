// When a back end draws: the rules both the desktop and the browser follow. A still screen is
// never drawn, slow drift at most kDriftRate times a second, motion at once, and drift at once
// too while the player acts or a tween runs.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/FramePacing.h"

namespace vo::test {

namespace {

// Output pixels moved, colour steps, output pixels a logical one, and what that is.
class ClassifyChangeTest
    : public testing::TestWithParam<std::tuple<float, int, float, FrameChange>> {};

TEST_P(ClassifyChangeTest, SortsAChangeByWhatAnEyeWouldSee) {
    const auto [moved, tint, scale, expected] = GetParam();
    EXPECT_EQ(ClassifyChange(moved, tint, scale), expected)
        << "moved " << moved << ", tint " << tint << ", at " << scale;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClassifyChangeTest,
    testing::Values(std::make_tuple(0.f, 0, 0.75f, FrameChange::None),
                    std::make_tuple(0.49f, 1, 0.75f, FrameChange::None),  // below a pixel's half
                    std::make_tuple(0.5f, 0, 0.75f, FrameChange::Drift),  // a breathing fruit
                    std::make_tuple(2.99f, 0, 0.75f, FrameChange::Drift),
                    std::make_tuple(0.f, 2, 0.75f, FrameChange::Drift),  // a glow's slow pulse
                    std::make_tuple(0.f, 12, 0.75f, FrameChange::Drift),
                    std::make_tuple(3.f, 0, 0.75f, FrameChange::Visible),  // a falling item
                    std::make_tuple(0.f, 13, 0.75f, FrameChange::Visible),
                    std::make_tuple(0.1f, 200, 0.75f, FrameChange::Visible),
                    // In a window of the logical size, and on a phone of three device pixels a
                    // CSS one (1.6 a logical pixel), drift is under four logical pixels.
                    std::make_tuple(3.9f, 0, 1.f, FrameChange::Drift),
                    std::make_tuple(4.f, 0, 1.f, FrameChange::Visible),
                    std::make_tuple(6.4f, 0, 1.625f, FrameChange::Drift),
                    std::make_tuple(6.5f, 0, 1.625f, FrameChange::Visible)));

// A change as ClassifyChange told it, of a picture in an idle loop, its middle moved so far (output
// pixels, one a logical pixel): what it amounts to.
class ClassifyLoopChangeTest
    : public testing::TestWithParam<std::tuple<FrameChange, IdleLoop, float, FrameChange>> {};

TEST_P(ClassifyLoopChangeTest, AnIdleLoopIsSlowDriftWhileItStaysWhereItIs) {
    const auto [change, loop, shifted, expected] = GetParam();
    EXPECT_EQ(ClassifyLoopChange(change, loop, shifted, 1), expected)
        << "loop " << static_cast<int>(loop) << ", shifted " << shifted;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, ClassifyLoopChangeTest,
    testing::Values(
        std::make_tuple(FrameChange::Visible, IdleLoop::None, 0.f, FrameChange::Visible),
        // A hint's pulse grows a fruit by pixels a frame about its middle: drift.
        std::make_tuple(FrameChange::Visible, IdleLoop::InPlace, 0.f, FrameChange::Drift),
        std::make_tuple(FrameChange::Visible, IdleLoop::InPlace, 3.9f, FrameChange::Drift),
        // A breathing fruit falling is motion.
        std::make_tuple(FrameChange::Visible, IdleLoop::InPlace, 4.f, FrameChange::Visible),
        // The tutorial's hand sweeping across the board is the loop itself.
        std::make_tuple(FrameChange::Visible, IdleLoop::Whole, 40.f, FrameChange::Drift),
        // Less than drift stays what it was.
        std::make_tuple(FrameChange::None, IdleLoop::Whole, 0.f, FrameChange::None),
        std::make_tuple(FrameChange::Drift, IdleLoop::InPlace, 9.f, FrameChange::Drift)));

// A drifting screen looked at on each of a second's 60 frames: how often it is drawn.
int DrawnInASecond(FramePacer& pacer, double start, bool tweening) {
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const double now = start + frame / 60.0;
        if (pacer.ShouldDraw(FrameChange::Drift, now, tweening)) {
            pacer.Drew(now);
            ++drawn;
        }
    }
    return drawn;
}

TEST(FramePacerTest, DriftIsDrawnAtItsRateUnlessThePlayerActsOrATweenRuns) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.ShouldDraw(FrameChange::None, 0, true)) << "nothing changed: nothing drawn";
    EXPECT_TRUE(pacer.ShouldDraw(FrameChange::Visible, 0, false));
    EXPECT_NEAR(DrawnInASecond(pacer, 10, false), FramePacer::kDriftRate, 1);
    EXPECT_EQ(DrawnInASecond(pacer, 20, true), 60);
    pacer.NoteInput(30);
    EXPECT_EQ(DrawnInASecond(pacer, 30, false), 60) << "the second after a press is drawn whole";
    EXPECT_NEAR(DrawnInASecond(pacer, 31, false), FramePacer::kDriftRate, 1)
        << "and then the drift rate is back";
    // Motion is drawn at once whatever was drawn just before.
    pacer.Drew(40);
    EXPECT_TRUE(pacer.ShouldDraw(FrameChange::Visible, 40.001, false));
    EXPECT_FALSE(pacer.ShouldDraw(FrameChange::Drift, 40.001, false));
}

TEST(FramePacerTest, AWorldWithNothingButDriftOnScreenIsCalmUntilInputOrATween) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.Calm(0, false)) << "nothing seen yet";
    pacer.Saw(FrameChange::Drift);
    EXPECT_TRUE(pacer.Calm(1, false));
    EXPECT_FALSE(pacer.Calm(1, true)) << "a tween moves the interface";
    pacer.Saw(FrameChange::None);
    EXPECT_TRUE(pacer.Calm(1, false));
    pacer.NoteInput(2);
    EXPECT_FALSE(pacer.Calm(2.5, false)) << "the second after a press runs at full rate";
    EXPECT_TRUE(pacer.Calm(3, false));
    pacer.Saw(FrameChange::Visible);
    EXPECT_FALSE(pacer.Calm(4, false)) << "motion on screen";
    // Stepped at the calm rate, with waits that end a little early, drift is drawn on every
    // second step: kDriftRate frames a second.
    pacer.Saw(FrameChange::Drift);
    int drawn = 0;
    for (int step = 0; step < FramePacer::kCalmRate; ++step) {
        const double now = 10 + step * (1 / FramePacer::kCalmRate - 0.0005);
        if (pacer.ShouldDraw(FrameChange::Drift, now, false)) {
            pacer.Drew(now);
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, static_cast<int>(FramePacer::kDriftRate));
}

}  // namespace

}  // namespace vo::test
