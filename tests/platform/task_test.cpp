// Timed tasks: eager start, each kind of wait at its point of the frame, ownership and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

// Checks timed tasks by letting a component's coroutines and frame callbacks write to one shared
// log or count their steps while a headless world is moved on frame by frame. The fixture makes
// one object with a Runner, steps once so that it has started, and empties the log, which outlives
// the single test. A test then starts a task, steps or advances the world, and compares the log,
// the counter, the task's handle or the scheduler's live count with what that many frames should
// give.
std::vector<std::string> g_log;

struct Runner : Component {
    int steps = 0;
    void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }

    // The counter shows how far the body got: one more as soon as the call returns, two more once
    // the wait is over.
    Task CountSeconds(float s) {
        ++steps;
        co_await WaitForSeconds{s};
        ++steps;
    }
    Task Points() {
        g_log.push_back("start");
        co_await WaitForFixedUpdate{};
        g_log.push_back("after-fixed");
        co_await NextFrame{};
        g_log.push_back("next-frame");
        co_await WaitForEndOfFrame{};
        g_log.push_back("end-of-frame");
    }
    // The co_return makes this a coroutine; without it the body would be a plain function that
    // returns no Task.
    Task NoWait() {
        ++steps;
        co_return;
    }
    Task Inner() {
        co_await WaitForSeconds{0.5f};
        g_log.push_back("inner-done");
    }
    Task Outer() {
        g_log.push_back("outer-start");
        co_await Inner();
        g_log.push_back("outer-done");
    }
    Task KillOwnObject() {
        co_await NextFrame{};
        // The next line still uses the object, so this relies on Destroy leaving it in place while
        // the task runs.
        world().Destroy(gameObject());
        gameObject()->SetActive(false);  // stops this very task while it runs
        g_log.push_back("still-running-until-next-wait");
        co_await NextFrame{};
        g_log.push_back("must-not-run");
    }
    Task Forever() {
        // The loop has no exit, so the task ends only by being stopped from outside.
        for (;;) {
            co_await NextFrame{};
            ++steps;
        }
    }
};

// A part a component owns as a member, whose tasks are its owner's.
struct Part {
    explicit Part(Component& owner) : owner_(owner) {}
    // A part is no Component itself, so this names the one whose deactivation or destruction ends
    // the part's tasks.
    Component* TaskOwner() const { return &owner_; }
    int steps = 0;
    Task Forever() {
        for (;;) {
            co_await NextFrame{};
            ++steps;
        }
    }

  private:
    Component& owner_;
};

struct PartOwner : Component {
    // Passing *this before the owner is fully built works because Part only stores the reference.
    Part part{*this};
};

class TaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        hp.frameStep = 0.02f;
        obj = hp.world.CreateObject("runner");
        runner = obj->AddComponent<Runner>();
        hp.Step();  // Start
        // Drops what the starting frame logged, so a comparison of the whole log sees only the
        // test's own frames.
        g_log.clear();
    }
    HeadlessPlatform hp;
    GameObject* obj = nullptr;
    Runner* runner = nullptr;
};

}  // namespace

TEST_F(TaskTest, RunsToFirstWaitInsideTheCall) {
    Task t = runner->CountSeconds(0.1f);
    EXPECT_EQ(runner->steps, 1);
    EXPECT_FALSE(t.IsDone());
    // 0.08 s falls short of the 0.1 s wait; the 0.04 s added below makes 0.12 s, which is past it.
    hp.Advance(0.08);
    EXPECT_EQ(runner->steps, 1);
    hp.Advance(0.04);
    EXPECT_EQ(runner->steps, 2);
    EXPECT_TRUE(t.IsDone());
}

TEST_F(TaskTest, TaskThatNeverWaitsIsDoneAtOnce) {
    Task t = runner->NoWait();
    EXPECT_EQ(runner->steps, 1);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(hp.world.scheduler.LiveCount(), 0u);
}

TEST_F(TaskTest, EachWaitResumesAtItsPointOfTheFrame) {
    // The returned handle is dropped and the task still runs to its end.
    runner->Points();
    hp.Step();
    hp.Step();
    const std::vector<std::string> expected = {
        "start",
        // frame 1
        "FixedUpdate", "after-fixed", "Update", "LateUpdate",
        // frame 2: NextFrame resumes after Update, end-of-frame after drawing
        "FixedUpdate", "Update", "next-frame", "LateUpdate", "end-of-frame"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(TaskTest, AwaitingAnotherTask) {
    Task outer = runner->Outer();
    hp.Advance(0.3);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "outer-done"), 0);
    EXPECT_FALSE(outer.IsDone());
    hp.Advance(0.4);
    EXPECT_TRUE(outer.IsDone());
    // The search for outer-done starts at inner-done, so it succeeds only if the outer task ended
    // after the inner one.
    auto it = std::find(g_log.begin(), g_log.end(), "inner-done");
    ASSERT_NE(it, g_log.end());
    EXPECT_NE(std::find(it, g_log.end(), "outer-done"), g_log.end());
}

TEST_F(TaskTest, DiesWithOwnerAndStopsOnDeactivation) {
    Task a = runner->Forever();
    hp.Step();
    EXPECT_EQ(runner->steps, 1);
    obj->SetActive(false);
    EXPECT_TRUE(a.IsDone());
    obj->SetActive(true);
    hp.Step();
    EXPECT_EQ(runner->steps, 1) << "deactivation stops tasks for good";

    Task b = runner->Forever();
    hp.world.Destroy(obj);
    // From here on only the handle and the scheduler are read, because runner goes away with its
    // object.
    hp.Step();
    EXPECT_TRUE(b.IsDone());
    EXPECT_EQ(hp.world.scheduler.LiveCount(), 0u);
}

// A part's task stops with its owner, as the owner's own would: it must never resume into the
// part of a freed component.
TEST_F(TaskTest, PartTasksBelongToTheirOwner) {
    GameObject* holder = hp.world.CreateObject("holder");
    auto* owner = holder->AddComponent<PartOwner>();
    Task a = owner->part.Forever();
    hp.Step();
    EXPECT_EQ(owner->part.steps, 1);
    holder->SetActive(false);
    EXPECT_TRUE(a.IsDone());

    holder->SetActive(true);
    Task b = owner->part.Forever();
    hp.world.Destroy(holder);
    hp.Step();
    hp.Step();
    EXPECT_TRUE(b.IsDone());
}

TEST_F(TaskTest, StoppedWhileItsOwnerIsDestroyedFromInside) {
    Task t = runner->KillOwnObject();
    hp.Step();
    hp.Step();
    hp.Step();
    EXPECT_TRUE(t.IsDone());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "still-running-until-next-wait"), g_log.end());
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "must-not-run"), g_log.end());
    EXPECT_EQ(hp.world.scheduler.LiveCount(), 0u);
}

TEST_F(TaskTest, SecondsFollowScaledTime) {
    runner->CountSeconds(0.2f);
    hp.world.time.timeScale = 0;
    hp.Advance(1.0);
    EXPECT_EQ(runner->steps, 1) << "a time scale of 0 pauses game time";
    hp.world.time.timeScale = 1;
    hp.Advance(0.25);
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(TaskTest, StopFromHandle) {
    Task t = runner->Forever();
    hp.Step();
    t.Stop();
    hp.Step();
    EXPECT_EQ(runner->steps, 1);
    EXPECT_TRUE(t.IsDone());
}

}  // namespace vo::test
