// Map progress: the lock rule and the stars read back from the stored counts, completing levels,
// clearing progress, and the layout previews of the stars.
#include <gtest/gtest.h>

#include "map/Level.h"
#include "map/PreferenceMapProgressManager.h"
#include "map_fixture.h"

namespace vo::test {

// Feeds star counts into a preference store, builds the map over them and reads back what the
// markers show and what was saved. Most tests go through a MapDevice: its Reading gives the
// markers as text, StoredInt the raw saved values. The map is driven by static LevelsMap calls, so
// a device has to exist first, and Build has to run before markers are read. The last test needs
// no map and checks a separate Level button on the same kind of store.
struct StarsCase {
    const char* stored;   // per level: stars kept in the save, "." none
    const char* reading;  // per level: "L" locked, else stars shown
};

// GoogleTest finds this by the argument's type and names a failing case by its stored row instead
// of the struct's bytes.
void PrintTo(const StarsCase& c, std::ostream* os) {
    *os << '"' << c.stored << '"';
}

class LockRuleTest : public ::testing::TestWithParam<StarsCase> {};

TEST_P(LockRuleTest, MarkersFollowTheStoredStars) {
    // Each row has six cells for the six levels. A "." stores no key at all, while "0" stores a
    // zero; both keep the next level locked.
    MapDevice d(6, StoredStars(GetParam().stored));
    d.Build();
    EXPECT_EQ(d.Reading(), GetParam().reading);
}

// In "3 . 2 1 . ." level 3 is locked because level 2 has no stars, and its own two stars stay
// hidden. They still count for level 4, which is therefore open and shows its one star.
INSTANTIATE_TEST_SUITE_P(
    StoredCounts, LockRuleTest,
    ::testing::Values(
        // A fresh profile: level 1 open, everything after it locked.
        StarsCase{". . . . . .", "0 L L L L L"},
        // One, two or three stars each open the next level; a gap locks what follows it.
        StarsCase{"1 2 3 . . .", "1 2 3 0 L L"},
        // The rule looks at the level just before: a level after a gap can be open again.
        StarsCase{"3 . 2 1 . .", "3 0 L 1 0 L"}, StarsCase{"0 0 . . . .", "0 L L L L L"},
        // An edited save: counts outside 0 to 3 are read as the nearest of them, so a negative
        // count opens nothing and a huge one shows three stars.
        StarsCase{"9 -2 1 . . .", "3 0 L 0 L L"}, StarsCase{"7 7 7 7 7 7", "3 3 3 3 3 3"}));

TEST(MapProgressTest, LevelOneIsOpenOnAnEmptyStoreAndKeysArePadded) {
    // Build isn't called: the lock rule works from the store alone, before there are any markers.
    MapDevice d(3, {});
    EXPECT_FALSE(LevelsMap::IsLevelLocked(1));
    EXPECT_FALSE(LevelsMap::IsLevelLocked(0));
    EXPECT_FALSE(LevelsMap::IsLevelLocked(-4));
    EXPECT_TRUE(LevelsMap::IsLevelLocked(2));

    PreferenceMapProgressManager prefs;
    // Numbers are padded to at least three digits, so 7 becomes 007, while 1000 keeps all four of
    // its digits.
    for (auto [level, key] : {std::pair{7, "Level.007.StarsCount"},
                              {123, "Level.123.StarsCount"},
                              {1000, "Level.1000.StarsCount"}}) {
        prefs.SaveLevelStarsCount(level, 2);
        EXPECT_EQ(d.StoredInt(key), 2) << "saved at once under " << key;
        EXPECT_EQ(prefs.LoadLevelStarsCount(level), 2);
        prefs.ClearLevelProgress(level);
        // -999 is what StoredInt gives for an absent key: clearing removes the entry rather than
        // writing a zero, and loading then answers 0.
        EXPECT_EQ(d.StoredInt(key), -999);
        EXPECT_EQ(prefs.LoadLevelStarsCount(level), 0);
    }
}

TEST(MapProgressTest, CompletingKeepsTheBestCountAndRefusesWhatCannotBe) {
    // Level 4 needs its star here, or level 5 would be locked and its completion refused.
    MapDevice d(6, StoredStars("1 1 1 1 . ."));
    d.Build();
    LevelsMap::CompleteLevel(5, 3);
    LevelsMap::CompleteLevel(5, 1);
    EXPECT_EQ(d.StoredInt("Level.005.StarsCount"), 3);
    EXPECT_EQ(d.Reading(), "1 1 1 1 3 0") << "the map refreshes after a completion";
    // Without a count the completion is stored as one star. Level 6 is open by now through the
    // stars just won on level 5.
    LevelsMap::CompleteLevel(6);
    EXPECT_EQ(d.StoredInt("Level.006.StarsCount"), 1);

    struct Refusal {
        int level, stars;
        const char* line;
    };
    // From here the static calls act on this second device, so the first one isn't read again.
    MapDevice locked(6, StoredStars("1 . . . . ."));
    locked.Build();
    // Level 2 is open, so its two refusals come from the star count alone; level 4 has a valid
    // count and is refused for its lock.
    for (const Refusal& r : {Refusal{4, 2, "Can't complete locked level 4."},
                             Refusal{2, 0, "Can't complete level 2. Invalid stars count 0."},
                             Refusal{2, 4, "Can't complete level 2. Invalid stars count 4."},
                             Refusal{0, 2, "Can't complete level 0. No such level."}}) {
        LevelsMap::CompleteLevel(r.level, r.stars);
        EXPECT_TRUE(locked.world().log.Contains(r.line)) << r.line;
    }
    EXPECT_EQ(locked.Reading(), "1 0 L L L L") << "a refusal changes nothing";
    EXPECT_EQ(locked.StoredInt("Level.000.StarsCount"), -999);
}

TEST(MapProgressTest, AStoredCountAboveThreeIsRepairedByTheNextCompletion) {
    MapDevice d(3, StoredStars("9"));
    d.Build();
    LevelsMap::CompleteLevel(1, 2);
    // Keeping the larger of 9 and 2 as they stand would leave 9. The expected 3 means the old
    // count is brought into range as well.
    EXPECT_EQ(d.StoredInt("Level.001.StarsCount"), 3);
}

TEST(MapProgressTest, ClearingProgressLocksEveryShownLevelAboveTheFirst) {
    MapDevice d(5, StoredStars("3 2 1 3 3"));
    d.Build();
    LevelsMap::ClearAllProgress();
    EXPECT_EQ(d.Reading(), "0 L L L L");
    EXPECT_EQ(d.StoredInt("Level.004.StarsCount"), -999);
}

TEST(MapProgressTest, StarPreviewsAndStyles) {
    MapDevice d(5, StoredStars(". . . . ."));
    d.Build();
    // Nothing is stored, so these stars are a preview and not progress. The pattern runs 0, 1, 2,
    // 3 and starts again at the fifth marker.
    LevelsMap::SetStarsEnabled(true);
    std::string shown;
    for (MapLevel* m : LevelsMap::GetMapLevels()) {
        int n = 0;
        for (auto* s : {&m->Star1, &m->Star2, &m->Star3})
            n += (*s)->activeSelf();
        shown += std::to_string(n);
        EXPECT_TRUE(m->StarsHoster->activeSelf());
    }
    EXPECT_EQ(shown, "01230");

    MapLevel* m = d.Marker(1);
    // The separate stars add up, but the solid pictures take turns: there is one for each count
    // from 0 to 3, and the one for the old count has to go off when the count changes.
    m->UpdateStars(0);
    EXPECT_TRUE(m->SolidStars0->activeSelf());
    for (auto* s : {&m->SolidStars1, &m->SolidStars2, &m->SolidStars3})
        EXPECT_FALSE((*s)->activeSelf());
    m->UpdateStars(3);
    EXPECT_TRUE(m->Star1->activeSelf() && m->Star2->activeSelf() && m->Star3->activeSelf());
    EXPECT_TRUE(m->SolidStars3->activeSelf());
    EXPECT_FALSE(m->SolidStars0->activeSelf());

    // The type decides which of the two hosts is shown; switching the stars off then hides the
    // host of the type in use.
    LevelsMap::SetStarsType(StarsType::Solid);
    EXPECT_FALSE(m->StarsHoster->activeSelf());
    EXPECT_TRUE(m->SolidStarsHoster->activeSelf());
    LevelsMap::SetStarsEnabled(false);
    EXPECT_FALSE(m->SolidStarsHoster->activeSelf());
}

TEST(MapProgressTest, TheCurrentLevelMarkerReplacesItsButtonPicture) {
    PrefMap stored = StoredStars("2 1 . .");
    stored.emplace("LastUnlock", 3);
    MapDevice d(4, stored);
    d.Build();
    EXPECT_EQ(d.Reading(), "2 1 *0 L");
    EXPECT_FALSE(d.Marker(3)->ownPictureShown());
    EXPECT_TRUE(d.Marker(2)->ownPictureShown());
    EXPECT_TRUE(d.world().log.Contains("UpdateState is same 3"));
}

TEST(MapProgressTest, ACurrentLevelBeyondTheMapMarksNoMarker) {
    // Two values lie past the three levels and one lies below the first. Each gets a device of its
    // own, so nothing carries over.
    for (int stored : {61, 100000, -3}) {
        PrefMap prefs = StoredStars("1 1");
        prefs.emplace("LastUnlock", stored);
        MapDevice d(3, prefs);
        d.Build();
        EXPECT_EQ(d.Reading(), "1 1 0") << stored;
        EXPECT_EQ(d.map->CharacterLevel->Number, 3)
            << "the character stands at the last open level";
    }
}

TEST(MapProgressTest, APlainLevelButtonOpensOnTheScoreBeforeItAndShowsItsStars) {
    struct Case {
        int number;
        PrefMap stored;
        bool open;
        int stars;
    };
    // The last case stores Score2 but no Score1 and is still open: only the score of the level
    // just before counts. Its 12 stars show as three.
    const Case cases[] = {
        {1, {}, true, 0},  // nothing before the first level to score on
        {2, {}, false, 0},
        {2, {{"Score1", 1500}, {"Level.002.StarsCount", 2}}, true, 2},
        {3, {{"Score2", 900}, {"Level.003.StarsCount", 12}}, true, 3},
    };
    for (const Case& c : cases) {
        // No level texts and no profile: only the world and the store are used here.
        MapDevice d(0, c.stored, false);
        World& w = d.world();
        GameObject* button = w.CreateObject("Level");
        // The button stays inactive until its number, label, lock picture and stars are in place,
        // and is judged after one frame.
        button->SetActive(false);
        auto* level = button->AddComponent<Level>();
        level->number = c.number;
        GameObject* text = w.CreateObject("Label", button);
        level->label = text->AddComponent<Label>();
        level->lockimage = w.CreateObject("Lock", button);
        // The stars start hidden, so each one counted below was switched on by the level itself.
        for (int i = 1; i <= 3; ++i)
            w.CreateObject("Star" + std::to_string(i), button)->SetActive(false);
        button->SetActive(true);
        d.hp->Step();
        EXPECT_EQ(!level->lockimage->activeSelf(), c.open) << c.number;
        EXPECT_EQ(level->label->text, c.open ? std::to_string(c.number) : "") << c.number;
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            shown += button->transform.Find("Star" + std::to_string(i))->activeSelf();
        EXPECT_EQ(shown, c.stars) << c.number;
    }
}

}  // namespace vo::test
