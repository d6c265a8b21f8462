// Random ranges, preferences, date text, curves, tweens and the animator on the virtual clock.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/ZoneScope.h"
#include "platform/Animator.h"
#include "platform/Curve.h"
#include "platform/DateTime.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

// Checks the platform's services one at a time: seeded random draws, stored preferences, date
// text, curves, tweens, the animator, canvas input, links and the log. The random, date and curve
// tests call plain values and functions. Those that need a world build their own HeadlessPlatform,
// whose time moves only when the test steps or advances it, so an effect can be looked at just
// before and just after it is due. Tests share no objects; the preferences test hands one backend
// to two platforms in turn to imitate a restart.
TEST(RandomTest, IntRangeExcludesUpperBoundFloatRangeIncludesBoth) {
    Rng rng(42);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i)
        seen[rng.Range(0, 5)]++;
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.count(5), 0u);
    // 20000 draws over five values give about 4000 each, with a spread of some 57, so 3500 leaves
    // wide room for chance but not for a skewed range.
    for (auto& [v, n] : seen)
        EXPECT_GT(n, 3500) << v;  // roughly uniform
    EXPECT_EQ(rng.Range(3, 3), 3) << "an empty range answers its start";
    // Started the wrong way round, so that the first draw replaces both: min(1, f) and max(0, f)
    // are f for any f in the range.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float f = rng.Range(0.02f, 0.07f);
        ASSERT_GE(f, 0.02f);
        ASSERT_LE(f, 0.07f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    // The tolerance is 1/500 of the range's width, so about 400 of the 200000 draws should land
    // that close to each end.
    EXPECT_NEAR(lo, 0.02f, 1e-4);
    EXPECT_NEAR(hi, 0.07f, 1e-4);
}

TEST(RandomTest, SameSeedSameSequence) {
    Rng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // One difference in a hundred is enough, since two seeds may well agree on a single draw.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// A replay recorded on one machine plays on any other: the draws are pinned bit for bit, float
// draws too (a fused multiply-add on ARM rounds a + (b - a) * u differently from x86).
TEST(RandomTest, DrawsAreTheSameBitsOnEveryMachine) {
    Rng rng(2026);
    uint64_t hash = 14695981039346656037ull;
    // Takes the bytes by shifting, lowest first, so the hash does not depend on the machine's byte
    // order.
    auto mix = [&hash](uint32_t bits) {
        for (int i = 0; i < 4; ++i)
            hash = (hash ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    const std::pair<float, float> ranges[] = {
        {-1.f, 1.f}, {0.02f, 0.07f}, {-2.f, 0.5f}, {0.4f, 0.6f}};
    for (int i = 0; i < 4000; ++i) {
        // Whole and float draws alternate on one generator, so a change in how much state either
        // kind uses up shifts all the draws after it.
        mix(static_cast<uint32_t>(rng.Range(-7, 1000)));
        const auto [a, b] = ranges[i % 4];
        // Hashes the exact bits; a comparison with a tolerance would let a last-bit rounding
        // difference through.
        mix(std::bit_cast<uint32_t>(rng.Range(a, b)));
    }
    // Any change to the arithmetic of Rng changes this number, and with it what a replay recorded
    // earlier plays.
    EXPECT_EQ(hash, 17741997820814823287ull);
}

TEST(PrefsTest, TypedValuesSurviveTheTextForm) {
    PrefMap m{{"Gems", 120}, {"Volume", 0.5f}, {"DateOfExit", std::string("2026-06-01 12:00:00")}};
    std::string problem;
    auto back = DecodePrefs(EncodePrefs(m), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(problem, "") << "what the game writes is exactly a save";
    // Comparing variants compares the type held as well as the value, so Gems has to come back as
    // the int 120 and not as a float.
    EXPECT_EQ(*back, m);
}

TEST(PrefsTest, GarbageIsRefusedWithAReason) {
    // The cases fail at different depths: text that is no JSON or breaks off, JSON that is not an
    // object, and an object with another format mark.
    for (std::string bad :
         {"", "{", "\x01\x02\xff", "[1,2]", R"({"format":"other"})", "{\"format\":"}) {
        std::string problem;
        EXPECT_FALSE(DecodePrefs(bad, problem)) << bad;
        EXPECT_FALSE(problem.empty());
    }
}

TEST(PrefsTest, WrongTypedEntriesAreSkippedNotFatal) {
    std::string problem;
    // Three of the five entries fall out: b is text among the ints, c is beyond the 2147483647 an
    // int can hold, and s is a number among the strings. That leaves a and t.
    auto m = DecodePrefs(
        R"({"format":"velvet-orchard-prefs","int":{"a":1,"b":"x","c":99999999999},"string":{"s":5,"t":"ok"}})",
        problem);
    // Success is told by the optional and not by an empty problem: here there is a map and a
    // complaint as well.
    ASSERT_TRUE(m);
    EXPECT_FALSE(problem.empty()) << "a file with wrong-typed values is not quite a save";
    EXPECT_EQ(m->size(), 2u);
    EXPECT_EQ(std::get<int>(m->at("a")), 1);
    EXPECT_EQ(std::get<std::string>(m->at("t")), "ok");
}

TEST(PrefsTest, StoreSurvivesAPlatformRestartAndReportsFailedSaves) {
    auto backend = std::make_shared<MemoryPrefsBackend>();
    {
        // This platform ends with the block, so the next one can learn the value only from the
        // backend, which the test keeps alive.
        HeadlessPlatform hp(1, backend);
        hp.world.prefs.SetInt("Lifes", 4);
        EXPECT_TRUE(hp.world.prefs.Save());
    }
    HeadlessPlatform again(1, backend);
    EXPECT_EQ(again.world.prefs.GetInt("Lifes"), 4);
    EXPECT_EQ(again.world.prefs.GetString("Lifes", "def"), "def")
        << "a typed read of another type gives the default";
    backend->failWrites = true;
    again.world.prefs.SetInt("Lifes", 3);
    EXPECT_FALSE(again.world.prefs.Save());
    EXPECT_EQ(again.world.prefs.GetInt("Lifes"), 3) << "progress stays in memory";
    EXPECT_TRUE(again.world.log.Contains("could not be saved"));
}

TEST(DateTimeTest, TextFormRoundTripsAndRejectsEverythingElse) {
    DateTime d = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(d.ToString(), "2024-02-29T23:59:58Z");
    EXPECT_EQ(DateTime::Parse(d.ToString()), d);
    // Two seconds reach midnight and the third falls in the next day; 2024 is a leap year, so that
    // day is 1 March.
    EXPECT_EQ(d.AddSeconds(3).ToString(), "2024-03-01T00:00:01Z");
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ToString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::FromUnix(0), DateTime::FromCivil(1970, 1, 1));
    // Two forms are read: a T between date and time with a closing capital Z, or a blank with no
    // zone. Most of these miss by a single detail, such as the T without its Z, a 29 February in a
    // common year, hour 24 or a blank at the end.
    for (const char* bad :
         {"", "garbage", "2023-02-29 10:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
          "2024-01-01T00:00:00", "2024-01-01 00:00:00Z", "2024-01-01T00:00:00z",
          "24-01-01 00:00:00", "2024-01-01 00:00:00 ", "2024-0a-01 00:00:00",
          "12/31/2024 11:59:00 PM", "2024-01-01T00:00:00+01:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTimeTest, TheOlderLocalFormReadsInTheZoneItWasWrittenIn) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build's C library follows no zone set for the process";
#endif
    // Old saves hold local time without a zone: read with the machine's zone rules of that date,
    // summer time included. The zone-written form means the same moment in every zone.
    struct Row {
        const char* zone;
        const char* text;
        DateTime utc;
    };
    // Kiritimati is 14 hours ahead, so its noon is 22:00 UTC the day before. Berlin is one hour
    // ahead in January and two in July, so the same noon gives 11:00 and 10:00. The year-one row
    // expects a default DateTime with no zone shift.
    const Row rows[] = {
        {"UTC", "2026-06-01 12:00:00", DateTime::FromCivil(2026, 6, 1, 12)},
        {"Pacific/Kiritimati", "2026-06-01 12:00:00", DateTime::FromCivil(2026, 5, 31, 22)},
        {"Europe/Berlin", "2026-01-15 12:00:00", DateTime::FromCivil(2026, 1, 15, 11)},
        {"Europe/Berlin", "2026-07-15 12:00:00", DateTime::FromCivil(2026, 7, 15, 10)},
        {"Pacific/Kiritimati", "2026-06-01T12:00:00Z", DateTime::FromCivil(2026, 6, 1, 12)},
        {"Europe/Berlin", "0001-01-01 00:00:00", DateTime{}},
    };
    for (const Row& r : rows) {
        // Has to be in force before Parse runs, since the text without a zone takes its meaning
        // from it.
        ZoneScope zone(r.zone);
        EXPECT_EQ(DateTime::Parse(r.text), r.utc) << r.zone << " " << r.text;
    }
}

TEST(CurveTest, KeysAreHitAndEndsHold) {
    AnimationCurve c{{0, 15}, {0.7f, -0.2f}, {0.8f, 0}};
    EXPECT_FLOAT_EQ(c.Evaluate(0), 15);
    EXPECT_FLOAT_EQ(c.Evaluate(0.7f), -0.2f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.8f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(5), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 15);
    // Halfway between the first two keys a straight line would give 7.4; only the bounds are
    // checked, which leaves the shape of the curve free.
    const float mid = c.Evaluate(0.35f);
    EXPECT_LT(mid, 15);
    EXPECT_GT(mid, -0.2f);
}

TEST(TweenTest, MoveScaleFadeFinishOnTimeAndCallBack) {
    HeadlessPlatform hp;
    auto* obj = hp.world.CreateObject("panel");
    auto* sr = obj->AddComponent<SpriteRenderer>();
    bool done = false;
    auto h = hp.world.tweens.Move(obj, {10, 0, 0}, 0.5f, Ease::Linear);
    hp.world.tweens.OnComplete(h, [&] { done = true; });
    hp.world.tweens.Scale(obj, {2, 2, 1}, 0.5f);
    hp.world.tweens.Fade(obj, 0, 0.5f);
    hp.Advance(0.25);
    // At 20 units a second the tolerance of 0.2 allows for 10 ms of frame rounding.
    EXPECT_NEAR(obj->transform.localPosition.x, 5, 0.2);
    EXPECT_FALSE(done);
    // 0.55 s in total, past the end: the values must stop exactly on their targets and not
    // overshoot.
    hp.Advance(0.3);
    EXPECT_FLOAT_EQ(obj->transform.localPosition.x, 10);
    EXPECT_FLOAT_EQ(obj->transform.localScale.x, 2);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(hp.world.tweens.count(), 0u);
}

TEST(TweenTest, TweenOfADestroyedObjectJustStops) {
    HeadlessPlatform hp;
    auto* obj = hp.world.CreateObject("gone");
    hp.world.tweens.Move(obj, {10, 0, 0}, 1);
    hp.world.Destroy(obj);
    // Well short of the tween's one second, so a count of zero means it was dropped with its
    // object and did not simply finish.
    hp.Advance(0.2);
    EXPECT_EQ(hp.world.tweens.count(), 0u);
}

namespace {
// Sits on the same object as the Animator, whose clip events arrive here by name.
struct EventSink : Component {
    std::vector<std::string> got;
    bool OnMessage(std::string_view n) override {
        got.emplace_back(n);
        return true;
    }
};
}  // namespace

TEST(AnimatorTest, TriggersIntegersClipEndAndEventsAtTheirTimes) {
    HeadlessPlatform hp;
    auto ctrl = std::make_shared<AnimatorController>();
    // The event lies on the very end of the clip, where the atEnd transition is due too; it must
    // still be delivered before the state is left.
    AnimationClip appear{.length = 0.25f, .events = {{0.25f, "SetAppeared"}}};
    AnimationClip idle{.length = 1, .loop = true};
    AnimationClip destroy{.length = 0.5f,
                          .events = {{0.1f, "Early"}, {0.5f, "SetAnimationDestroyingFinished"}}};
    ctrl->states = {{"appear", appear}, {"idle", idle}, {"destroy", destroy}, {"red", idle}};
    // A transition without a from can be taken from any state: below, destroy is entered from idle
    // and red from destroy.
    ctrl->transitions = {{.from = "appear", .to = "idle", .atEnd = true},
                         {.to = "destroy", .trigger = "destroy"},
                         {.to = "red", .intParam = "color", .intValue = 0}};
    auto* obj = hp.world.CreateObject("item");
    auto* sink = obj->AddComponent<EventSink>();
    auto* anim = obj->AddComponent<Animator>();
    anim->controller = ctrl;
    // Keeps color off the 0 that opens the way to red until the last check.
    anim->SetInteger("color", 10);
    hp.Advance(0.2);
    EXPECT_TRUE(sink->got.empty());
    hp.Advance(0.1);
    EXPECT_EQ(sink->got, std::vector<std::string>{"SetAppeared"});
    EXPECT_EQ(anim->currentState(), "idle");
    anim->SetTrigger("destroy");
    // The trigger takes effect inside the call, without a frame.
    EXPECT_EQ(anim->currentState(), "destroy");
    anim->speed = 2;  // per-animator speed halves the clip
    // At double speed 0.1 s plays 0.2 s of the clip, past Early at 0.1 but short of the end. The
    // next 0.2 s bring it to 0.6, past the last event at 0.5.
    hp.Advance(0.1);
    EXPECT_EQ(sink->got.back(), "Early");
    hp.Advance(0.2);
    EXPECT_EQ(sink->got.back(), "SetAnimationDestroyingFinished");
    anim->SetInteger("color", 1);
    // The finished clip has no atEnd transition out of it, so the animator stays here until a
    // condition matches.
    EXPECT_EQ(anim->currentState(), "destroy");
    anim->SetInteger("color", 0);
    EXPECT_EQ(anim->currentState(), "red");
}

TEST(UiTest, ButtonClicksOnReleaseOverItAndTopmostWins) {
    HeadlessPlatform hp;
    auto* root = hp.world.CreateObject("CanvasGlobal");
    root->AddComponent<Canvas>();
    int low = 0, high = 0;
    auto* a = hp.world.CreateObject("Low", root);
    a->AddComponent<Button>()->onClick = [&] { ++low; };
    auto* b = hp.world.CreateObject("High", root);
    auto* bb = b->AddComponent<Button>();
    bb->onClick = [&] { ++high; };
    hp.Step();
    EXPECT_TRUE(hp.TapButton("CanvasGlobal/High"));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0) << "the later sibling is drawn on top and takes the press";
    // An inactive button takes no press, so the tap reaches Low beneath it.
    b->SetActive(false);
    hp.Tap({360, 640});
    EXPECT_EQ(low, 1);
    // Press on the button, release elsewhere: no click.
    hp.PointerDown({360, 640});
    hp.Step();
    // Low took the press, but the release is far outside it, so the count stays at the 1 from the
    // tap before.
    hp.PointerUp({10, 10});
    hp.Step();
    EXPECT_EQ(low, 1);
    EXPECT_FLOAT_EQ(a->transform.localScale.x, 1) << "the pressed look is undone";
}

TEST(UiTest, ScrollViewReportsDragBeginMoveEnd) {
    HeadlessPlatform hp;
    auto* root = hp.world.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    auto* view = hp.world.CreateObject("Scroll", root);
    auto* sv = view->AddComponent<ScrollView>();
    sv->size = {720, 1280};
    auto* content = hp.world.CreateObject("Content", view);
    sv->content = content;
    std::vector<std::string> ev;
    sv->onBeginDrag = [&](Vec2) { ev.push_back("begin"); };
    sv->onDrag = [&](Vec2) { ev.push_back("drag"); };
    sv->onEndDrag = [&](Vec2) { ev.push_back("end"); };
    hp.Step();
    hp.Drag({400, 600}, {200, 600}, 0.1);
    // One begin, at least one move and one end; how many moves there are depends on the frames the
    // drag spans.
    ASSERT_GE(ev.size(), 3u);
    EXPECT_EQ(ev.front(), "begin");
    EXPECT_EQ(ev.back(), "end");
    // The content follows the pointer one to one: from 400 to 200 is 200 to the left.
    EXPECT_NEAR(content->transform.localPosition.x, -200, 1);
    EXPECT_FLOAT_EQ(content->transform.localPosition.y, 0) << "vertical motion is off";
}

TEST(AppTest, OnlyWebLinksAreOpened) {
    HeadlessPlatform hp;
    EXPECT_TRUE(hp.world.app.OpenUrl("https://example.org/game"));
    EXPECT_FALSE(hp.world.app.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(hp.world.app.OpenUrl("https://x.org/$(rm -rf ~)\"; ls"));
    EXPECT_FALSE(hp.world.app.OpenUrl("javascript:alert(1)"));
    // The refused links must not have been handed on either, so the list holds just the first.
    EXPECT_EQ(hp.openedUrls, std::vector<std::string>{"https://example.org/game"});
}

TEST(LogTest, SecretsNeverReachALine) {
    HeadlessPlatform hp;
    hp.world.log.AddSecret("0123456789abcdef0123456789abcdef01234567");
    Debug::Log("signature=0123456789abcdef0123456789abcdef01234567 ok");
    // Looks for the first 16 characters only, so a secret hidden in part fails as well.
    EXPECT_FALSE(hp.world.log.Contains("0123456789abcdef"));
    EXPECT_TRUE(hp.world.log.Contains("signature=[hidden] ok"));
}

}  // namespace vo::test
