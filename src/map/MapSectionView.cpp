/*
 * Runs once a frame to settle who moves the camera: a page turn, the walking character or the
 * player's finger. Bounds are refreshed first because the later steps clamp against them, then a
 * pending walk is started, pages and character are followed, and the indicator icons are clipped.
 * A section's index is also its page number. The page last dealt with is remembered in
 * syncedPage_, which tells the player's page turns from those made here.
 */
#include "map/MapSectionView.h"

#include <algorithm>
#include <cmath>

#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "map/PageGroups.h"
#include "map/ScrollSnapRect.h"
#include "map/WaypointsMover.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "profile/ProfileKeys.h"

namespace vo {

void MapSectionView::OnEnable() {
    // The first showing is the map being laid out; later ones are returns from a level.
    arrivalPending_ = shownBefore_;
    shownBefore_ = true;
    resync_ = true;
}

int MapSectionView::SectionAt(float y) const {
    int best = -1;
    float bestGap = 0;
    for (size_t i = 0; i < sectionBoxes.size(); ++i) {
        const MapBounds& b = sectionBoxes[i];
        // Zero inside the box, otherwise the distance to its nearer edge. With boxes 0 to 10 and
        // 10 to 20, y = 23 gives gaps 13 and 3 and picks section 1; at y = 10 both are zero and
        // the lower index wins.
        const float gap = std::max({b.min().y - y, y - b.max().y, 0.f});
        if (best < 0 || gap < bestGap) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    return best;
}

void MapSectionView::Update() {
    KeepBoundsToShownSections();
    if (arrivalPending_) WalkToCurrentLevel();
    FollowPages();
    FollowCharacter();
    ClipIndicator();
}

void MapSectionView::KeepBoundsToShownSections() {
    MapCamera* camera = mapCamera.Get();
    ScrollSnapRect* pages = scroller.Get();
    if (!camera || !pages) return;
    bool any = false;
    Vec2 lo, hi;
    // The two lists may differ in length; only sections present in both are used.
    const size_t n = std::min(sectionBoxes.size(), pages->levelList.size());
    for (size_t i = 0; i < n; ++i) {
        GameObject* section = pages->levelList[i].Get();
        if (!section || !section->activeSelf()) continue;
        const MapBounds& b = sectionBoxes[i];
        // The first shown section starts the box and later ones widen it, so the empty starting
        // values never count.
        lo = any ? Vec2(std::min(lo.x, b.min().x), std::min(lo.y, b.min().y)) : b.min();
        hi = any ? Vec2(std::max(hi.x, b.max().x), std::max(hi.y, b.max().y)) : b.max();
        any = true;
    }
    // With no section shown the camera keeps the bounds it had.
    if (any) camera->Bounds = MapBounds::FromMinMax(lo, hi);
}

void MapSectionView::CloseOn(Vec2 target, float dt) {
    MapCamera* camera = mapCamera.Get();
    const Vec2 at = camera->position().xy();
    // Covers a share of the remaining distance, 0.1 at rate 6 and 60 frames a second. The cap at 1
    // stops a long frame from overshooting the target. The caller must have checked that the
    // camera exists.
    camera->SetPosition(at + (target - at) * std::min(1.f, followRate * dt));
}

void MapSectionView::FollowPages() {
    MapCamera* camera = mapCamera.Get();
    ScrollSnapRect* pages = scroller.Get();
    if (!camera || !pages) return;
    const int page = pages->_currentPage;
    // The page the map opens on is where the camera already stands.
    if (resync_) {
        resync_ = false;
        syncedPage_ = page;
    }

    if (page != syncedPage_) {
        // The player turned the page: show that page's section.
        syncedPage_ = page;
        if (page >= 0 && page < static_cast<int>(sectionBoxes.size())) {
            gliding_ = true;
            glideTo_ = camera->ApplyBounds(sectionBoxes[static_cast<size_t>(page)].center);
            // Left-over finger movement would otherwise pull against this glide.
            camera->deltaV = {};
        }
    }
    if (camera->touched) gliding_ = false;  // a finger on the map takes over
    if (gliding_) {
        // The bounds may have changed since the glide began. A target outside them could not be
        // reached, and the glide would not end.
        glideTo_ = camera->ApplyBounds(glideTo_);
        CloseOn(glideTo_, Time::deltaTime());
        if (Distance(camera->position().xy(), glideTo_) < 0.01f) gliding_ = false;
        // On its way the camera may cross other sections, which must not turn the pages back.
        return;
    }
    if (pages->_dragging) return;

    // The map was dragged into another section: the pages follow it. The camera's place is
    // taken inside the shown sections, as its late step will put it.
    const float y = camera->ApplyBounds(camera->position().xy()).y;
    const int section = SectionAt(y);
    if (section < 0 || section == page || section >= pages->_pageCount) return;
    // Dragging does not turn pages into a group other than the one shown.
    if (PageGroups::GroupOf(section) != pages->shownGroup()) return;
    const MapBounds& b = sectionBoxes[static_cast<size_t>(section)];
    // The camera must go 0.6 units into the new section before the page turns, so resting near an
    // edge does not flip it back and forth. Coming up from page 0 into a box starting at y = 10,
    // 10.3 stays and 10.7 turns. Higher pages are taken to lie higher up; the next line does the
    // same going down.
    if (y < b.min().y + sectionHysteresis && y > b.min().y - 0.001f && section > page) return;
    if (y > b.max().y - sectionHysteresis && y < b.max().y + 0.001f && section < page) return;
    pages->LerpToPage(section);
    // Takes the page the scroller now reports, so this turn is not read as the player's on the
    // next frame.
    syncedPage_ = pages->_currentPage;
}

void MapSectionView::FollowCharacter() {
    MapCamera* camera = mapCamera.Get();
    LevelsMap* map = LevelsMap::instance();
    WaypointsMover* mover = map ? map->WaypointsMover.Get() : nullptr;
    // A finger on the map wins over the walk, and the walk wins over a page glide.
    if (!camera || !mover || !mover->isRunning() || camera->touched) return;
    gliding_ = false;
    camera->deltaV = {};
    CloseOn(mover->transform().position().xy(), Time::deltaTime());
}

void MapSectionView::WalkToCurrentLevel() {
    // Cleared before the checks, so each return to the map makes just one attempt.
    arrivalPending_ = false;
    LevelsMap* map = LevelsMap::instance();
    if (!map) return;
    const int current = PlayerPrefs::GetInt(PrefKeys::LastUnlock, 0);
    MapLevel* target = LevelsMap::GetLevel(current);
    // The character stays put when the level has no marker, is locked, or is where it already
    // stands.
    if (!target || LevelsMap::IsLevelLocked(current) || map->CharacterLevel == target) return;
    LevelsMap::GoToLevel(current);
}

void MapSectionView::ClipIndicator() {
    GameObject* strip = indicatorStrip.Get();
    if (!strip) return;
    // The interface has no clipping: icons that slid out of the window are simply not shown.
    const float x0 = strip->transform.localPosition.x;
    // Both offsets add up to the place in the window: a strip at -300 shows an icon at 500 (200
    // from the centre) and hides one at 700 (400).
    for (GameObject* icon : strip->children())
        icon->SetActive(std::fabs(x0 + icon->transform.localPosition.x) <= indicatorHalfWidth);
}

}  // namespace vo
