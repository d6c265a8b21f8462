// What the test worlds share: a headless world whose level controller owns a board, the silent
// sound clips the board and the level play, and small readers of the board and the sounds. The
// board fixture (common/BoardFixture.h, a board from text) and the level world
// (common/LevelWorld.h, the whole level screen) build on it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "common/LevelText.h"
#include "common/Waits.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"

namespace vo::test {

// The clips the board's pieces, obstacles and boosts play.
inline constexpr std::array<const char*, 20> kBoardClips = {
    "click",          "alert",         "timeOut",
    "cash",           "boostBomb",     "boostColorReplace",
    "explosion",      "getStarIngr",   "strippedExplosion",
    "destroyPackage", "colorBombExpl", "appearStipedColorBomb",
    "appearPackage",  "block_destroy", "wrongMatch",
    "noMatch",        "destroy_0",     "destroy_1",
    "destroy_2",      "belt"};
// And the ones the level around the board adds: swaps, stars, win and loss.
inline constexpr std::array<const char*, 9> kLevelClips = {
    "swish_0",    "swish_1",    "star_0",     "star_1",    "star_2",
    "gameOver_0", "gameOver_1", "complete_0", "complete_1"};

// Registers the clips silent, so the sound holder finds them and the world's audio log shows what
// played; `level` adds the level's own clips.
inline void RegisterSilentClips(World& w, bool level = false) {
    for (const char* name : kBoardClips)
        w.audio.Register(name, 0.1f, nullptr);
    if (level)
        for (const char* name : kLevelClips)
            w.audio.Register(name, 0.1f, nullptr);
}

// A headless world with a level controller. Each fixture makes the controller and its board in
// its own order (the order of objects is the order of their frame steps).
class BoardWorld {
  public:
    explicit BoardWorld(uint64_t seed = 1, std::shared_ptr<MemoryPrefsBackend> store = nullptr)
        : hp(seed, std::move(store)) {}

    Square* SquareAt(int col, int row) const { return lm->GetSquare(col, row, false); }
    Item* ItemAt(int col, int row) const {
        Square* s = SquareAt(col, row);
        return s ? s->item.Get() : nullptr;
    }
    bool NothingFalling() const {
        for (Item* it : lm->GetItems())
            if (it && it->falling) return false;
        return true;
    }
    // How often the clip has played so far.
    int Played(std::string_view clip) const {
        int n = 0;
        for (const std::string& p : hp.world.audio.played)
            n += p == clip;
        return n;
    }

    HeadlessPlatform hp;
    LevelManager* lm = nullptr;
};

}  // namespace vo::test
