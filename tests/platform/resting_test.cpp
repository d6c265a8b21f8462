// What makes a quiet world cheap must not change what it does: GetComponent's kept answers follow
// components coming and going; a resting animator sleeps, wakes on a trigger, and its events keep
// their order among the others; a task that waits until it is stopped lives exactly as long as
// its owner lets it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Square : Shape {};
struct Other : Component {};

TEST(GetComponentTest, AnswersFollowComponentsComingAndGoing) {
    HeadlessPlatform hp;
    GameObject* obj = hp.world.CreateObject("thing");
    EXPECT_EQ(obj->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Other>(), nullptr);
    auto* round = obj->AddComponent<Round>();
    EXPECT_EQ(obj->GetComponent<Shape>(), round)
        << "a null answer is not kept past a new component";
    EXPECT_EQ(obj->GetComponent<Round>(), round);
    auto* square = obj->AddComponent<Square>();
    EXPECT_EQ(obj->GetComponent<Shape>(), round) << "the first one that is a Shape";
    EXPECT_EQ(obj->GetComponent<Square>(), square);
    EXPECT_EQ(obj->GetComponent<Other>(), nullptr);
    hp.world.Destroy(round);
    hp.Step();
    EXPECT_EQ(obj->GetComponent<Shape>(), square) << "a destroyed component is forgotten";
    EXPECT_EQ(obj->GetComponent<Round>(), nullptr);
    hp.world.Destroy(obj);
    EXPECT_EQ(obj->GetComponent<Square>(), square) << "until the end of the frame it is there";
}

// Records the animation events of its object under the object's name.
std::vector<std::string> g_events;
struct EventLog : Component {
    bool OnMessage(std::string_view name) override {
        g_events.push_back(gameObject()->name + ":" + std::string(name));
        return true;
    }
};

std::shared_ptr<AnimatorController> RestAndGo() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip rest{.length = 1, .loop = true, .restsAfter = 0.1f};
    AnimationClip go{.length = 0.3f, .events = {{0.05f, "Went"}}};
    c->states = {{"rest", rest}, {"go", go}};
    c->transitions = {{.to = "go", .trigger = "go"}, {.from = "go", .to = "rest", .atEnd = true}};
    return c;
}

TEST(AnimatorSleep, ARestingAnimatorSleepsWakesOnATriggerAndKeepsItsPlace) {
    HeadlessPlatform hp;
    g_events.clear();
    std::vector<Animator*> anims;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* obj = hp.world.CreateObject(name);
        obj->AddComponent<EventLog>();
        Animator* anim = obj->AddComponent<Animator>();
        anim->controller = RestAndGo();
        anims.push_back(anim);
    }
    hp.Advance(0.05);
    EXPECT_FALSE(anims[0]->asleep()) << "still settling";
    hp.Advance(0.2);
    for (Animator* a : anims)
        EXPECT_TRUE(a->asleep());
    EXPECT_EQ(hp.world.animators.size(), 3u) << "asleep, it is still an animator of the world";

    // Woken last one first: their events still come in the order the animators were made.
    anims[2]->SetTrigger("go");
    anims[1]->SetTrigger("go");
    EXPECT_EQ(anims[1]->currentState(), "go");
    EXPECT_FALSE(anims[1]->asleep());
    EXPECT_TRUE(anims[0]->asleep());
    hp.Advance(0.1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:Went", "c:Went"}));
    hp.Advance(0.5);
    EXPECT_EQ(anims[2]->currentState(), "rest");
    EXPECT_TRUE(anims[2]->asleep()) << "back at rest, it sleeps again";

    // A sleeper whose object was away wakes with it, and comes to rest again.
    anims[0]->gameObject()->SetActive(false);
    anims[0]->gameObject()->SetActive(true);
    EXPECT_FALSE(anims[0]->asleep());
    hp.Step();
    EXPECT_TRUE(anims[0]->asleep());
}

// One animator's event wakes a sleeper: made after it, the sleeper is stepped in that same frame,
// as it would be had it been stepped all along; made before it, it waits for the next frame.
struct Waker : Component {
    Animator* target = nullptr;
    bool woke = false;
    bool OnMessage(std::string_view name) override {
        if (name != "Went" || !target) return false;
        target->SetTrigger("go");
        woke = true;
        return true;
    }
};

TEST(AnimatorSleep, ASleeperWokenByAnEventIsSteppedWhereItStands) {
    HeadlessPlatform hp;
    auto make = [&](const char* name) {
        Animator* a = hp.world.CreateObject(name)->AddComponent<Animator>();
        a->controller = RestAndGo();
        return a;
    };
    Animator* before = make("before");
    GameObject* mid = hp.world.CreateObject("mid");
    auto* waker = mid->AddComponent<Waker>();
    Animator* midAnim = mid->AddComponent<Animator>();
    midAnim->controller = RestAndGo();
    Animator* after = make("after");
    for (Animator* target : {after, before}) {
        hp.Advance(0.5);
        ASSERT_TRUE(target->asleep());
        waker->target = target;
        waker->woke = false;
        midAnim->SetTrigger("go");
        for (int i = 0; i < 30 && !waker->woke; ++i)
            hp.Step();
        ASSERT_TRUE(waker->woke);
        EXPECT_EQ(target->currentState(), "go");
        if (target == after)
            EXPECT_GT(target->stateTime(), 0) << "stepped in the frame that woke it";
        else
            EXPECT_EQ(target->stateTime(), 0) << "its turn in this frame had passed";
    }
}

struct Waiter : Component {
    bool resumed = false;
    Task Park() {
        co_await WaitUntilStopped{};
        resumed = true;
    }
};

TEST(ParkedTask, WaitingUntilStoppedLastsAsLongAsTheOwnerIsActive) {
    HeadlessPlatform hp;
    GameObject* obj = hp.world.CreateObject("waiter");
    auto* w = obj->AddComponent<Waiter>();
    const Task t = w->Park();
    hp.Advance(5);
    EXPECT_FALSE(t.IsDone());
    EXPECT_FALSE(w->resumed);
    obj->SetActive(false);
    EXPECT_TRUE(t.IsDone()) << "stopped with its owner";
    EXPECT_FALSE(w->resumed);

    obj->SetActive(true);
    const Task again = w->Park();
    hp.world.Destroy(obj);
    hp.Step();
    EXPECT_TRUE(again.IsDone());
}

}  // namespace

}  // namespace vo::test
