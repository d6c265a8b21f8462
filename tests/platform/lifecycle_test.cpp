// Lifecycle order, deferred destruction and weak references of the object tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

// Runs a headless world frame by frame and checks the order of component callbacks, the moment
// destroyed objects go, and what lookups by name, weak references and point queries answer.
// Components append strings to g_events, which the tests compare with the exact order they expect.
// Some effects happen inside the call itself and others only in a later frame, so where a test
// puts its hp.Step() is part of what it checks.
std::vector<std::string> g_events;

struct Recorder : Component {
    std::string tag = "r";
    void Awake() override { g_events.push_back(tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
    void Start() override { g_events.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_events.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_events.push_back(tag + ".Update"); }
    void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture, and so a new world, for each test, but the log is a global and
    // would carry entries over from the test before.
    void SetUp() override { g_events.clear(); }
    HeadlessPlatform hp;
};

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto* obj = hp.world.CreateObject("thing");
    obj->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    hp.frameStep = 0.02f;  // exactly one fixed step a frame
    hp.Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start",
                                                  "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_events.clear();
    hp.world.Destroy(obj);
    EXPECT_TRUE(g_events.empty()) << "destruction is deferred to the end of the frame";
    hp.Step();
    // Only the last two entries are pinned, which leaves open whether a doomed object still gets
    // its updates in its last frame.
    EXPECT_EQ(g_events.back(), "r.OnDestroy");
    EXPECT_EQ(g_events[g_events.size() - 2], "r.OnDisable");
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation) {
    auto* obj = hp.world.CreateObject("sleeper");
    // Switched off before the component is added; on an active object AddComponent would call
    // Awake at once.
    obj->SetActive(false);
    obj->AddComponent<Recorder>();
    hp.Step();
    EXPECT_TRUE(g_events.empty());
    obj->SetActive(true);
    // The late Awake and OnEnable come from within SetActive, with no frame in between.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    obj->SetActive(false);
    EXPECT_EQ(g_events.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, RefReadsNullAfterDestructionNotBefore) {
    auto* obj = hp.world.CreateObject("a");
    auto* rec = obj->AddComponent<Recorder>();
    Ref<GameObject> ro = obj;
    Ref<Recorder> rr = rec;
    hp.world.Destroy(obj, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next advance brings the total to 0.6 s, past it. From
    // then on obj and rec dangle and only the Refs may be asked.
    hp.Advance(0.4);
    EXPECT_TRUE(ro);
    EXPECT_TRUE(rr);
    hp.Advance(0.2);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rr);
    EXPECT_EQ(rr.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateWalkIsSafe) {
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (victim) world().Destroy(victim.Get());
            // Each object is asked to go twice in a frame, by itself and by its neighbour, while
            // the walk over the components is still running.
            world().Destroy(gameObject());
        }
    };
    std::vector<Ref<GameObject>> objs;
    for (int i = 0; i < 10; ++i)
        objs.emplace_back(hp.world.CreateObject("o" + std::to_string(i)));
    // The victims form a ring, 0 to 1 and on to 9 back to 0, so requests point both ahead of and
    // behind the walk. That needs all ten objects to exist first.
    for (int i = 0; i < 10; ++i)
        objs[size_t(i)]->AddComponent<Killer>()->victim = objs[size_t((i + 1) % 10)];
    hp.Step();
    hp.Step();
    for (auto& o : objs)
        EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, FindByNameAndPath) {
    auto* canvas = hp.world.CreateObject("CanvasGlobal");
    auto* menu = hp.world.CreateObject("Settings", canvas);
    auto* image = hp.world.CreateObject("Image", menu);
    auto* sound = hp.world.CreateObject("Sound", image);
    auto* off = hp.world.CreateObject("SoundOff", sound);
    EXPECT_EQ(hp.world.Find("CanvasGlobal"), canvas);
    EXPECT_EQ(menu->transform.Find("Image/Sound/SoundOff"), off);
    EXPECT_EQ(hp.world.Find("CanvasGlobal/Settings/Image"), image);
    menu->SetActive(false);
    EXPECT_EQ(hp.world.Find("Settings"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(canvas->transform.Find("Settings/Image/Sound/SoundOff"), off)
        << "child paths include inactive";
    // A path must match to its last part; the Image found on the way is no answer.
    EXPECT_EQ(menu->transform.Find("Image/Nope"), nullptr);
    EXPECT_EQ(hp.world.FindIncludingInactive("SoundOff"), off);
}

TEST_F(LifecycleTest, SurvivorsKeepAcrossScreenChange) {
    hp.world.RegisterScreen("main", [](World& w) { w.CreateObject("MainStuff"); });
    hp.world.RegisterScreen("game", [](World& w) { w.CreateObject("GameStuff"); });
    hp.world.LoadScreenNow("main");
    // Made while "main" is the current screen, so without DontDestroyOnLoad it would share the
    // fate of MainStuff.
    auto* keep = hp.world.CreateObject("InitScript");
    hp.world.DontDestroyOnLoad(keep);
    Ref<GameObject> mainStuff = hp.world.Find("MainStuff");
    hp.world.LoadScreen("game");
    EXPECT_TRUE(mainStuff) << "the switch waits for the end of the frame";
    hp.Step();
    EXPECT_FALSE(mainStuff);
    EXPECT_NE(hp.world.Find("GameStuff"), nullptr);
    EXPECT_EQ(hp.world.Find("InitScript"), keep);
    EXPECT_EQ(hp.world.currentScreen(), "game");
}

TEST_F(LifecycleTest, ColliderShrunkToNothingCoversNoPoint) {
    auto* obj = hp.world.CreateObject("dot");
    auto* col = obj->AddComponent<Collider2D>();
    EXPECT_TRUE(col->OverlapPoint({0.1f, 0.1f}));
    // A zero scale has no inverse, so a world point cannot be mapped back into the collider's own
    // space.
    obj->transform.localScale = {0, 0, 1};
    EXPECT_FALSE(col->OverlapPoint({0.1f, 0.1f}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace vo::test

namespace vo::test {

namespace {

// Rests after every Update until woken; the waker wakes it from its own Update when told to.
struct Rester : Component {
    std::string tag;
    void Update() override {
        g_events.push_back(tag);
        RestUpdate();
    }
};

struct Waker : Component {
    std::string tag;
    Rester* target = nullptr;
    bool wake = false;
    void Update() override {
        g_events.push_back(tag);
        if (wake && target) target->WakeUpdate();
        // One order to wake counts for one Update, so the frames after it show the rester at rest
        // again.
        wake = false;
    }
};

}  // namespace

TEST_F(LifecycleTest, RestingUpdateKeepsItsPlaceWhenWoken) {
    // Made first, so that its removal later shifts the three others in the update list.
    auto* gone = hp.world.CreateObject("gone")->AddComponent<Recorder>();
    auto* early = hp.world.CreateObject("early")->AddComponent<Waker>();
    auto* rester = hp.world.CreateObject("rester")->AddComponent<Rester>();
    auto* late = hp.world.CreateObject("late")->AddComponent<Waker>();
    early->tag = "early";
    rester->tag = "rester";
    late->tag = "late";
    early->target = late->target = rester;
    const auto frame = [&] {
        g_events.clear();
        hp.Step();
        std::vector<std::string> updates;
        // Recorder entries such as "gone.Update" hold a dot and the plain tags do not, which keeps
        // the first object out of the result.
        for (auto& e : g_events)
            if (e.find('.') == std::string::npos) updates.push_back(e);
        return updates;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(frame(), (V{"early", "rester", "late"}));
    EXPECT_EQ(frame(), (V{"early", "late"})) << "a resting component is passed over";
    early->wake = true;
    EXPECT_EQ(frame(), (V{"early", "rester", "late"})) << "woken before its turn: runs this frame";
    late->wake = true;
    EXPECT_EQ(frame(), (V{"early", "late"})) << "woken after its turn: waits for the next frame";
    // The list closes up over a destroyed component; the resting flags move with it.
    hp.world.Destroy(gone->gameObject());
    EXPECT_EQ(frame(), (V{"early", "rester", "late"}));
    // The rester went back to rest in the frame above and moved from third place to second when
    // the list closed up. A flag left in third place would silence late instead.
    EXPECT_EQ(frame(), (V{"early", "late"}));
    rester->WakeUpdate();
    EXPECT_EQ(frame(), (V{"early", "rester", "late"}));
}

}  // namespace vo::test
