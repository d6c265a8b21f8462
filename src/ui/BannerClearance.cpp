/*
 * In each LateUpdate, seats its object at the height Awake recorded plus the banner's, writing the
 * position only when it changes.
 */
#include "ui/BannerClearance.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace vo {

void BannerClearance::Awake() {
    baseY_ = transform().localPosition.y;
}

void BannerClearance::LateUpdate() {
    Vec3 p = transform().localPosition;
    // Measured from the stored base rather than the current height, so the lift can't add up frame
    // after frame.
    const float y = baseY_ + world().app.bannerBottom;
    if (p.y != y) {
        p.y = y;
        transform().localPosition = p;
    }
}

}  // namespace vo
