// A costly shape measured once on a coarse grid and looked up after, for fills that use the same
// outline many times (a fruit's body is filled, shaded, shadowed and clipped against).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Shapes.h"

namespace vo::art {

// A costly shape measured once on a coarse grid and looked up after (bilinearly). Distances of
// smooth outlines vary gently, so a grid of a few pixels keeps edges exact to a small fraction of
// a pixel while every later fill with the shape becomes cheap.
class Sampled {
  public:
    template <class S>
    explicit Sampled(const S& shape, float spacing = 3, float margin = 28) : box_(shape.bounds()) {
        const Box area = box_.Expand(margin);
        step_ = spacing;
        inv_ = 1 / spacing;
        origin_ = {area.x0, area.y0};
        nx_ = static_cast<int>(std::ceil((area.x1 - area.x0) * inv_)) + 2;
        ny_ = static_cast<int>(std::ceil((area.y1 - area.y0) * inv_)) + 2;
        d_.resize(static_cast<size_t>(nx_) * static_cast<size_t>(ny_));
        for (int j = 0; j < ny_; ++j)
            for (int i = 0; i < nx_; ++i)
                d_[static_cast<size_t>(j * nx_ + i)] =
                    shape({origin_.x + i * step_, origin_.y + j * step_});
    }
    float operator()(Vec2 p) const {
        const float gx = (p.x - origin_.x) * inv_, gy = (p.y - origin_.y) * inv_;
        const float cx = std::clamp(gx, 0.f, static_cast<float>(nx_ - 1) - 1e-3f);
        const float cy = std::clamp(gy, 0.f, static_cast<float>(ny_ - 1) - 1e-3f);
        const int i = static_cast<int>(cx), j = static_cast<int>(cy);
        const float tx = cx - static_cast<float>(i), ty = cy - static_cast<float>(j);
        const float* row = &d_[static_cast<size_t>(j * nx_ + i)];
        const float top = row[0] + (row[1] - row[0]) * tx;
        const float bottom = row[nx_] + (row[nx_ + 1] - row[nx_]) * tx;
        // Beyond the grid the distance to it is added: still a safe lower bound.
        const float outside = std::fabs(gx - cx) + std::fabs(gy - cy);
        return top + (bottom - top) * ty + outside * step_;
    }
    Box bounds() const { return box_; }

  private:
    Box box_;
    Vec2 origin_;
    float step_ = 1, inv_ = 1;
    int nx_ = 0, ny_ = 0;
    std::vector<float> d_;
};

}  // namespace vo::art
