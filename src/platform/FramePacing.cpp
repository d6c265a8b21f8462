#include "platform/FramePacing.h"

#include <algorithm>

namespace vo {

namespace {

// Below half a pixel and one colour step nothing would change on screen; a few pixels or
// colour steps are slow drift; more is motion to draw now. Drift is told by its size on the
// game's screen as well, so that a sharp phone (two or three pixels a logical one) sees a
// hint's pulse as slow as a window does, not as motion.
constexpr float kSeen = 0.5f, kDrift = 3, kDriftLogical = 4;
constexpr int kSeenTint = 1, kDriftTint = 12;

float DriftReach(float pixelsPerLogical) {
    return std::max(kDrift, kDriftLogical * pixelsPerLogical);
}

}  // namespace

FrameChange ClassifyChange(float moved, int tint, float pixelsPerLogical) {
    if (moved >= DriftReach(pixelsPerLogical) || tint > kDriftTint) return FrameChange::Visible;
    if (moved >= kSeen || tint > kSeenTint) return FrameChange::Drift;
    return FrameChange::None;
}

FrameChange ClassifyLoopChange(FrameChange change, IdleLoop loop, float shifted,
                               float pixelsPerLogical) {
    if (change != FrameChange::Visible || loop == IdleLoop::None) return change;
    if (loop == IdleLoop::InPlace && shifted >= DriftReach(pixelsPerLogical)) return change;
    return FrameChange::Drift;
}

bool FramePacer::ShouldDraw(FrameChange change, double now, bool tweening) const {
    switch (change) {
        case FrameChange::Visible:
            return true;
        case FrameChange::Drift:
            // Slow drift alone is drawn at a lower rate; the same small steps are drawn at once
            // while the player is acting or the interface is moving on purpose.
            return now < urgentUntil_ || tweening || now - lastDrawAt_ >= 1 / kDriftRate - kEarly;
        case FrameChange::None:
            break;
    }
    return false;
}

bool FramePacer::Calm(double now, bool tweening) const {
    return last_ != FrameChange::Visible && now >= urgentUntil_ && !tweening;
}

}  // namespace vo
