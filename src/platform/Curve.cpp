/*
 * Keeps keys sorted by time and evaluates a moment by finding the two keys around it and blending
 * their values, in a straight line or as a cubic.
 */
#include "platform/Curve.h"

#include <algorithm>

namespace vo {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(float time, float value) {
    // A key goes after those of equal time, so ties keep the order they were added in, as with the
    // constructor's stable sort.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, auto& k) { return t < k.time; });
    keys_.insert(it, {time, value});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    // Needs no bounds check: t is before the last key's time here.
    while (keys_[i].time < t)
        ++i;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (t - a.time) / span;
    if (linear) return a.value + (b.value - a.value) * u;
    // Tangents from the neighbours (flat at the ends), as a cubic Hermite segment.
    auto slope = [&](size_t k) -> float {
        if (k == 0 || k + 1 >= keys_.size()) return 0;
        const float dt = keys_[k + 1].time - keys_[k - 1].time;
        return dt > 0 ? (keys_[k + 1].value - keys_[k - 1].value) / dt : 0;
    };
    // Slopes are per unit of time but u runs from 0 to 1, hence the scaling by span.
    const float m0 = slope(i - 1) * span, m1 = slope(i) * span;
    const float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

}  // namespace vo
