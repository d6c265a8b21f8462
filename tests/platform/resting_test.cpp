// What makes a quiet world cheap must not change what it does: GetComponent's kept answers follow
// components coming and going; kept world transforms follow every change up the tree; a resting
// animator sleeps, wakes on a trigger, and its events keep their order among the others, also
// when its object was away; a task that waits until it is stopped lives exactly as long as its
// owner lets it.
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

// The world transform worked out afresh up the tree, as it was before any answer was kept.
Affine Walked(const GameObject* o) {
    const Transform& t = o->transform;
    const Affine local = Affine::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
    return o->parent() ? Walked(o->parent()) * local : local;
}

void ExpectSameAsWalked(const GameObject* o, const char* when) {
    const Affine got = o->WorldMatrix(), want = Walked(o);
    EXPECT_TRUE(got.a == want.a && got.b == want.b && got.c == want.c && got.d == want.d &&
                got.tx == want.tx && got.ty == want.ty)
        << when << ": (" << got.tx << ", " << got.ty << ") against (" << want.tx << ", " << want.ty
        << ")";
}

TEST(WorldTransform, KeptAnswersFollowEveryChangeUpTheTree) {
    HeadlessPlatform hp;
    World& w = hp.world;
    GameObject* board = w.CreateObject("board");
    GameObject* field = w.CreateObject("field", board);
    GameObject* item = w.CreateObject("item", field);
    GameObject* other = w.CreateObject("other");
    board->transform.localPosition = {1, 2, 0.5f};
    field->transform.localScale = {0.6f, 0.6f, 1};
    item->transform.localPosition = {3, -1, 0.2f};
    ExpectSameAsWalked(item, "first asked");
    const Vec3 before = item->transform.position();
    ExpectSameAsWalked(item, "asked again");
    EXPECT_EQ(item->transform.position().x, before.x);

    item->transform.localPosition.x += 1;  // written in place, as a fall does
    ExpectSameAsWalked(item, "own position moved");
    board->transform.localRotation = 30;  // two levels up
    ExpectSameAsWalked(item, "grandparent turned");
    EXPECT_FLOAT_EQ(item->transform.rotation(), 30);
    field->transform.localScale = {2, 0.5f, 1};
    ExpectSameAsWalked(item, "parent scaled");
    EXPECT_FLOAT_EQ(item->transform.lossyScale().x, 2);
    board->transform.localPosition.z = 1;
    EXPECT_FLOAT_EQ(item->WorldZ(), 1 + 0.2f);

    // Back to what it was: the answer is the walk's again, not an old one kept.
    board->transform.localRotation = 0;
    ExpectSameAsWalked(item, "grandparent turned back");

    item->SetParent(other, true);
    ExpectSameAsWalked(item, "under another parent");
    EXPECT_NEAR(item->transform.position().x, Walked(item).tx, 1e-5f);
    other->transform.localPosition = {-4, 0, 0};
    ExpectSameAsWalked(item, "new parent moved");

    item->transform.SetPosition({5, 6, 0.3f});
    EXPECT_NEAR(item->transform.position().x, 5, 1e-5f);
    EXPECT_NEAR(item->transform.position().y, 6, 1e-5f);
    EXPECT_NEAR(item->transform.position().z, 0.3f, 1e-6f);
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

// An animator whose object is away is out of the frame's walk; back, it is stepped in its place in
// the order of making, before the ones made after it.
TEST(AnimatorSleep, AnAnimatorBackFromAwayKeepsItsPlace) {
    HeadlessPlatform hp;
    g_events.clear();
    std::vector<Animator*> anims;
    for (const char* name : {"a", "b"}) {
        GameObject* obj = hp.world.CreateObject(name);
        obj->AddComponent<EventLog>();
        Animator* anim = obj->AddComponent<Animator>();
        anim->controller = RestAndGo();
        anims.push_back(anim);
    }
    anims[0]->gameObject()->SetActive(false);
    hp.Advance(0.5);
    anims[1]->SetTrigger("go");
    hp.Advance(0.5);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b:Went"}));
    g_events.clear();
    anims[0]->gameObject()->SetActive(true);
    anims[1]->SetTrigger("go");
    anims[0]->SetTrigger("go");
    hp.Advance(0.1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Went", "b:Went"}));
    EXPECT_EQ(anims[0]->currentState(), "go") << "stepped again once back";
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
