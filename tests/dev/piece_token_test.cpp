// Piece tokens are the board lab's item words: each reads back as itself, and nothing else reads.
#include <gtest/gtest.h>

#include "dev/PieceToken.h"

namespace vo {
namespace {

TEST(PieceTokenTest, EveryPieceReadsBackAsItself) {
    for (const char* text : {"0", "5", "3h", "0v", "4p", "B", "I1", "I2", ".", "-"}) {
        const auto t = PieceToken::Parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->Text(), text);
    }
    EXPECT_EQ(PieceToken::Parse("B")->ItemColor(), kBombColor);
    EXPECT_EQ(PieceToken::Parse("I2")->ItemColor(), kIngredientColorBase + 2);
    EXPECT_EQ(PieceToken::Parse("2p")->kind, ItemsTypes::PACKAGE);
    EXPECT_EQ(PieceToken::Parse("2h")->kind, ItemsTypes::HORIZONTAL_STRIPPED);
}

TEST(PieceTokenTest, AnythingElseIsRefused) {
    for (const char* text : {"", "6", "-1", "2x", "22", "3hh", "b", "I3", "I", "..", "10"})
        EXPECT_FALSE(PieceToken::Parse(text)) << text;
}

}  // namespace
}  // namespace vo
