// The laid-out map: markers for every level file in sections of ten, the goal badges and numbers
// read from names and files, and the section view that keeps camera, pages and character in step.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map/LevelFiles.h"
#include "map/MapCamera.h"
#include "map/MapLevelNumber.h"
#include "map/MapSectionView.h"
#include "map/MapTargetIcon.h"
#include "map_fixture.h"

namespace vo::test {

// Builds maps of various sizes on a test device and checks their markers, badges, names, pages,
// camera box and walking character. Stored values go to MapDevice before Build, and time moves
// only when a test steps the platform, so delayed effects are read after an Advance. Sections hold
// ten levels and have one page each. Markers are shown in groups of five sections, so the page,
// the shown group and the camera's box have to change together. MapCountTest takes the number of
// levels as its parameter.
class MapCountTest : public ::testing::TestWithParam<int> {};

TEST_P(MapCountTest, EverySectionCanBeReachedAndShowsItsMarkers) {
    const int levels = GetParam();
    MapDevice d(levels, {});
    d.Build();
    const int sections = screens::MapSectionCount(levels);
    EXPECT_EQ(d.map->Count, levels);
    GameObject* root = d.map->gameObject();
    std::vector<MapLevel*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(static_cast<int>(all.size()), levels);
    for (int n = 1; n <= levels; ++n) {
        const std::string path =
            "Sections/Section" + std::to_string((n - 1) / 10) + "/Level" + std::to_string(n);
        ASSERT_NE(root->transform.Find(path), nullptr) << path;
    }
    ScrollSnapRect* s = d.Pager();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_pageCount, sections);
    EXPECT_EQ(root->transform.Find("MapCanvas/PageIndicator/Strip")->transform.childCount(),
              sections);

    // A fresh profile: level 1 open, the rest locked, the character at level 1.
    if (levels > 0) {
        EXPECT_EQ(d.Reading().substr(0, 3), levels > 1 ? "0 L" : "0");
        EXPECT_EQ(d.map->CharacterLevel->Number, 1);
    } else {
        EXPECT_TRUE(d.world().log.Contains("No open level on the map to place the character at."));
    }

    // Page through to the end and back: each page shows its own section and its markers.
    for (int page = 0; page < sections; ++page) {
        if (page > 0) s->NextScreen();
        d.hp->Advance(0.5);
        ASSERT_EQ(s->_currentPage, page);
        EXPECT_TRUE(s->levelList[size_t(page)]->activeSelf()) << page;
        const auto shown = LevelsMap::GetMapLevels();
        ASSERT_FALSE(shown.empty()) << page;
        EXPECT_LE(shown.size(), 50u);
        const MapBounds& box = d.map->MapCamera->Bounds;
        const Vec2 at = d.CameraAt().xy();
        EXPECT_EQ(d.map->MapCamera->ApplyBounds(at), at) << "page " << page;
        // A page shows at most five sections; the last one reaches a little above its picture.
        EXPECT_LE(box.max().y - box.min().y,
                  5 * screens::kSectionHeight + screens::kTopRoom + 1e-3f);
    }
    if (sections > 1) {
        EXPECT_FALSE(s->nextButton->activeSelf());
        EXPECT_TRUE(s->prevButton->activeSelf());
    }
    for (int page = sections - 2; page >= 0; --page)
        s->PreviousScreen();
    EXPECT_EQ(s->_currentPage, 0);
}

// The counts sit at the edges: none, one, part of a section, six full sections (the sixth opens a
// second group), a last section with one marker, and twenty full sections.
INSTANTIATE_TEST_SUITE_P(LevelCounts, MapCountTest, ::testing::Values(0, 1, 7, 23, 60, 71, 200));

TEST(MapLayoutTest, TheShippedLevelsAllGetAMarkerWithTheirGoal) {
    MapDevice d(0, {});
    // The data folder has to be set before Build, because the number of markers comes from the
    // level files found there.
    d.world().resources.dataDir = std::string(VO_SOURCE_DIR) + "/data";
    const int shipped = CountLevelFiles(d.world().resources);
    ASSERT_GE(shipped, 200);
    d.Build();
    EXPECT_EQ(d.map->Count, shipped);
    d.hp->Advance(0.2);  // the badges read their files
    // Each shown marker's badge matches its level file.
    for (MapLevel* m : LevelsMap::GetMapLevels()) {
        MapTargetIcon* icon = m->transform().Find("Target")->GetComponent<MapTargetIcon>();
        Target tar = Target::SCORE;
        LIMIT limit = LIMIT::MOVES;
        MapTargetIcon::ReadGoal(
            *d.world().resources.LoadText("Levels/" + std::to_string(m->Number)), tar, limit);
        // Pictures 0 to 3 stand for the goals and 4 for the clock. A time limit overrides the
        // goal: MODE 3 with LIMIT 1/60 gives 4, MODE 2 with LIMIT 0/25 gives 2.
        const size_t want = limit == LIMIT::TIME ? 4 : static_cast<size_t>(tar);
        EXPECT_EQ(icon->num, m->Number);
        EXPECT_EQ(icon->gameObject()->GetComponent<SpriteRenderer>()->sprite,
                  icon->targetSprite[want])
            << "level " << m->Number;
    }
}

struct GoalCase {
    const char* text;  // nullptr: no level file
    int picture;       // -1: the badge keeps its picture
};

// googletest calls this to describe a case in its messages. The null check matters because
// streaming a null char pointer is undefined.
void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << '"' << (c.text ? c.text : "<none>") << '"';
}

class GoalBadgeTest : public ::testing::TestWithParam<GoalCase> {};

TEST_P(GoalBadgeTest, ShowsTheGoalOrTheClock) {
    HeadlessPlatform hp;
    World& w = hp.world;
    // With no folder to read from, the text given to SetText is the only level file, and the
    // nullptr case really finds none.
    w.resources.dataDir = "/nonexistent-data-folder";
    if (GetParam().text) w.resources.SetText("Levels/12", GetParam().text);
    GameObject* marker = w.CreateObject("Level12");
    GameObject* badge = w.CreateObject("Target", marker);
    // The badge stays inactive until its renderer and five pictures are in place, so that it
    // starts with everything it needs.
    badge->SetActive(false);
    auto* sr = badge->AddComponent<SpriteRenderer>();
    const Sprite before = w.sprites.Create("before", 1, 1, nullptr);
    sr->sprite = before;
    auto* icon = badge->AddComponent<MapTargetIcon>();
    for (int i = 0; i < 5; ++i)
        icon->targetSprite.push_back(w.sprites.Create("goal" + std::to_string(i), 1, 1, nullptr));
    badge->SetActive(true);
    // The number comes from the parent's name, Level12, and is known as soon as the badge is
    // active; it selects the file Levels/12.
    EXPECT_EQ(icon->num, 12);
    hp.Advance(0.05);
    EXPECT_EQ(sr->sprite, before) << "the picture changes a tenth of a second after showing";
    hp.Advance(0.1);
    const int want = GetParam().picture;
    EXPECT_EQ(sr->sprite, want < 0 ? before : icon->targetSprite[size_t(want)]);
}

// Two kinds of bad goal differ: a word that is no number falls back to picture 0, while a readable
// number outside the known goals, such as 9, leaves the old picture.
INSTANTIATE_TEST_SUITE_P(
    LevelFiles, GoalBadgeTest,
    ::testing::Values(GoalCase{"MODE 2\nSIZE 9/9\nLIMIT 0/25\n", 2},
                      GoalCase{"MODE 3\nLIMIT 1/60\n", 4},  // the clock, whatever the goal
                      GoalCase{"LIMIT 1/60\nMODE 0\n", 4},  // in any order
                      GoalCase{"MODE 1\r\nMODE 3\r\nLIMIT 0/9\r\n", 3},  // the later line wins
                      GoalCase{"MODE x\nLIMIT 0/20\n", 0},   // an unreadable goal: the default
                      GoalCase{"MODE 9\nLIMIT 0/20\n", -1},  // a goal the game does not know
                      // The loader reads past a byte-order mark, and "+-2" is no number to it.
                      GoalCase{"\xEF\xBB\xBFMODE 2\nLIMIT 0/20\n", 2},
                      GoalCase{"MODE +-2\nLIMIT 0/20\n", 0}, GoalCase{nullptr, -1}));

TEST(MapLayoutTest, NamesGiveTheNumbers) {
    EXPECT_EQ(MapTargetIcon::NumberInName("Level12"), 12);
    EXPECT_EQ(MapTargetIcon::NumberInName("LevelLevel3"), 3);
    // Zero means that the name holds no number, which is free for this use because levels start at
    // 1.
    EXPECT_EQ(MapTargetIcon::NumberInName("Level"), 0);
    EXPECT_EQ(MapTargetIcon::NumberInName("Orchard"), 0);
    EXPECT_EQ(screens::MapSectionName(0), "Blossom Meadow");
    EXPECT_EQ(screens::MapSectionName(19), "Golden Crown");
    EXPECT_EQ(screens::MapSectionName(20), "Blossom Meadow 2") << "names run on past the list";
    std::set<std::string> names;
    for (int s = 0; s < 20; ++s)
        names.insert(screens::MapSectionName(s));
    EXPECT_EQ(names.size(), 20u) << "each of the twenty sections has a name of its own";

    MapDevice d(23);
    d.Build();
    MapLevelNumber* label =
        d.Marker(12)->transform().Find("NumberHolder/Number")->GetComponent<MapLevelNumber>();
    EXPECT_EQ(label->text, "12");
    GameObject* number = label->gameObject();
    // The label "12" is drawn as one child sprite for each digit.
    ASSERT_EQ(number->transform.childCount(), 2);
    EXPECT_EQ(number->transform.GetChild(0)->GetComponent<SpriteRenderer>()->sprite,
              d.world().sprites.Find("map_digit_1"));
    EXPECT_NEAR(number->transform.GetChild(0)->transform.localPosition.x,
                -number->transform.GetChild(1)->transform.localPosition.x, 1e-6f)
        << "centred on the marker";
}

TEST(MapSectionViewTest, PagesAndTheCameraFollowEachOther) {
    MapDevice d(40);
    d.Build();
    ScrollSnapRect* s = d.Pager();
    MapCamera* camera = d.map->MapCamera.Get();
    ASSERT_EQ(s->_currentPage, 0);

    s->NextScreen();
    s->NextScreen();
    d.hp->Advance(2);
    EXPECT_EQ(s->_currentPage, 2);
    // Page 2 covers section heights 2 to 3, so its centre lies at 2.5.
    EXPECT_NEAR(d.CameraAt().y, 2.5f * screens::kSectionHeight, 0.05f) << "on the page's section";

    // Drag the map down two screens: the camera goes into section 1 and the pages follow.
    for (int i = 0; i < 3; ++i)
        d.hp->Drag({360, 500}, {360, 1100}, 1.0);
    d.hp->Advance(2);
    const float y = d.CameraAt().y;
    auto* view = d.map->gameObject()->GetComponent<MapSectionView>();
    // Where the glide ends is not a fixed number, so the expected page is worked out from the
    // camera's resting height.
    EXPECT_EQ(s->_currentPage, view->SectionAt(y));
    EXPECT_LT(s->_currentPage, 2);
    EXPECT_EQ(camera->ApplyBounds(d.CameraAt().xy()), d.CameraAt().xy());
}

TEST(MapSectionViewTest, BackFromAWonLevelTheCharacterWalksOnToTheCurrentLevel) {
    PrefMap stored = StoredStars("2 3");
    stored.emplace("LastUnlock", 3);
    MapDevice d(40, stored);
    d.Build();
    ASSERT_EQ(d.map->CharacterLevel->Number, 3);

    // Level 3 is played and won; the map comes back with level 4 as the current level.
    GameObject* root = d.map->gameObject();
    // The map is hidden while the stored values change, as during a level, so showing it again has
    // to read them afresh.
    root->SetActive(false);
    d.world().prefs.SetInt(PrefKeys::LevelStars(3), 1);
    d.world().prefs.SetInt(PrefKeys::LastUnlock, 4);
    root->SetActive(true);
    // Ten characters cover levels 1 to 5: level 3 now has a star, level 4 is open with none and
    // level 5 is locked.
    EXPECT_EQ(d.Reading().substr(0, 10), "2 3 1 *0 L") << "refreshed on showing";
    d.hp->Step();
    ASSERT_TRUE(d.Mover()->isRunning());
    float furthest = 0;
    d.hp->RunUntil(
        [&] {
            // The condition also measures: each time it is asked it keeps the largest gap so far,
            // so a camera that lags midway is caught even if it has caught up by the end.
            furthest = std::max(
                furthest, Distance(d.CameraAt().xy(), d.Mover()->transform().position().xy()));
            return !d.Mover()->isRunning();
        },
        10);
    EXPECT_EQ(d.map->CharacterLevel->Number, 4);
    EXPECT_LT(furthest, 3.f) << "the camera keeps the walker in view";

    // A level lost: nothing to walk to.
    root->SetActive(false);
    // No stored value changed this time, so the character already stands at the current level.
    root->SetActive(true);
    d.hp->Step();
    EXPECT_FALSE(d.Mover()->isRunning());
}

TEST(MapSectionViewTest, BackOnTheMapWithTheCurrentLevelInAnotherGroupTurnsToItsPage) {
    PrefMap stored{{"Lauched", 1}};
    for (int n = 1; n <= 50; ++n)
        stored.emplace(PrefKeys::LevelStars(n), 1);
    stored.emplace("LastUnlock", 50);
    MapDevice d(60, stored);
    d.Build();
    ScrollSnapRect* s = d.Pager();
    ASSERT_EQ(s->_currentPage, 4);

    GameObject* root = d.map->gameObject();
    root->SetActive(false);
    // Level 50 is the last of section 4, (50 - 1) / 10, and level 51 the first of section 5, which
    // is also the first of group 1.
    d.world().prefs.SetInt(PrefKeys::LastUnlock, 51);
    root->SetActive(true);
    // Read without advancing time: showing the map turns the page at once.
    EXPECT_EQ(s->_currentPage, 5);
    EXPECT_EQ(s->shownGroup(), 1);
    ASSERT_NE(LevelsMap::GetLevel(51), nullptr);
    // Group 1 of a 60-level map holds only section 5, levels 51 to 60.
    EXPECT_EQ(LevelsMap::GetMapLevels().size(), 10u);
}

}  // namespace vo::test

namespace vo::test {

namespace {

// The top of what a marker shows (its picture, badge, stars, number), in screen pixels (y up).
float TopOnScreen(const MapDevice& d, GameObject* marker) {
    std::vector<SpriteRenderer*> pictures;
    marker->GetComponentsInChildren(pictures);
    float top = -1e9f;
    for (SpriteRenderer* p : pictures) {
        if (!p->gameObject()->activeInHierarchy() || !p->enabled()) continue;
        const Vec3 at = p->transform().position();
        const float half = p->SizeInUnits().y * p->transform().lossyScale().y / 2;
        top = std::max(top, d.ScreenOf(at + Vec3{0, half, 0}).y);
    }
    return top;
}

}  // namespace

// With the map scrolled as far up as it goes, the last levels and the character stand clear of the
// bar along the top of the screen, and the character stands beside the last marker, not on it.
TEST(MapLayoutTest, TheLastLevelsScrollOutFromUnderTheTopBar) {
    MapDevice d(60, {{"Lauched", 1}, {"LastUnlock", 60}, {"Level.059.StarsCount", 3}});
    d.Build();
    for (int n = 1; n < 60; ++n)
        LevelsMap::CompleteLevel(n, 1);
    LevelsMap::PlaceCharacterToLastUnlockedLevel();
    ScrollSnapRect* pages = d.Pager();
    while (pages->_currentPage < pages->_pageCount - 1) {
        pages->NextScreen();
        d.hp->Advance(0.5);
    }
    d.map->MapCamera->SetPosition({0, 1e6f});
    d.hp->Step();
    // The lives and coins boxes stand 76 pixels tall round 585 above the middle of the screen.
    constexpr float kBarBottom = 640 + 585 - 76 / 2;
    for (int n : {59, 60})
        EXPECT_LT(TopOnScreen(d, d.Marker(n)->gameObject()), kBarBottom) << "level " << n;
    GameObject* figure = d.Mover()->gameObject()->transform.Find("Figure");
    ASSERT_NE(figure, nullptr);
    EXPECT_LT(TopOnScreen(d, figure), kBarBottom);
    const float apart = Distance(d.ScreenOf(figure->transform.position()),
                                 d.ScreenOf(d.Marker(60)->transform().position()));
    const auto* picture = d.Marker(60)->gameObject()->GetComponent<SpriteRenderer>();
    const float markerRadius = picture->SizeInUnits().x * picture->transform().lossyScale().x / 2 /
                               d.camera->UnitsPerPixel();
    EXPECT_GT(apart, markerRadius * 1.5f) << "the character stands on the marker";
}

}  // namespace vo::test
