// The paged section scroller: its start page, snapping after drags and swipes, the arrows, the
// indicator and the groups of five sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/PageGroups.h"
#include "map/ScrollSnapRect.h"
#include "map_fixture.h"
#include "platform/Ui.h"

namespace vo::test {

namespace {

// A scroller over `pages` pages of a 720-wide view at the bottom of the screen, each page with
// its section object and indicator icon, without a map.
struct Pager {
    std::shared_ptr<MemoryPrefsBackend> store = std::make_shared<MemoryPrefsBackend>();
    std::unique_ptr<HeadlessPlatform> hp;
    ScrollSnapRect* s = nullptr;
    GameObject *bar = nullptr, *strip = nullptr, *prev = nullptr, *next = nullptr;
    std::vector<GameObject*> sections;
    static constexpr float kBarScreenY = 100;

    // A negative icon count means one icon per page; any other value is taken as it is, which lets
    // a test make the two counts differ.
    explicit Pager(int pages, PrefMap stored = {}, int icons = -1, int perPage = 20) {
        // The saved values go in before the platform is made, so the scroller finds them when it
        // picks its start page.
        store->stored = std::move(stored);
        hp = std::make_unique<HeadlessPlatform>(1, store);
        World& w = hp->world;
        // There is no painter because only the sizes matter: 24 and 34 let a test see that an icon
        // is resized when its picture changes.
        const Sprite dot = w.sprites.Create("dot", 24, 24, nullptr);
        const Sprite big = w.sprites.Create("dot_big", 34, 34, nullptr);
        GameObject* canvas = w.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        bar = w.CreateObject("Pages", canvas);
        // Kept inactive while the pages, icons and fields are filled in. It is switched on at the
        // end, and the frame after that lets the scroller open its page.
        bar->SetActive(false);
        // Local height counts from the middle of the view, 640 above the bottom edge, so screen
        // height 100 becomes -540. Swipe uses the same constant and therefore lands on the bar.
        bar->transform.localPosition = {0, kBarScreenY - 640, 0};
        auto* view = bar->AddComponent<ScrollView>();
        view->size = {720, 120};
        GameObject* content = w.CreateObject("Content", bar);
        view->content = content;
        strip = w.CreateObject("Strip", canvas);
        // The pages lie side by side inside the scrolled content, but the sections are separate
        // objects outside it: the scroller doesn't move them, it switches them on and off.
        for (int i = 0; i < pages; ++i) {
            w.CreateObject("Page" + std::to_string(i), content)->AddComponent<Image>()->size = {
                720, 120};
            sections.push_back(w.CreateObject("Section" + std::to_string(i)));
        }
        for (int i = 0; i < (icons < 0 ? pages : icons); ++i)
            w.CreateObject("Icon" + std::to_string(i), strip)->AddComponent<Image>();
        prev = w.CreateObject("Prev", canvas);
        next = w.CreateObject("Next", canvas);
        for (GameObject* b : {prev, next})
            b->AddComponent<Button>();
        s = bar->AddComponent<ScrollSnapRect>();
        s->prevButton = prev;
        s->nextButton = next;
        s->unselectedPage = dot;
        s->selectedPage = big;
        s->pageSelectionIcons = strip;
        s->levelsPerPage = perPage;
        for (GameObject* g : sections)
            s->levelList.emplace_back(g);
        bar->SetActive(true);
        hp->Step();
    }
    // Waits in two stages, because the strip slides on its own and may still be moving when the
    // page has snapped. After this both positions can be compared exactly.
    void Settle() {
        hp->RunUntil([&] { return !s->_lerp; }, 5);
        hp->Advance(0.25);  // the strip's slide
    }
    // Which sections are active, as first-last ("5-9"), or "none".
    std::string Shown() const {
        int first = -1, last = -1;
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i]->activeSelf()) {
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
        return first < 0 ? "none" : std::to_string(first) + "-" + std::to_string(last);
    }
    float StripX() const { return strip->transform.localPosition.x; }
    float ContentX() const { return s->contentPosition().x; }
    // Starts in the middle of the 720-wide view. A negative dx pulls the content left and so leads
    // to later pages.
    void Swipe(float dx, double seconds) {
        hp->Drag({360, kBarScreenY}, {360 + dx, kBarScreenY}, seconds);
    }
};

}  // namespace

struct StartCase {
    int lastUnlock;  // -1: not stored
    int page;
    float strip;
    const char* shown;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "LastUnlock " << c.lastUnlock;
}

class StartPageTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartPageTest, OpensOnThePageOfTheCurrentLevel) {
    const StartCase& c = GetParam();
    PrefMap stored;
    if (c.lastUnlock >= 0) stored.emplace("LastUnlock", c.lastUnlock);
    Pager p(69, stored);
    p.Settle();
    EXPECT_EQ(p.s->_currentPage, c.page);
    // The strip moves by group and not by page: page 1 leaves it at 0, and page 5 is the first to
    // shift it.
    EXPECT_EQ(p.StripX(), c.strip);
    EXPECT_EQ(p.Shown(), c.shown);
    EXPECT_EQ(p.ContentX(), p.s->_pagePositions[size_t(c.page)].x);
}

// Level 101 gives (101 - 1) / 20 = page 5, the first page of the second group, hence sections 5-9.
// Level 20 still belongs to page 0 and 21 begins page 1. Level 1400 would come to 69, one past the
// last index, and opens page 68; 1401 is too far and leaves page 0.
INSTANTIATE_TEST_SUITE_P(TwentyLevelsAPage, StartPageTest,
                         ::testing::Values(StartCase{-1, 0, 0, "0-4"}, StartCase{1, 0, 0, "0-4"},
                                           StartCase{20, 0, 0, "0-4"}, StartCase{21, 1, 0, "0-4"},
                                           StartCase{101, 5, -605, "5-9"},
                                           StartCase{250, 12, -1210, "10-14"},
                                           StartCase{1400, 68, -7800, "65-68"},
                                           // Beyond every page the scroller keeps what it had.
                                           StartCase{1401, 0, 0, "0-4"},
                                           StartCase{-7, 0, 0, "0-4"}));

TEST(ScrollerTest, PagePositionsCentreEachPage) {
    Pager p(3);
    // The limit for a quick swipe is the width of one page; a longer drag is judged by where it
    // ends.
    EXPECT_EQ(p.s->_fastSwipeThresholdMaxLimit, 720);
    ASSERT_EQ(p.s->_pagePositions.size(), 3u);
    // Positions are offsets of the content from its centre. Three pages of 720 put the middle one
    // at 0, and the first needs the content moved 720 to the right.
    EXPECT_EQ(p.s->_pagePositions[0], Vec2(720, 0));
    EXPECT_EQ(p.s->_pagePositions[1], Vec2(0, 0));
    EXPECT_EQ(p.s->_pagePositions[2], Vec2(-720, 0));
    EXPECT_EQ(p.s->GetNearestPage(), 0);
}

TEST(ScrollerTest, DragsSnapToPagesAndQuickSwipesTurnOne) {
    Pager p(69, {{"LastUnlock", 41}});  // page 2
    struct Case {
        float dx;
        double seconds;
        int page;
        const char* what;
    };
    // The cases share one pager, so their order matters: each starts on the page where the one
    // before it ended. Slow drags turn at half a page, 360, so 90 falls back and 400 goes on. The
    // last drag covers 1150 / 720, about 1.6 pages, which rounds to two and leads from page 3 to
    // page 5.
    for (const Case& c :
         {Case{-90, 1.0, 2, "a slow short drag snaps back"},
          Case{-150, 0.2, 3, "a quick swipe turns one page on"}, Case{150, 0.2, 2, "and one back"},
          Case{-400, 1.0, 3, "a slow long drag snaps to the nearest page"},
          Case{-1150, 0.2, 5, "past a page's width it is never a swipe"}}) {
        p.Swipe(c.dx, c.seconds);
        p.Settle();
        EXPECT_EQ(p.s->_currentPage, c.page) << c.what;
        EXPECT_EQ(p.ContentX(), p.s->_pagePositions[size_t(c.page)].x) << c.what;
    }
}

TEST(ScrollerTest, ArrowsShowOnlyWhereThereIsAPageToTurnTo) {
    Pager p(69);
    EXPECT_TRUE(p.next->activeSelf());
    EXPECT_FALSE(p.prev->activeSelf());
    p.s->NextScreen();
    p.Settle();
    EXPECT_TRUE(p.next->activeSelf() && p.prev->activeSelf());
    // The calls come without a frame between them, so the page index itself has to stop at the
    // last page, whatever the movement has reached.
    for (int i = 0; i < 80; ++i)
        p.s->NextScreen();  // far past the end
    p.Settle();
    EXPECT_EQ(p.s->_currentPage, 68);
    EXPECT_FALSE(p.next->activeSelf());
    EXPECT_TRUE(p.prev->activeSelf());
    EXPECT_EQ(p.Shown(), "65-68");
    EXPECT_EQ(p.StripX(), -7800);

    // Goes through a tap on the button rather than a direct call, which also covers the link
    // between the arrow and the scroller.
    p.hp->TapButton("Canvas/Prev");
    p.Settle();
    EXPECT_EQ(p.s->_currentPage, 67) << "the arrow buttons turn pages";

    Pager single(1);
    EXPECT_FALSE(single.next->activeSelf() || single.prev->activeSelf());
}

TEST(ScrollerTest, TheIndicatorMarksTheCurrentPage) {
    Pager p(12);
    // Fetches the icon anew on each call, by its place in the strip; icon i stands for page i.
    auto icon = [&](int i) { return p.strip->transform.GetChild(i)->GetComponent<Image>(); };
    EXPECT_EQ(icon(0)->sprite, p.s->selectedPage);
    EXPECT_EQ(icon(0)->size, Vec2(34, 34)) << "resized to its picture";
    p.s->NextScreen();
    p.Settle();
    EXPECT_EQ(icon(0)->sprite, p.s->unselectedPage);
    EXPECT_EQ(icon(0)->size, Vec2(24, 24));
    EXPECT_EQ(icon(1)->sprite, p.s->selectedPage);

    // Eleven icons for twelve pages: the scroller gives up the indicator but nothing else.
    Pager mismatch(12, {}, 11);
    EXPECT_FALSE(mismatch.s->_showPageSelection);
    EXPECT_TRUE(mismatch.hp->world.log.Contains(
        "Different count of pages and selection icons - will not show page selection"));
    mismatch.s->NextScreen();
    mismatch.Settle();
    EXPECT_EQ(mismatch.s->_currentPage, 1) << "paging still works";
    EXPECT_TRUE(mismatch.prev->activeSelf()) << "and the arrows follow it";
}

TEST(ScrollerTest, GroupsKeepFiveSectionsWhateverTheCount) {
    struct Row {
        int page, first, last;
        float strip;
    };
    // The authored table for 69 sections.
    for (const Row& r : {Row{0, 0, 4, 0}, Row{4, 0, 4, 0}, Row{5, 5, 9, -605},
                         Row{12, 10, 14, -1210}, Row{19, 15, 19, -1800}, Row{34, 30, 34, -3600},
                         Row{64, 60, 64, -7200}, Row{68, 65, 68, -7800}}) {
        // Page 12 is in group 12 / 5 = 2, which covers sections 10 to 14. Page 68 is in group 13,
        // which would run to 69 and is cut to the last index, 68. The strip offsets aren't
        // multiples of one step: groups 1, 2 and 3 stand at -605, -1210 and -1800.
        const int g = PageGroups::GroupOf(r.page);
        EXPECT_EQ(PageGroups::FirstSection(g), r.first) << r.page;
        EXPECT_EQ(PageGroups::LastSection(g, 69), r.last) << r.page;
        EXPECT_EQ(PageGroups::StripX(g), r.strip) << r.page;
    }
    // Other counts: the last group holds what is left, and a group past the end holds nothing.
    EXPECT_EQ(PageGroups::LastSection(1, 6), 5);
    EXPECT_EQ(PageGroups::LastSection(14, 73), 72);
    // Group 2 would begin at section 10, but six sections end at 5. An end below the start makes
    // the range empty, so a loop over it does nothing.
    EXPECT_LT(PageGroups::LastSection(2, 6), PageGroups::FirstSection(2));
    EXPECT_EQ(PageGroups::GroupOf(-3), 0);
}

TEST(ScrollerTest, ASlowDragIntoAnotherGroupBringsItsSections) {
    Pager p(69, {{"LastUnlock", 81}});  // page 4, the last of the first group
    p.Settle();
    ASSERT_EQ(p.Shown(), "0-4");
    // 420 is more than half a page, so the drag ends nearer to page 5; at one second it is too
    // slow to count as a swipe.
    p.Swipe(-420, 1.0);
    p.Settle();
    EXPECT_EQ(p.s->_currentPage, 5);
    EXPECT_EQ(p.Shown(), "5-9");
    EXPECT_EQ(p.StripX(), -605);
}

TEST(ScrollerTest, OnTheMapTurningIntoTheNextGroupShowsItsSectionsAndRefreshesMarkers) {
    // Sixty levels: six sections of ten, the sixth alone in the second group.
    PrefMap stored = StoredStars(
        "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
        "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");  // 49 levels won
    // The map has ten levels a page, so level 45 opens page (45 - 1) / 10 = 4, the last page of
    // the first group.
    stored.emplace("LastUnlock", 45);
    MapDevice d(60, stored);
    d.Build();
    ScrollSnapRect* s = d.Pager();
    ASSERT_EQ(s->_currentPage, 4);
    EXPECT_EQ(LevelsMap::GetMapLevels().size(), 50u);
    EXPECT_EQ(LevelsMap::GetLevel(51), nullptr) << "hidden sections keep their markers out";

    // Progress made while section 5 was hidden shows once it is.
    d.world().prefs.SetInt(PrefKeys::LevelStars(50), 2);
    d.world().prefs.SetInt(PrefKeys::LevelStars(51), 3);
    s->NextScreen();
    // The page and its sections change within the call; only the strip needs the time given below
    // to slide.
    EXPECT_EQ(s->_currentPage, 5);
    const auto shown = LevelsMap::GetMapLevels();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front()->Number, 51);
    EXPECT_EQ(d.Reading(), "3 0 L L L L L L L L");
    d.hp->Advance(0.3);
    EXPECT_EQ(d.world().Find("LevelsMap/MapCanvas/PageIndicator/Strip")->transform.localPosition.x,
              -605);
    s->NextScreen();
    EXPECT_EQ(s->_currentPage, 5) << "no page past the last";
    // Back on page 4 the first group returns with its five sections of ten markers, and the sixth
    // section's markers leave the list.
    s->PreviousScreen();
    EXPECT_EQ(LevelsMap::GetMapLevels().size(), 50u);
}

}  // namespace vo::test
