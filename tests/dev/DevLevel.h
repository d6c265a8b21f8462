// The level world started on a level with the developer tools switched on, for the tests of the
// board keys and the level-state file: a 6 x 6 board with a hole, layers, a cage and two filling
// blocks, and a folder for "levelstate.txt" that is removed at the end. The board is read and
// the keys pressed through the level world (Pieces, PointAt, Hold, LinesSince).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/LevelText.h"
#include "common/LevelWorld.h"
#include "common/TempFolder.h"
#include "dev/DevTools.h"

namespace vo::test {

inline const std::string kDevLevel = LevelText(
    "00 10 10 10 10 10\n"
    "10 20 50 13 10 10\n"
    "10 10 14 10 10 10\n"
    "10 10 10 10 16 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n",
    kSmallLevelHeader);

struct DevLevel {
    static constexpr int kLevel = 901;

    explicit DevLevel(bool tools = true, const std::string& level = kDevLevel) {
        if (tools) DevTools::Enable(w.hp.world, folder.path());
        w.AddLevel(kLevel, level);
        started = w.StartLevel(kLevel);
    }

    TempFolder folder;
    LevelWorld w;
    bool started = false;
};

}  // namespace vo::test
