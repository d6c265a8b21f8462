// Lives that refill by the clock: the catch-up of time spent away (also across a closed game),
// the countdown while the game runs, its text, and clocks or stored dates that cannot be trusted.
#include <gtest/gtest.h>

#include "profile_fixture.h"

namespace vo::test {

namespace {

std::string LabelText(LIFESAddCounter* c) {
    return c->gameObject()->GetComponent<Label>()->text;
}

}  // namespace

TEST(LifeCounterTest, TimeAwayIsCaughtUpOnTheFirstFrame) {
    // Cap 5 and 960 s a life throughout.
    struct Row {
        const char* name;
        int lives;
        float timer;
        std::string exit;  // as stored; "@N" stands for N seconds before the device's clock
        int livesAfter;
        float timerAfter;
        const char* label;
    };
    const Row rows[] = {
        {"all missing lives regenerated", 3, 500, "@2000", 5, 0, "   Full"},
        {"a life, the rest of the time carried", 3, 500, "@1200", 4, 260, "04:20"},
        {"countdown not running yet: starts a full period", 4, 0, "@100", 4, 960, "16:00"},
        {"part of a period", 4, 500, "@100", 4, 400, "06:40"},
        // A player's returns: every whole period is a life, the rest carries over.
        {"2 lives, 11:57 to go, 30 min away", 2, 717, "@1800", 4, 837, "13:57"},
        {"3 lives, 15:38 to go, 20 min away", 3, 938, "@1200", 4, 698, "11:38"},
        {"2 lives, just short of the whole wait", 2, 960, "@2800", 4, 80, "01:20"},
        {"2 lives, a second short of three periods", 2, 960, "@2879", 5, 0, "   Full"},
        {"2 lives, a second past three periods", 2, 960, "@2881", 5, 0, "   Full"},
        {"the last missing life", 4, 30, "@31", 5, 0, "   Full"},
        // Stored dates that cannot be trusted credit nothing and break nothing.
        {"no exit recorded", 4, 500, "", 4, 500, "08:20"},
        {"not a date", 4, 500, "last tuesday", 4, 500, "08:20"},
        {"impossible date", 4, 500, "2026-02-30T10:00:00Z", 4, 500, "08:20"},
        {"another text form", 4, 500, "6/1/2026 11:00:00 AM", 4, 500, "08:20"},
        {"control bytes", 4, 500, "\x1b[2J\r2026", 4, 500, "08:20"},
        {"the smallest date", 4, 500, "0001-01-01T00:00:00Z", 4, 500, "08:20"},
        {"the smallest date, older form", 4, 500, "0001-01-01 00:00:00", 4, 500, "08:20"},
        // A clock set back puts the exit in the future: the wait grows by the difference, up to
        // the time of a whole refill (5 x 960 s).
        {"exit an hour in the future", 4, 500, "@-3600", 4, 4100, "68:20"},
        {"exit a day in the future", 4, 500, "@-86400", 4, 4800, "80:00"},
        // A clock set far forward fills the lives to the cap and no further.
        {"ten years away", 1, 500, "@315360000", 5, 0, "   Full"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Device d;
        const std::string exit =
            r.exit.rfind('@', 0) == 0 ? d.Ago(std::stod(r.exit.substr(1))) : r.exit;
        d.store->stored = Played(
            {{"Lifes", r.lives}, {"Coins", 5}, {"RestLifeTimer", r.timer}, {"DateOfExit", exit}});
        d.Boot();
        d.StartProfile();
        LIFESAddCounter* counter = d.AddCounter();
        d.hp->Step();
        EXPECT_EQ(InitScript::lifes(), r.livesAfter);
        EXPECT_EQ(d.StoredInt("Lifes"), r.livesAfter) << "regenerated lives are saved";
        EXPECT_NEAR(InitScript::RestLifeTimer, r.timerAfter, 1e-3);
        EXPECT_EQ(LabelText(counter), r.label);
        EXPECT_TRUE(DateTime::Parse(InitScript::DateOfExit)) << "a usable exit time from here on";
        for (const std::string& line : d.hp->world.log.Lines())
            EXPECT_EQ(line.find('\x1b'), std::string::npos) << "a stored text quoted raw: " << line;
    }
}

TEST(LifeCounterTest, TimeAwayIsCreditedOnceEvenWhenTheGameIsKilledAfterIt) {
    Device d;
    d.store->stored =
        Played({{"Lifes", 2}, {"Coins", 5}, {"RestLifeTimer", 717.f}, {"DateOfExit", d.Ago(1800)}});
    d.Boot();
    d.StartProfile();
    d.AddCounter();
    d.hp->Step();
    ASSERT_EQ(InitScript::lifes(), 4);
    // Killed here: what is on disk is what the catch-up saved, and the next start reads it.
    const PrefMap atKill = d.store->stored;
    d.hp.reset();
    d.store->stored = atKill;
    d.hp = std::make_unique<HeadlessPlatform>(1, d.store);
    d.StartProfile();
    LIFESAddCounter* counter = d.AddCounter();
    d.hp->Step();
    EXPECT_EQ(InitScript::lifes(), 4) << "the same 30 minutes credited twice";
    EXPECT_EQ(LabelText(counter), "13:57");
}

TEST(LifeCounterTest, LivesRegenerateAcrossAClosedGame) {
    Device d;
    d.StartProfile();
    InitScript::Instance->SpendLife(2);
    LIFESAddCounter* counter = d.AddCounter();
    d.hp->Advance(10);
    EXPECT_EQ(LabelText(counter), "15:50");
    const DateTime quitAt = d.Now();
    d.Quit();
    EXPECT_EQ(d.StoredString("DateOfExit"), quitAt.ToString());
    EXPECT_EQ(d.StoredInt("Lifes"), 3);

    d.Boot();
    d.hp->clock = quitAt.AddSeconds(300);  // the game stayed closed for five minutes
    d.StartProfile();
    counter = d.AddCounter();
    d.hp->Step();
    EXPECT_EQ(InitScript::lifes(), 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 650, 0.1);
    EXPECT_EQ(LabelText(counter), "10:50");

    const DateTime secondQuit = d.Now();
    d.Quit();
    d.Boot();
    d.hp->clock = secondQuit.AddSeconds(3 * 3600);  // closed again, long enough for every life
    d.StartProfile();
    counter = d.AddCounter();
    d.hp->Step();
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_EQ(d.StoredInt("Lifes"), 5);
    EXPECT_EQ(LabelText(counter), "   Full");
}

TEST(LifeCounterTest, CountdownRunsOnTheClockAndAddsOneLifeAPeriod) {
    Device d(Played({{"Lifes", 3}, {"Coins", 5}}));
    d.StartProfile();
    LIFESAddCounter* counter = d.AddCounter();
    d.hp->Step();
    EXPECT_EQ(LabelText(counter), "16:00");
    d.hp->Advance(61.5);
    EXPECT_EQ(LabelText(counter), "14:58");
    EXPECT_EQ(InitScript::timeForReps, "14:58");

    d.hp->frameStep = 0.1f;  // coarser frames for the long stretches
    d.hp->Advance(960 - 61.5 - 5);
    EXPECT_EQ(InitScript::lifes(), 3);
    d.hp->Advance(10);
    EXPECT_EQ(InitScript::lifes(), 4) << "a life once the countdown is under a second";
    EXPECT_EQ(d.StoredInt("Lifes"), 4);
    EXPECT_GT(InitScript::RestLifeTimer, 950);

    // Game time stopped (a paused level) does not stop the clock the lives follow.
    d.hp->world.time.timeScale = 0;
    d.hp->Advance(960);
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_EQ(LabelText(counter), "   Full");
    EXPECT_EQ(InitScript::timeForReps.size(), 5u) << "the last countdown shown stays";

    d.hp->Advance(2000);
    EXPECT_EQ(InitScript::lifes(), 5);
    EXPECT_GE(InitScript::RestLifeTimer, 0);
    EXPECT_LE(InitScript::RestLifeTimer, 960);
}

TEST(LifeCounterTest, PausedTimeIsCaughtUpOnResume) {
    Device d(Played({{"Lifes", 4}, {"Coins", 5}}));
    d.StartProfile();
    LIFESAddCounter* counter = d.AddCounter();
    d.hp->Advance(60);  // 900 s to go
    d.hp->world.NotifyPause(true);
    d.hp->clockOffset += 500;  // the app sat in the background
    d.hp->world.NotifyPause(false);
    d.hp->Step();
    EXPECT_NEAR(InitScript::RestLifeTimer, 400, 0.1);
    EXPECT_EQ(LabelText(counter), "06:40");

    // Set back ten minutes while in the background: the exit time now lies ahead, and the wait
    // grows by the ten minutes; no life comes of it.
    d.hp->world.NotifyPause(true);
    d.hp->clockOffset -= 600;
    d.hp->world.NotifyPause(false);
    d.hp->Step();
    EXPECT_NEAR(InitScript::RestLifeTimer, 1000, 1.0) << "exit times are whole seconds";
    EXPECT_EQ(InitScript::lifes(), 4);
}

TEST(LifeCounterTest, AHiddenCounterCreditsTheTimeAwayOnce) {
    Device d(Played({{"Lifes", 4}, {"Coins", 5}}));
    d.StartProfile();
    LIFESAddCounter* counter = d.AddCounter();
    d.hp->Advance(200);  // counted on screen: 760 s to go
    counter->gameObject()->SetActive(false);
    d.hp->Advance(100);
    counter->gameObject()->SetActive(true);
    d.hp->Step();
    EXPECT_NEAR(InitScript::RestLifeTimer, 660, 0.1)
        << "the 200 s on screen are not credited again";
}

TEST(LifeCounterTest, TwoLabelsShowingTheCountdownCountItOnce) {
    Device d(Played({{"Lifes", 4}, {"Coins", 5}}));
    d.StartProfile();
    LIFESAddCounter* map = d.AddCounter();
    d.hp->Advance(100);  // 860 s to go
    LIFESAddCounter* shop = d.AddCounter();
    d.hp->Advance(100);
    EXPECT_NEAR(InitScript::RestLifeTimer, 760, 0.1);
    EXPECT_EQ(LabelText(shop), LabelText(map));
    map->gameObject()->SetActive(false);  // the shop label carries on alone
    d.hp->Advance(60);
    EXPECT_NEAR(InitScript::RestLifeTimer, 700, 0.1);
}

TEST(LifeCounterTest, CountdownText) {
    struct Row {
        float seconds;
        bool hours;
        const char* text;
    };
    const Row rows[] = {
        {61.5f, false, "01:01"},  {3725, true, "01:02:05"}, {6000, false, "100:00"},
        {59.99f, false, "00:59"}, {0, false, "00:00"},      {-5, false, "00:00"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LIFESAddCounter::FormatCountdown(r.seconds, r.hours), r.text) << r.seconds;
}

TEST(LifeCounterTest, HourPeriodsShowHoursAndACounterWithoutProfileWaits) {
    Device d(Played({{"Lifes", 4}, {"Coins", 5}}));
    LIFESAddCounter* orphan = d.AddCounter();
    d.hp->Step();
    EXPECT_EQ(LabelText(orphan), "") << "nothing to count without a profile";

    GameObject* obj = d.hp->world.CreateObject("InitScript");
    obj->SetActive(false);
    obj->AddComponent<InitScript>()->TotalTimeForRestLifeHours = 1;
    obj->SetActive(true);
    d.hp->Step();
    EXPECT_FLOAT_EQ(orphan->TotalTimeForRestLife, 3600 + 15 * 60 + 60)
        << "taken once the profile is there";
    EXPECT_EQ(LabelText(orphan), "01:16:00");
}

}  // namespace vo::test
