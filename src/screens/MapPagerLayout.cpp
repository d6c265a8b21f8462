// The section bar of the level map: a page per section with its name and levels, the two arrow
// buttons and the strip of indicator dots, driven by the page scroller.
#include <string>

#include "map/LevelsMap.h"
#include "map/MapSectionView.h"
#include "map/ScrollSnapRect.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/MapLayout.h"
#include "screens/MapLayoutParts.h"
#include "screens/ScreenParts.h"
#include "ui/BannerClearance.h"

namespace vo::screens {

namespace {

constexpr float kPageWidth = 720;  // one page is the width of the screen
constexpr float kBarY = -540;      // canvas pixels; the screen's bottom edge is at -640
constexpr float kDotsY = -612;
constexpr float kDotGap = 121;  // the indicator strip's stops are five dots apart

GameObject* MakeArrow(World& world, GameObject* parent, std::string name, float x, bool left) {
    GameObject* obj = world.CreateObject(std::move(name), parent);
    obj->transform.localPosition = {x, kBarY, 0};
    if (left) obj->transform.localScale = {-1, 1, 1};  // the same picture, mirrored
    AddImage(obj, "map_arrow", {84, 84});
    obj->AddComponent<Button>()->size = {96, 96};
    return obj;
}

void MakePage(World& world, GameObject* content, int section, int levels) {
    GameObject* page = world.CreateObject("Page" + std::to_string(section), content);
    page->transform.localPosition = {0, 0, 0};  // placed by the scroller
    AddImage(page, "map_page_card", {500, 104});
    Label* title = AddLabel(page, "Title", MapSectionName(section), 34, {440, 44}, true);
    title->transform().localPosition = {0, 16, 0};
    title->color = Color::Rgb(0x4a2c17);
    const int first = section * kLevelsPerSection + 1;
    const int last = std::min(levels, first + kLevelsPerSection - 1);
    Label* range = AddLabel(page, "Levels",
                            "Levels " + std::to_string(first) + "\u2013" + std::to_string(last), 24,
                            {440, 30});
    range->transform().localPosition = {0, -24, 0};
    range->color = Color::Rgb(0x7a5230);
}

}  // namespace

void BuildMapPager(World& world, LevelsMap& map, const std::vector<Ref<GameObject>>& sections,
                   MapSectionView& view) {
    GameObject* canvasObj = world.CreateObject("MapCanvas", map.gameObject());
    canvasObj->AddComponent<Canvas>();

    GameObject* bar = world.CreateObject("LevelPages", canvasObj);
    bar->SetActive(false);  // the scroller takes its settings when it wakes
    bar->transform.localPosition = {0, kBarY, 0};
    auto* scrollView = bar->AddComponent<ScrollView>();
    scrollView->size = {kPageWidth, 120};
    scrollView->horizontal = true;
    scrollView->vertical = false;
    GameObject* content = world.CreateObject("Content", bar);
    content->AddComponent<Widget>()->raycastTarget = false;
    scrollView->content = content;
    for (int s = 0; s < static_cast<int>(sections.size()); ++s)
        MakePage(world, content, s, map.Count);

    GameObject* prev = MakeArrow(world, canvasObj, "PrevButton", -306, true);
    GameObject* next = MakeArrow(world, canvasObj, "NextButton", 306, false);

    GameObject* indicator = world.CreateObject("PageIndicator", canvasObj);
    indicator->transform.localPosition = {0, kDotsY, 0};
    GameObject* strip = world.CreateObject("Strip", indicator);
    const float left = -2 * kDotGap;  // the first five dots are centred under the bar
    for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
        GameObject* icon = world.CreateObject("Icon" + std::to_string(s), strip);
        icon->transform.localPosition = {left + kDotGap * static_cast<float>(s), 0, 0};
        AddImage(icon, "map_dot", {24, 24})->raycastTarget = false;
    }

    auto* pager = bar->AddComponent<ScrollSnapRect>();
    pager->levelsPerPage = kLevelsPerSection;
    pager->prevButton = prev;
    pager->nextButton = next;
    pager->unselectedPage = world.sprites.Find("map_dot");
    pager->selectedPage = world.sprites.Find("map_dot_selected");
    pager->pageSelectionIcons = strip;
    pager->levelList = sections;
    bar->SetActive(true);

    // The bar along the bottom edge stands above an advert banner while one shows.
    for (GameObject* bottom : {bar, prev, next, indicator})
        bottom->AddComponent<BannerClearance>();

    view.scroller = pager;
    view.indicatorStrip = strip;
}

}  // namespace vo::screens
