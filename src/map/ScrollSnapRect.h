// The paged scroller of the level map: one page per map section, dragged or turned with the
// arrow buttons, snapping to whole pages. It opens on the page of the current level, keeps only
// the sections of the current group of five pages active (asking the map to refresh its markers
// after each change), and slides the page-indicator strip so the group's icons are in view.
#pragma once

#include <vector>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace vo {

class ScrollSnapRect : public Component {
    struct ClassState {
        ScrollSnapRect* instance = nullptr;
    };

  public:
    int startingPage = 0;  // chosen from "LastUnlock" each time the scroller is shown
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    Ref<GameObject> prevButton, nextButton;
    Sprite unselectedPage, selectedPage;
    Ref<GameObject> pageSelectionIcons;  // the strip: one icon per page
    int _fastSwipeThresholdMaxLimit = 0;
    Ref<ScrollView> _scrollRectComponent;
    Ref<Widget> _scrollRectRect;
    Ref<GameObject> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    Vec2 _lerpTo;
    std::vector<Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
    std::vector<Ref<GameObject>> levelList;  // the map section of each page
    int levelsPerPage = 20;                  // levels one page stands for, to find the start page

    static constexpr ClassWide<&ClassState::instance> instance{};

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetIndicator();
    void SetPagePositions();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);
    void ArrowBtn(int cp);
    void NextButtonTrue();
    void BothButtonTrue();
    void NextButtonFalse();
    void NextScreen();
    void PreviousScreen();
    void showLevelsInitStage();
    void showLevels(int start, int end);
    void HideAllSection();
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    Vec2 contentPosition() const;
    int shownGroup() const { return shownGroup_; }

  private:
    bool TakeScrollView();
    void SetContentPosition(Vec2 p);
    void MoveStrip(int group);
    void ShowGroupOf(int page);
    int ClampPage(int page) const;

    int shownGroup_ = -1;
    bool begun_ = false;
    TweenHandle stripTween_;
};

}  // namespace vo
