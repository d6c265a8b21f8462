// The moves the bots may choose are exactly the swaps the game lets stand: on a board with holes
// and cages, every listed move is taken when played through the pointer, and a swap left out of
// the list is turned back.
#include <gtest/gtest.h>

#include <algorithm>

#include "SimFixture.h"
#include "board/Item.h"
#include "board/Square.h"
#include "play/LevelManager.h"
#include "sim/LegalMoves.h"
#include "sim/MovePlayer.h"
#include "sim/ReplayPlayback.h"

namespace vo::test {

using namespace vo::sim;

namespace {

constexpr int kCagedLevel = 7;  // holes in the corners and four caged squares
constexpr uint64_t kSeed = 3;

// The moves made when `m` is tried on a fresh copy of the board.
int MovesMadeBy(const LevelSource& level, const SimMove& m) {
    Playthrough run(level, kSeed);
    EXPECT_TRUE(run.Start());
    run.player().nextMove = MoveFeed({m});
    for (int f = 0; f < 240 && !run.Over(); ++f)
        run.Step();
    return run.level().moveID;
}

TEST(LegalMoves, AreTheSwapsTheGameLetsStand) {
    const LevelSource level = ShippedLevel(kCagedLevel);
    std::vector<SimMove> listed, unlisted;
    {
        Playthrough run(level, kSeed);
        ASSERT_TRUE(run.Start());
        LevelManager& lm = run.level();
        for (const MoveInfo& info : LegalMoves(lm)) {
            listed.push_back(info.move);
            EXPECT_GE(info.matched, 3);
        }
        bool cageSeen = false;
        for (int c = 0; c < lm.maxCols; ++c)
            for (int r = 0; r < lm.maxRows; ++r)
                for (SwapDir d : {SwapDir::Right, SwapDir::Down}) {
                    const SimMove m{c, r, d};
                    const Square* a = lm.GetSquare(c, r, false);
                    const Square* b = lm.GetSquare(TargetCol(m), TargetRow(m), false);
                    if (!a || !b || !a->item || !b->item) continue;
                    const bool caged =
                        a->type == SquareTypes::WIREBLOCK || b->type == SquareTypes::WIREBLOCK;
                    cageSeen = cageSeen || caged;
                    if (std::find(listed.begin(), listed.end(), m) == listed.end() &&
                        (caged || unlisted.size() < 4))
                        unlisted.push_back(m);
                }
        ASSERT_TRUE(cageSeen);
        const std::vector<MoveInfo> again = LegalMoves(lm);
        EXPECT_EQ(again.size(), listed.size()) << "looking changed the board";
    }
    ASSERT_FALSE(listed.empty());
    if (listed.size() > 5) listed.resize(5);
    for (const SimMove& m : listed)
        EXPECT_EQ(MovesMadeBy(level, m), 1) << "listed " << MoveText(m) << " was turned back";
    for (const SimMove& m : unlisted)
        EXPECT_EQ(MovesMadeBy(level, m), 0) << "unlisted " << MoveText(m) << " stood";
}

TEST(LegalMoves, AMoveUpOrLeftIsTheSameSwapSeenFromTheOtherSquare) {
    const LevelSource level = ShippedLevel(kCagedLevel);
    Playthrough run(level, kSeed);
    ASSERT_TRUE(run.Start());
    const std::vector<MoveInfo> moves = LegalMoves(run.level());
    ASSERT_FALSE(moves.empty());
    const SimMove m = moves.front().move;
    const SimMove back{TargetCol(m), TargetRow(m),
                       m.dir == SwapDir::Right ? SwapDir::Left : SwapDir::Up};
    EXPECT_EQ(MovesMadeBy(level, back), 1) << MoveText(back);
}

}  // namespace

}  // namespace vo::test
