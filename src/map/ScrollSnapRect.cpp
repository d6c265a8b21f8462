/*
 * Pages the map's scroll content, snapping to one page at a time, and activates only the sections
 * of the current page's group. SetIndicator turns the stored level into startingPage, and Start
 * lays out the pages, jumps there and hooks up the arrows and drag events. After that, arrows and
 * drags go through LerpToPage, Update glides the content, and ShowGroupOf swaps sections when the
 * group changes. _pagePositions holds the content position at which each page rests, and
 * _currentPage is the page being headed for, even in mid-glide.
 */
#include "map/ScrollSnapRect.h"

#include <algorithm>
#include <string>

#include "map/LevelsMap.h"
#include "map/PageGroups.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr int kMaxPages = 70;  // a stored level beyond this many pages moves nothing

void Show(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// Looks the view up on first use, because SetIndicator can need it before Start has run. The
// content is read again on each call, and false means there is nothing to page through.
bool ScrollSnapRect::TakeScrollView() {
    if (!_scrollRectComponent) _scrollRectComponent = gameObject()->GetComponent<ScrollView>();
    ScrollView* view = _scrollRectComponent.Get();
    if (!view) return false;
    _scrollRectRect = view;
    _container = view->content;
    return _container.Get() != nullptr;
}

Vec2 ScrollSnapRect::contentPosition() const {
    return _container ? _container->transform.localPosition.xy() : Vec2{};
}

void ScrollSnapRect::SetContentPosition(Vec2 p) {
    if (!_container) return;
    Vec3& at = _container->transform.localPosition;
    at = {p.x, p.y, at.z};
}

int ScrollSnapRect::ClampPage(int page) const {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp requires that
    // the upper bound is not below the lower one.
    return std::clamp(page, 0, std::max(0, _pageCount - 1));
}

void ScrollSnapRect::OnEnable() {
    // Before Start has finished there are no page positions, so this call only prepares
    // startingPage and the strip. Later, if the group is unchanged, the player's page is left
    // where it was.
    SetIndicator();
    // Coming back to the map on a page of another group (the player moved on to a new section)
    // turns to the current level's page, so the strip and the sections agree with it.
    if (begun_ && PageGroups::GroupOf(startingPage) != shownGroup_) {
        SetPage(startingPage);
        SetPageSelection(_currentPage);
        showLevelsInitStage();
    }
}

void ScrollSnapRect::SetIndicator() {
    const int a = PlayerPrefs::GetInt(PrefKeys::LastUnlock, 0);
    Debug::Log("CL=> " + std::to_string(a));
    const int perPage = std::max(1, levelsPerPage);
    if (a > kMaxPages * perPage) return;
    // Levels count from 1, hence the a - 1. With 20 levels per page, levels 1 to 20 give page 0,
    // level 21 gives page 1 and level 40 is still on page 1. A stored 0 also gives page 0.
    int page = a <= perPage ? 0 : (a - 1) / perPage;
    // A level past the last page (the last level won, or an edited save) opens the last page.
    if (TakeScrollView())
        page = std::min(page, std::max(0, _container->transform.childCount() - 1));
    startingPage = page;
    MoveStrip(PageGroups::GroupOf(startingPage));
}

void ScrollSnapRect::Start() {
    instance = this;
    if (!TakeScrollView()) {
        Debug::Log("The page scroller has no scroll view with a content to page through.");
        return;
    }
    _pageCount = _container->transform.childCount();
    ScrollView* view = _scrollRectComponent.Get();
    if (view->horizontal && !view->vertical) {
        _horizontal = true;
    } else if (view->vertical && !view->horizontal) {
        _horizontal = false;
    } else {
        Debug::Log(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }
    _lerp = false;
    // The order matters from here: the layout needs the page count and direction, SetPage needs
    // the positions, InitPageSelection must collect the icons before one is painted, and
    // showLevelsInitStage reads the _currentPage that SetPage stores.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    showLevelsInitStage();

    // The buttons and the view may outlive this component, so their callbacks hold a Ref and test
    // it.
    Ref<ScrollSnapRect> self = this;
    if (nextButton)
        if (auto* b = nextButton->GetComponent<Button>())
            b->onClick = [self] {
                if (self) self->NextScreen();
            };
    if (prevButton)
        if (auto* b = prevButton->GetComponent<Button>())
            b->onClick = [self] {
                if (self) self->PreviousScreen();
            };
    view->onBeginDrag = [self](Vec2) {
        if (self) self->OnBeginDrag();
    };
    view->onDrag = [self](Vec2) {
        if (self) self->OnDrag();
    };
    view->onEndDrag = [self](Vec2) {
        if (self) self->OnEndDrag();
    };
    // Set last, so OnEnable turns pages only once the layout exists. It stays false when there is
    // no scroll view.
    begun_ = true;
}

void ScrollSnapRect::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ScrollSnapRect::SetPagePositions() {
    const Vec2 visible = _scrollRectRect ? _scrollRectRect->size : Vec2{};
    const int s = static_cast<int>(_horizontal ? visible.x : visible.y);
    const int n = _pageCount;
    // A drag as long as a whole page or longer is not treated as a swipe; OnEndDrag snaps it to
    // the nearest page.
    _fastSwipeThresholdMaxLimit = s;
    const Vec2 size =
        _horizontal ? Vec2(static_cast<float>(n * s), 0) : Vec2(0, static_cast<float>(n * s));
    if (_container)
        if (auto* w = _container->GetComponent<Widget>()) w->size = size;
    // Whole pixels on purpose: halves are cut down before they become positions.
    const int halfX = static_cast<int>(size.x) / 2, halfY = static_cast<int>(size.y) / 2;
    SetContentPosition({static_cast<float>(halfX), static_cast<float>(halfY)});
    _pagePositions.clear();
    // Pages are centred around the content's middle. With a view 600 wide and 3 pages, the
    // children sit at x = -600, 0 and 600, and the content rests at 600, 0 and -600 to show them.
    // Vertically the first page is on top, so the content's y grows from page to page.
    const int halfPage = s / 2, halfAll = (n * s) / 2;
    for (int i = 0; i < n; ++i) {
        const Vec2 page = _horizontal ? Vec2(static_cast<float>(halfPage - halfAll + i * s), 0)
                                      : Vec2(0, static_cast<float>(halfAll - halfPage - i * s));
        if (_container)
            if (GameObject* child = _container->transform.GetChild(i)) {
                Vec3& at = child->transform.localPosition;
                at = {page.x, page.y, at.z};
            }
        _pagePositions.push_back(-page);
    }
}

// Jumps without a glide. With no positions laid out, the content stays put but the page is still
// recorded.
void ScrollSnapRect::SetPage(int aPageIndex) {
    const int i = ClampPage(aPageIndex);
    if (i < static_cast<int>(_pagePositions.size()))
        SetContentPosition(_pagePositions[static_cast<size_t>(i)]);
    _currentPage = i;
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    const int i = ClampPage(aPageIndex);
    if (i >= static_cast<int>(_pagePositions.size())) return;
    _lerpTo = _pagePositions[static_cast<size_t>(i)];
    // Recorded before the glide arrives, so quick presses add up: two presses of the next arrow
    // from page 2 head for page 4.
    _currentPage = i;
    _lerp = true;
}

void ScrollSnapRect::Update() {
    if (!_lerp) return;
    // Each frame covers a share of the remaining distance. At a rate of 10 and a frame of 0.02 s
    // that is a fifth, so 600 shrinks to 480, then 384. The cap at 1 stops a long frame from
    // overshooting.
    const float t = std::min(decelerationRate * Time::deltaTime(), 1.f);
    const Vec2 p = contentPosition();
    const Vec2 next = p + (_lerpTo - p) * t;
    SetContentPosition(next);
    const Vec2 rest = _lerpTo - next;
    // The glide would only ever approach its goal, so within half a unit (0.25 squared) it snaps
    // there and ends.
    if (rest.x * rest.x + rest.y * rest.y < 0.25f) {
        SetContentPosition(_lerpTo);
        _lerp = false;  // the engine's scroll view keeps no velocity of its own to stop
    }
    // The arrows follow the page even when the indicator is off.
    SetPageSelection(GetNearestPage());
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const Vec2 p = contentPosition();
    int best = 0;
    float bestDistance = -1;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const Vec2 d = _pagePositions[i] - p;
        const float sq = d.x * d.x + d.y * d.y;
        // The strict comparison gives a tie to the earlier page.
        if (bestDistance < 0 || sq < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = sq;
        }
    }
    return best;
}

void ScrollSnapRect::OnBeginDrag() {
    // Stops a running glide, which would otherwise pull against the finger.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag() {
    if (!_dragging) {
        _dragging = true;
        // The first drag event marks the start for the swipe test. Unscaled time keeps that test
        // working when game time is slowed or paused.
        _timeStamp = Time::unscaledTime();
        _startPosition = contentPosition();
    } else {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag() {
    const Vec2 p = contentPosition();
    // Positive means towards the next page in both directions, since the content moves left or up
    // to reveal it.
    const float d = _horizontal ? _startPosition.x - p.x : p.y - _startPosition.y;
    const bool fast = Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime &&
                      std::abs(d) > static_cast<float>(fastSwipeThresholdDistance) &&
                      std::abs(d) < static_cast<float>(_fastSwipeThresholdMaxLimit);
    // A swipe turns one page from _currentPage however short it was. With a 600 view and a
    // threshold of 100, a quick drag of 150 turns the page, while a slow one glides back.
    if (fast) {
        if (d > 0)
            NextScreen();
        else
            PreviousScreen();
    } else {
        LerpToPage(GetNearestPage());
        // A slow drag can end on a page of another group; its sections come along.
        ShowGroupOf(_currentPage);
    }
    _dragging = false;
}

void ScrollSnapRect::NextScreen() {
    LerpToPage(_currentPage + 1);
    ShowGroupOf(_currentPage);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
    ShowGroupOf(_currentPage);
}

void ScrollSnapRect::ShowGroupOf(int page) {
    // Pages of the group already shown keep their sections: only a new group changes them.
    const int group = PageGroups::GroupOf(page);
    if (group == shownGroup_) return;
    // Going from page 4 to page 5 enters group 1, sections 5 to 9; with 8 sections in the list the
    // range ends at 7.
    showLevels(PageGroups::FirstSection(group),
               PageGroups::LastSection(group, static_cast<int>(levelList.size())));
    MoveStrip(group);
}

// Unlike ShowGroupOf, this applies the sections even if their group is already shown, and it
// leaves the strip alone.
void ScrollSnapRect::showLevelsInitStage() {
    Debug::Log("show Init Stage " + std::to_string(_currentPage));
    const int group = PageGroups::GroupOf(_currentPage);
    showLevels(PageGroups::FirstSection(group),
               PageGroups::LastSection(group, static_cast<int>(levelList.size())));
}

void ScrollSnapRect::showLevels(int start, int end) {
    // Everything is hidden first, so an empty range (end below start) leaves no section active.
    HideAllSection();
    const int last = std::min(end, static_cast<int>(levelList.size()) - 1);
    for (int i = std::max(0, start); i <= last; ++i)
        Show(levelList[static_cast<size_t>(i)], true);
    shownGroup_ = PageGroups::GroupOf(start);
    // Must follow the activation: the map updates only markers in active sections, so the newly
    // shown ones would otherwise keep old stars and locks.
    LevelsMap::Reset();
}

void ScrollSnapRect::HideAllSection() {
    for (auto& section : levelList)
        Show(section, false);
}

void ScrollSnapRect::MoveStrip(int group) {
    GameObject* strip = pageSelectionIcons.Get();
    if (!strip) return;
    TweenSystem& tweens = world().tweens;
    // Ends the previous slide so that two tweens never move the strip at once. The target is
    // absolute, so stopping halfway does no harm.
    tweens.Kill(stripTween_);
    const Vec3 at = strip->transform.localPosition;
    stripTween_ = tweens.Move(strip, {PageGroups::StripX(group), at.y, at.z}, 0.2f, Ease::OutQuad);
}

void ScrollSnapRect::InitPageSelection() {
    Debug::Log("InitPage Selectin");
    _showPageSelection = unselectedPage.valid() && selectedPage.valid();
    if (!_showPageSelection) return;
    GameObject* strip = pageSelectionIcons.Get();
    if (strip && strip->transform.childCount() == _pageCount) {
        // No icon counts as selected yet, so the next SetPageSelection is sure to paint.
        _previousPageSelectionIndex = -1;
        Debug::Log("InitPage Selectin else");
        _pageSelectionImages.clear();
        for (int i = 0; i < _pageCount; ++i) {
            auto* image = strip->transform.GetChild(i)->GetComponent<Image>();
            if (!image)
                Debug::Log("Page selection icon at position " + std::to_string(i) +
                           " is missing Image component");
            // Added even when the Image is missing, so that list indexes keep matching page
            // numbers.
            _pageSelectionImages.emplace_back(image);
        }
    } else {
        Debug::Log("Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // Update calls this on every frame of a glide; only a change of page goes further.
    if (aPageIndex == _previousPageSelectionIndex) return;
    auto paint = [this](int index, Sprite sprite) {
        // Rejects the -1 that stands for no previous page.
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        Image* image = _pageSelectionImages[static_cast<size_t>(index)].Get();
        if (!image) return;
        image->sprite = sprite;
        if (const SpriteInfo* info = world().sprites.Info(sprite))
            image->size = {static_cast<float>(info->width), static_cast<float>(info->height)};
    };
    if (_showPageSelection) {
        paint(_previousPageSelectionIndex, unselectedPage);
        paint(aPageIndex, selectedPage);
    }
    // Kept up to date even with the icons off, because the early return above also decides when
    // the arrows are refreshed.
    _previousPageSelectionIndex = aPageIndex;
    ArrowBtn(aPageIndex);
}

void ScrollSnapRect::ArrowBtn(int cp) {
    const int last = _pageCount - 1;
    if (last <= 0) {  // a single page has nowhere to turn to
        Show(nextButton, false);
        Show(prevButton, false);
    } else if (cp == 0) {
        NextButtonTrue();
    } else if (cp > 0 && cp < last) {
        BothButtonTrue();
    } else if (cp == last) {
        NextButtonFalse();
    } else {
        NextButtonTrue();
    }
}

void ScrollSnapRect::NextButtonTrue() {
    Show(nextButton, true);
    Show(prevButton, false);
}

void ScrollSnapRect::BothButtonTrue() {
    Show(nextButton, true);
    Show(prevButton, true);
}

void ScrollSnapRect::NextButtonFalse() {
    Show(nextButton, false);
    Show(prevButton, true);
}

}  // namespace vo
