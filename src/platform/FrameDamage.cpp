#include "platform/FrameDamage.h"

#include <algorithm>
#include <cmath>

namespace vo {

namespace {

void Add(DamageBox& box, const DamageBox& b) {
    box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
           std::max(box.y1, b.y1)};
}

}  // namespace

bool DamagedRect(const std::vector<DamagePiece>& pieces, const DamageBox& area, DamageBox& out) {
    DamageBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const DamagePiece& p : pieces)
        if (p.changed) {
            Add(box, p.now);
            Add(box, p.was);
        }
    // Two pixels more on every side cover rounding to whole pixels of the output.
    auto padded = [&](const DamageBox& b) {
        return DamageBox{
            std::max(area.x0, std::floor(b.x0) - 2), std::max(area.y0, std::floor(b.y0) - 2),
            std::min(area.x1, std::ceil(b.x1) + 2), std::min(area.y1, std::ceil(b.y1) + 2)};
    };
    // Drawing is cut to the damaged rectangle (padded as it will be), and a resampled piece cut
    // by it may sample its picture a pixel differently from the whole piece drawn before: such a
    // piece is taken in whole, which may reach further ones. Should they keep reaching, the
    // frame is drawn whole.
    bool settled = box.x1 <= box.x0;
    for (int round = 0; round < 4 && !settled; ++round) {
        const DamageBox cut = padded(box);
        bool grew = false;
        for (const DamagePiece& p : pieces) {
            if (!p.resampled) continue;
            const DamageBox& b = p.now;
            const bool meets = b.x0 < cut.x1 && b.x1 > cut.x0 && b.y0 < cut.y1 && b.y1 > cut.y0;
            const bool inside =
                b.x0 >= cut.x0 && b.x1 <= cut.x1 && b.y0 >= cut.y0 && b.y1 <= cut.y1;
            if (meets && !inside) {
                const DamageBox was = box;
                Add(box, b);
                grew = grew || box.x0 != was.x0 || box.y0 != was.y0 || box.x1 != was.x1 ||
                       box.y1 != was.y1;
            }
        }
        settled = !grew;
    }
    if (!settled) return false;
    const DamageBox cut = padded(box);
    if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) {
        out = {};  // nothing on screen changed: the picture stands
        return true;
    }
    // Most of the screen changed: drawing it all is as cheap.
    if ((cut.x1 - cut.x0) * (cut.y1 - cut.y0) > 0.7f * (area.x1 - area.x0) * (area.y1 - area.y0))
        return false;
    out = cut;
    return true;
}

}  // namespace vo
