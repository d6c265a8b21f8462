// Key-frame curves evaluated over time. Between keys the curve is a smooth cubic with tangents
// taken from the neighbouring keys; outside the keys it holds the end values.
#pragma once

#include <initializer_list>
#include <vector>

namespace vo {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    void AddKey(float time, float value);
    float Evaluate(float t) const;
    bool linear = false;
    const std::vector<Keyframe>& keys() const { return keys_; }
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace vo
