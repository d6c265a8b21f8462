// Linking portal pairs when a board is built: reading order pairs them, the rings share a tint,
// and a pair that cannot work is left unlinked so the board still plays.
#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "common/BoardFixture.h"
#include "platform/Graphics.h"

namespace vo::test {

namespace {

// Where each end of the board leads, "c,r>c,r" for every linked entry in reading order.
std::string Links(BoardFixture& f) {
    std::string out;
    for (int r = 0; r < f.lm->maxRows; ++r)
        for (int c = 0; c < f.lm->maxCols; ++c) {
            const Square* s = f.SquareAt(c, r);
            if (!s || s->portal != PortalEnd::ENTRY || !s->portalPartner) continue;
            const Square* x = s->portalPartner.Get();
            if (!out.empty()) out += " ";
            out += std::to_string(c) + "," + std::to_string(r) + ">" + std::to_string(x->col) +
                   "," + std::to_string(x->row);
        }
    return out;
}

}  // namespace

TEST(PortalPairs, TheKthEntryInReadingOrderLeadsToTheKthExit) {
    BoardFixture f;
    // Exits in reading order: (3, 0), then (1, 1) under a hole; entries: (0, 2), then (2, 2)
    // above a hole.
    ASSERT_TRUE(
        f.Build(LevelText("10 00 10 12\n"
                          "10 12 10 10\n"
                          "11 10 11 10\n"
                          "10 10 00 10\n"
                          "00 10 00 10\n")));
    EXPECT_EQ(Links(f), "2,2>1,1") << "(0, 2) has a square below it: its pair is left unlinked";
    BoardFixture g;
    ASSERT_TRUE(
        g.Build(LevelText("10 00 10 12\n"
                          "10 12 10 10\n"
                          "11 10 11 10\n"
                          "00 10 00 10\n")));
    EXPECT_EQ(Links(g), "0,2>3,0 2,2>1,1");
    EXPECT_TRUE(g.lm->board.hasPortals);
    EXPECT_EQ(g.lm->board.FeedingEntry(3), g.SquareAt(0, 2));
    EXPECT_EQ(g.lm->board.FeedingEntry(0), nullptr);
    // Both rings of a pair wear its tint, and the two pairs differ.
    const auto tint = [&](int c, int r) {
        GameObject* ring = g.SquareAt(c, r)->gameObject()->transform.Find(
            g.SquareAt(c, r)->portal == PortalEnd::ENTRY ? "PortalEntry(Clone)"
                                                         : "PortalExit(Clone)");
        return ring ? ring->GetComponent<SpriteRenderer>()->color : Color{};
    };
    EXPECT_EQ(tint(0, 2), tint(3, 0));
    EXPECT_EQ(tint(2, 2), tint(1, 1));
    EXPECT_NE(tint(0, 2), tint(2, 2));
}

TEST(PortalPairs, ALoopOrAnUnpairedEndIsLeftUnlinked) {
    BoardFixture loop;
    // Column 1 feeds column 0 and column 0 feeds column 1: items would go round for ever.
    ASSERT_TRUE(
        loop.Build(LevelText("12 00\n"
                             "10 12\n"
                             "10 11\n"
                             "11 00\n")));
    EXPECT_EQ(Links(loop), "");
    EXPECT_FALSE(loop.lm->board.hasPortals);
    BoardFixture odd;
    ASSERT_TRUE(
        odd.Build(LevelText("10 12 12\n"
                            "11 10 10\n")));
    EXPECT_EQ(Links(odd), "0,1>1,0") << "the second exit has no entry and does nothing";
}

}  // namespace vo::test
