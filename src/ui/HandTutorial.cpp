#include "ui/HandTutorial.h"

#include <algorithm>

#include "board/Item.h"
#include "match/AI.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace vo {

void HandTutorial::OnEnable() {
    PrepareAnimateHand();
}

void HandTutorial::PrepareAnimateHand() {
    if (moving_.IsValid() && !moving_.IsDone()) moving_.Stop();
    moving_ = AnimateHand();
}

Task HandTutorial::AnimateHand() {
    constexpr float speed = 1;
    const Vec2 offset{kOffsetX, kOffsetY};
    // One gesture per round, again and again while the hand is shown.
    for (;;) {
        AI* ai = AI::THIS;
        if (!ai || !ai->tipItem) {
            co_await WaitForFixedUpdate{};  // no move to show yet
            continue;
        }
        // The hand's parent sits at the world's origin, so a world position is a local one.
        const Vec3 tip = ai->tipItem->transform().position();
        const float z = transform().localPosition.z;
        const Vec2 start = Vec2{tip.x, tip.y} + offset;
        const Vec2 end = Vec2{tip.x + ai->vDirection.x, tip.y + ai->vDirection.y} + offset;
        const float distance = Distance(start, end);
        const float startTime = Time::time();
        transform().localPosition = {start.x, start.y, z};
        float f = 0;
        while (distance > 0 && f < 1) {
            co_await WaitForFixedUpdate{};
            f = std::min(1.f, (Time::time() - startTime) * speed / distance);
            const Vec2 p = start + (end - start) * f;
            transform().localPosition = {p.x, p.y, z};
        }
        co_await WaitForFixedUpdate{};
    }
}

}  // namespace vo
