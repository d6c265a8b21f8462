#include "art/FruitCache.h"

#include <deque>

#include "art/ArtKit.h"

namespace vo::art {

namespace {
// Pictures of one fruit are registered side by side, so two entries cover a renderer that
// paints in that order; any other order only costs a repaint. Kept per thread, not per world: an
// entry is pixels keyed by colour and size, the same whichever world asks, so it is a cache and
// no game state.
constexpr size_t kKept = 2;
thread_local std::deque<FruitCache::Entry> t_entries;
}  // namespace

const FruitCache::Entry& FruitCache::Get(int color, const Painter& like) {
    for (const Entry& e : t_entries)
        if (e.color == color && e.pixelWidth == like.pixelWidth() &&
            e.pixelHeight == like.pixelHeight() && e.width == like.width() &&
            e.height == like.height())
            return e;
    Entry e;
    e.color = color;
    e.pixelWidth = like.pixelWidth();
    e.pixelHeight = like.pixelHeight();
    e.width = like.width();
    e.height = like.height();
    e.fruit = like.Blank();
    e.body = like.Blank();
    PaintFruit(e.fruit, color, Frame::Of(e.fruit), &e.body);
    if (t_entries.size() >= kKept) t_entries.pop_front();
    t_entries.push_back(std::move(e));
    return t_entries.back();
}

}  // namespace vo::art
