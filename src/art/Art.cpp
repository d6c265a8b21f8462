#include "art/Art.h"

#include <algorithm>
#include <cmath>

#include "art/ArtKit.h"
#include "art/MapArt.h"
#include "platform/World.h"

namespace vo::art {

namespace {
// Work done by this thread's painter and synthesizer, whose caches are per thread too; a measure
// of cost for the tests and benchmarks, not state any rule reads.
thread_local ArtCounters t_counters;
}  // namespace

ArtCounters Counters() {
    return t_counters;
}
void CountPainted() {
    ++t_counters.painted;
}
void CountSynthesized() {
    ++t_counters.synthesized;
}

void AddSprite(World& world, const std::string& name, int width, int height,
               std::function<void(Painter&)> paint, float pixelsPerUnit, float detail) {
    world.sprites.Create(
        name, width, height,
        [paint = std::move(paint), width, height, detail](Bitmap& out) {
            // Counts runs of the callback, so a sprite painted at two sizes counts twice.
            CountPainted();
            // A renderer may ask for any size: the painter maps the design onto it, so every
            // size shows the same picture.
            if (out.width <= 0 || out.height <= 0 ||
                out.pixels.size() !=
                    static_cast<size_t>(out.width) * static_cast<size_t>(out.height))
                out = Bitmap(width, height);
            // Detail sets the painter's own resolution: 0.5 on a 160-pixel bitmap paints at 80,
            // and WriteTo carries that to the full size. The minimum of 1 keeps tiny sizes from
            // rounding to zero.
            Painter p(std::max(1, static_cast<int>(std::lround(out.width * detail))),
                      std::max(1, static_cast<int>(std::lround(out.height * detail))),
                      {static_cast<float>(width), static_cast<float>(height)});
            paint(p);
            p.WriteTo(out);
        },
        pixelsPerUnit);
}

void RegisterArt(World& world) {
    RegisterFruitArt(world);
    RegisterPieceArt(world);
    RegisterTileArt(world);
    RegisterCrateArt(world);
    RegisterBeltArt(world);
    RegisterEffectArt(world);
    RegisterSceneArt(world);
    RegisterInterfaceArt(world);
    RegisterIconArt(world);
    RegisterShopArt(world);
    RegisterBoostIconArt(world);
    RegisterWindowArt(world);
    RegisterSounds(world);
    RegisterMusic(world);
    RegisterMapArt(world);
}

}  // namespace vo::art
