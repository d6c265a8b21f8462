// The animator controllers of items, explosions and windows: their states, events and timings,
// and that clips scale and fade relative to what the game set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/Animations.h"
#include "art/Art.h"
#include "platform/Animator.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

// Records the name of each message that reaches the object, in order, so a test can check both
// that an event came and that it came only once.
struct Events : Component {
    std::vector<std::string> got;
    bool OnMessage(std::string_view name) override {
        got.emplace_back(name);
        return true;
    }
};

class AnimationTest : public ::testing::Test {
  protected:
    // Each call builds a new object and points the members at it, so the recorded events start
    // empty again. The scale is set before the controller is attached, because the clips are
    // expected to work relative to it.
    void Make(std::shared_ptr<const AnimatorController> controller, float scale) {
        obj = hp.world.CreateObject("piece");
        obj->transform.localScale = {scale, scale, 1};
        sprite = obj->AddComponent<SpriteRenderer>();
        events = obj->AddComponent<Events>();
        anim = obj->AddComponent<Animator>();
        anim->controller = std::move(controller);
    }
    float ScaleX() const { return obj->transform.localScale.x; }
    float ScaleY() const { return obj->transform.localScale.y; }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events->got.begin(), events->got.end(), e));
    }

    // The objects Make creates live in this world. The pointers below stay null until Make has
    // run, so a test calls it first.
    HeadlessPlatform hp{5};
    GameObject* obj = nullptr;
    SpriteRenderer* sprite = nullptr;
    Events* events = nullptr;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimationTest, ItemPopsInToTheScaleTheGameGaveIt) {
    Make(art::ItemAnimator(), 0.6f);
    hp.Step();
    EXPECT_EQ(anim->currentState(), "appear");
    EXPECT_LT(ScaleX(), 0.3f) << "the pop-in starts small";
    float largest = 0;
    // The time limit ends the loop if the state never changes, so a broken controller fails the
    // next check instead of hanging the test.
    while (anim->currentState() == "appear" && hp.world.time.time < 1) {
        hp.Step();
        largest = std::max(largest, ScaleX());
    }
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(Count("SetAppeared"), 1);
    EXPECT_GT(largest, 0.6f) << "a little overshoot";
    // Together with the line above, the peak has to lie between 0.6 and 0.72.
    EXPECT_LT(largest, 0.6f * 1.2f);
    hp.Advance(0.2);
    EXPECT_NEAR(ScaleX(), 0.6f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 1, 1e-4f);
}

TEST_F(AnimationTest, ItemTriggersPlayTheirClipAndSettle) {
    struct Case {
        const char* trigger;
        float seconds;  // enough for the clip to end
        const char* endState;
        float endScale, endAlpha;
        const char* event;
    };
    // The end scales are for a start of 0.6: stop and tip return to it, destroy shrinks to
    // nothing, and disAppear ends at 0.6 of it, 0.6 * 0.6 = 0.36. The last two stay in their own
    // state instead of going back to idle.
    const Case cases[] = {
        {"stop", 0.4f, "idle", 0.6f, 1, nullptr},
        {"tip", 0.8f, "idle", 0.6f, 1, nullptr},
        {"destroy", 0.4f, "destroy", 0, 0, "SetAnimationDestroyingFinished"},
        {"disAppear", 0.5f, "disAppear", 0.36f, 0, nullptr},
    };
    for (const Case& c : cases) {
        Make(art::ItemAnimator(), 0.6f);
        hp.Advance(0.5);  // past the pop-in
        anim->SetTrigger(c.trigger);
        // The state changes inside SetTrigger, before any step has run.
        EXPECT_EQ(anim->currentState(), c.trigger);
        bool moved = false;
        // Seconds become steps at 60 a second, so 0.4 gives 24.
        for (int i = 0; i < static_cast<int>(c.seconds * 60); ++i) {
            hp.Step();
            // Once true this stays true, so a clip that has returned to rest by the end still
            // counts as having moved. Either axis is enough, since a clip may squash only one.
            moved =
                moved || std::fabs(ScaleX() - 0.6f) > 0.02f || std::fabs(ScaleY() - 0.6f) > 0.02f;
        }
        EXPECT_TRUE(moved) << c.trigger;
        EXPECT_EQ(anim->currentState(), c.endState) << c.trigger;
        EXPECT_NEAR(ScaleX(), c.endScale, 0.01f) << c.trigger;
        EXPECT_NEAR(sprite->color.a, c.endAlpha, 0.01f) << c.trigger;
        if (c.event) {
            EXPECT_EQ(Count(c.event), 1) << c.trigger;
        }
        // The old piece is removed, with a step in between, before the next case makes its own.
        hp.world.Destroy(obj);
        hp.Step();
    }
}

TEST_F(AnimationTest, ClipsWorkFromAScaleTheGameChangedMeanwhile) {
    Make(art::ItemAnimator(), 0.6f);
    hp.Advance(0.5);
    // The two axes get different values, neither of them 0.6, so the checks below fail if the clip
    // goes back to the scale it saw at creation or uses one axis for both.
    obj->transform.localScale = {0.55f, 0.65f, 1};  // the game's own idle breathing
    anim->SetTrigger("tip");
    hp.Advance(0.8);
    EXPECT_NEAR(ScaleX(), 0.55f, 1e-3f);
    EXPECT_NEAR(ScaleY(), 0.65f, 1e-3f);
}

TEST_F(AnimationTest, APopInIsNeverCutShortByALandingOrAHint) {
    Make(art::ItemAnimator(), 0.6f);
    hp.Step();
    // Both triggers arrive after a single step, while the pop-in is still running. The state must
    // not change, and SetAppeared must still come exactly once.
    anim->SetTrigger("stop");
    anim->SetTrigger("tip");
    EXPECT_EQ(anim->currentState(), "appear");
    hp.Advance(0.4);
    EXPECT_EQ(Count("SetAppeared"), 1);
}

TEST_F(AnimationTest, PackageWobblesWhileFlaggedAndComesBackToRest) {
    Make(art::ItemAnimator(), 0.6f);
    hp.Advance(0.5);
    anim->SetBool("package_idle", true);
    EXPECT_EQ(anim->currentState(), "package_idle");
    float spread = 0;
    for (int i = 0; i < 90; ++i) {
        hp.Step();
        // The wobble is measured as the difference between the axes; scaling both alike would
        // leave it at 0.
        spread = std::max(spread, std::fabs(ScaleX() - ScaleY()));
    }
    EXPECT_GT(spread, 0.02f);
    anim->SetBool("package_idle", false);
    hp.Advance(0.3);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_NEAR(ScaleX(), 0.6f, 1e-3f);
    EXPECT_NEAR(ScaleY(), 0.6f, 1e-3f);
    // A package that lands goes back to wobbling.
    anim->SetBool("package_idle", true);
    // The flag is still set when the landing clip ends, so the piece goes on to package_idle
    // rather than idle.
    anim->SetTrigger("stop");
    hp.Advance(0.4);
    EXPECT_EQ(anim->currentState(), "package_idle");
}

TEST_F(AnimationTest, ExplosionBurstsTintedThenHidesUntilItsColourIsSetAgain) {
    Make(art::ExplosionAnimator(), 0.5f);
    // Setting the colour is what starts a burst; no trigger is needed.
    anim->SetInteger("color", 2);
    hp.Advance(0.5);
    EXPECT_EQ(Count("SetAnimationDestroyingFinished"), 1);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_NEAR(sprite->color.a, 0, 1e-4f) << "hidden between bursts";
    const Color green = art::FruitColor(2);
    EXPECT_LT(sprite->color.r, 0.9f);
    EXPECT_GT(sprite->color.g, sprite->color.r) << "tinted towards " << green.g;

    anim->SetTrigger("stop");
    // Colour 10 starts no burst. The final count of 2 shows it: one event for colour 2 and one for
    // colour 4, where a burst here would have made it 3.
    anim->SetInteger("color", 10);
    hp.Advance(0.5);
    EXPECT_EQ(anim->currentState(), "idle");
    anim->SetInteger("color", 4);
    EXPECT_EQ(anim->currentState(), "explode");
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        hp.Step();
        largest = std::max(largest, ScaleX());
    }
    EXPECT_EQ(Count("SetAnimationDestroyingFinished"), 2);
    EXPECT_GT(largest, 0.5f) << "bursts beyond the scale it was given";
    // The peak has to lie between 0.5 and 0.65.
    EXPECT_LT(largest, 0.5f * 1.3f);
}

TEST_F(AnimationTest, WindowOpensWithAPopAndReportsTheEnd) {
    Make(art::WindowAnimator(), 1);
    // The opening plays without a trigger as soon as the window exists.
    hp.Advance(0.5);
    EXPECT_EQ(Count("OnFinished"), 1);
    EXPECT_EQ(anim->currentState(), "shown");
    EXPECT_NEAR(ScaleX(), 1, 1e-3f);
    anim->SetTrigger("close");
    hp.Advance(0.4);
    EXPECT_NEAR(sprite->color.a, 0, 1e-3f);
    anim->SetTrigger("open");
    hp.Advance(0.5);
    // The count goes from 1 to 2 across a close and an open, so closing sends no OnFinished of its
    // own.
    EXPECT_EQ(Count("OnFinished"), 2);
    EXPECT_NEAR(sprite->color.a, 1, 1e-3f);
}

}  // namespace vo::test
