// Keeps the map's camera, its page scroller and its character in step: the camera's hard edges
// are the sections of the current group; turning a page glides the camera to that page's
// section, and dragging the map into another section turns the pages along; the camera follows
// the character while it walks; and when the map is shown again after a level, the character
// walks on to the current level.
#pragma once

#include <vector>

#include "map/MapCamera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class ScrollSnapRect;

class MapSectionView : public Component {
  public:
    Ref<ScrollSnapRect> scroller;
    Ref<MapCamera> mapCamera;
    std::vector<MapBounds> sectionBoxes;  // world box of each section, by page
    Ref<GameObject> indicatorStrip;       // its icons outside the window are hidden
    float indicatorHalfWidth = 303;       // canvas pixels either side of the strip's centre
    float followRate = 6;                 // how quickly the camera closes on what it follows
    float sectionHysteresis = 0.6f;       // world units past a section edge before pages turn

    void OnEnable() override;
    void Update() override;

    // The section whose box holds this height (the nearest one outside them all); -1 for none.
    int SectionAt(float y) const;
    bool gliding() const { return gliding_; }

  private:
    void KeepBoundsToShownSections();
    void FollowPages();
    void FollowCharacter();
    void WalkToCurrentLevel();
    void ClipIndicator();
    void CloseOn(Vec2 target, float dt);

    int syncedPage_ = -1;
    bool gliding_ = false;
    Vec2 glideTo_;
    bool shownBefore_ = false;
    bool arrivalPending_ = false;
    bool resync_ = true;  // take the scroller's page as it stands, without a glide
};

}  // namespace vo
