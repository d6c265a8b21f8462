// A level in play with the developer tools switched on, for the tests of the board keys and the
// level-state file: a 6 x 6 board with a hole, layers, a cage and two filling blocks, and a folder
// for "levelstate.txt" that is removed at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/PieceNotation.h"
#include "board/Square.h"
#include "dev/DevTools.h"
#include "play/LevelWorld.h"
#include "tools/TempFolder.h"

namespace vo::test {

inline const std::string kDevLevel =
    "MODE 0\nSIZE 6/6\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 100/200/300\n"
    "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n"
    "00 10 10 10 10 10\n"
    "10 20 50 13 10 10\n"
    "10 10 14 10 10 10\n"
    "10 10 10 10 16 10\n"
    "10 10 10 10 10 10\n"
    "10 10 10 10 10 10\n";

class DevLevel {
  public:
    static constexpr int kLevel = 901;

    explicit DevLevel(bool tools = true, const std::string& level = kDevLevel) {
        DevTools::Instance = nullptr;  // a world of an earlier test on this thread is gone
        if (tools) DevTools::Enable(w.hp.world, folder.path());
        w.AddLevel(kLevel, level);
        started = w.StartLevel(kLevel);
    }

    // The board as piece tokens, row by row.
    std::string Pieces() const {
        std::string out;
        for (int r = 0; r < w.lm->maxRows; ++r) {
            for (int c = 0; c < w.lm->maxCols; ++c)
                out += (c ? " " : "") + Piece::On(w.lm->GetSquare(c, r)).Text();
            out += "\n";
        }
        return out;
    }
    Item* ItemAt(int col, int row) const {
        Square* s = w.lm->GetSquare(col, row);
        return s ? s->item.Get() : nullptr;
    }
    // Puts the pointer over a square, as the mouse would hover there.
    void PointAt(int col, int row) {
        const Vec3 at = w.lm->GetSquare(col, row)->transform().position();
        w.hp.PointerMove(Camera::main()->WorldToScreenPoint(at).xy());
        w.hp.Step();
    }
    void Hold(Key k, bool down) {
        w.hp.world.input.Queue({down ? InputEvent::KeyDown : InputEvent::KeyUp, {}, k});
        w.hp.Step();
    }
    // Log lines written since `from`.
    std::vector<std::string> LinesSince(size_t from) const {
        const auto& all = w.hp.world.log.Lines();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    size_t LogSize() const { return w.hp.world.log.Lines().size(); }

    TempFolder folder;
    LevelWorld w;
    bool started = false;
};

}  // namespace vo::test
