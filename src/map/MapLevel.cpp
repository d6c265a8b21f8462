/*
 * Shows a marker's state by switching its child objects on and off, and turns a press and release
 * on it into LevelsMap::OnLevelSelected. Stars and lock are handed in through UpdateState, while
 * the stored LastUnlock number decides whether this marker is the current one. Update follows the
 * pointer from frame to frame through over_ and pressed_, and sizes the marker relative to the
 * scale saved in Awake.
 */
#include "map/MapLevel.h"

#include <string>

#include "map/LevelsMap.h"
#include "platform/Camera.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

// A marker may lack some of its parts; an empty reference is skipped.
void Show(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void MapLevel::Awake() {
    _baseScale = transform().localScale;
}

void MapLevel::ShowOwnPicture(bool on) {
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->SetEnabled(on);
}

bool MapLevel::ownPictureShown() const {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    return sr && sr->enabled();
}

void MapLevel::UpdateState(int starsCount, bool isLocked, int levelNumber) {
    StarsCount = starsCount;
    UpdateStars(starsCount);
    IsLocked = isLocked;
    Show(Lock, isLocked);
    // With nothing stored the number reads as 0, so no marker numbered from 1 up is shown as
    // current.
    if (PlayerPrefs::GetInt(PrefKeys::LastUnlock, 0) == levelNumber) {
        ShowOwnPicture(false);
        Show(Current, true);
        Debug::Log("UpdateState is same " + std::to_string(levelNumber));
    } else {
        ShowOwnPicture(true);
        Show(Current, false);
    }
}

// Both star styles are kept up to date, and the hosters decide which one is seen. For n = 2,
// Star1, Star2 and SolidStars2 are on and the rest are off.
void MapLevel::UpdateStars(int n) {
    Show(Star1, n >= 1);
    Show(Star2, n >= 2);
    Show(Star3, n >= 3);
    Show(SolidStars0, n == 0);
    Show(SolidStars1, n == 1);
    Show(SolidStars2, n == 2);
    Show(SolidStars3, n == 3);
}

void MapLevel::UpdateStarsType(vo::StarsType type) {
    Show(StarsHoster, type == vo::StarsType::Separated);
    Show(SolidStarsHoster, type == vo::StarsType::Solid);
}

void MapLevel::CurrentLevelState() {
    Debug::Log("Current Level change state " +
               std::to_string(PlayerPrefs::GetInt(PrefKeys::LastUnlock, 1)));
    ShowOwnPicture(false);
    Show(Lock, false);
    Show(Current, true);
}

void MapLevel::Scale(float factor) {
    // Works from the saved scale, so factors do not pile up: 1.05 followed by 0.95 gives 0.95 of
    // the original size.
    transform().localScale = _baseScale * factor;
    _isScaled = true;
}

void MapLevel::ResetScale() {
    if (_isScaled) transform().localScale = _baseScale;
}

bool MapLevel::PointerOver() const {
    auto* collider = gameObject()->GetComponent<Collider2D>();
    const Camera* camera = Camera::main();
    // Interface drawn over the map hides the marker from the pointer.
    if (!collider || !camera || EventSystem::IsPointerOverUI()) return false;
    const Vec2 screen = world().input.pointerPosition;
    return collider->OverlapPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
}

void MapLevel::Update() {
    if (!LevelsMap::GetIsClickEnabled()) return;
    const InputState& in = world().input;
    const bool over = PointerOver();
    // Scales only on entering or leaving; doing it each frame would overwrite the pressed size set
    // below.
    if (over && !over_) Scale(OverScale);
    if (!over && over_) ResetScale();
    over_ = over;

    if (in.pointerDown && over) {
        pressed_ = true;
        pressAt_ = in.pointerPosition;
        Scale(ClickScale);
    }
    // A cancelled press stays cancelled until the next pointer down, even if the finger comes back
    // to where it started.
    if (pressed_ && in.pointerHeld && Distance(in.pointerPosition, pressAt_) > kClickSlop) {
        pressed_ = false;  // the player is dragging the map
        ResetScale();
    }
    if (in.pointerUp) {
        // The release must be over the marker and near the press: 10 pixels away still counts, 30
        // does not.
        const bool click = pressed_ && over && Distance(in.pointerPosition, pressAt_) <= kClickSlop;
        pressed_ = false;
        if (click) {
            // Size and press state are settled before the call, so listeners find the marker at
            // rest.
            ResetScale();
            LevelsMap::OnLevelSelected(Number);
        }
    }
}

// Clears the pointer state so the marker does not come back enlarged or with a press half done.
void MapLevel::OnDisable() {
    ResetScale();
    over_ = false;
    pressed_ = false;
}

}  // namespace vo
