// Conveyor belts in a level file: the codes that lay them, and the tracks the loader refuses
// because they would not close into loops.
#include <gtest/gtest.h>

#include <string>

#include "board/Belts.h"
#include "board/LevelData.h"

namespace vo::test {

namespace {

struct TrackCase {
    const char* name;
    const char* rows;  // square rows of a SIZE line's board
    int cols, rowsCount;
    int line;             // 0: the track loads
    const char* message;  // a piece of the error
};

class BeltTrack : public ::testing::TestWithParam<TrackCase> {};

}  // namespace

TEST_P(BeltTrack, LoadsOnlyClosedLoops) {
    const TrackCase& c = GetParam();
    LevelData data;
    const std::string text = "MODE 0\nSIZE " + std::to_string(c.cols) + "/" +
                             std::to_string(c.rowsCount) + "\n" + c.rows;
    const bool ok = ReadLevelData(text, data);
    if (c.line == 0) {
        EXPECT_TRUE(ok) << data.loadErrorLine << ": " << data.loadError;
        return;
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(data.loadErrorLine, c.line) << data.loadError;
    EXPECT_NE(data.loadError.find(c.message), std::string::npos) << data.loadError;
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, BeltTrack,
    ::testing::Values(
        TrackCase{"SquareLoop", "60 70\n90 80\n", 2, 2, 0, ""},
        TrackCase{"TwoSquaresBackAndForth", "60 80 10\n", 3, 1, 0, ""},
        TrackCase{"TwoLoopsBesidePlainSquares", "10 60 70 60 70\n00 90 80 90 80\n", 5, 2, 0, ""},
        TrackCase{"PointsAtAPlainSquare", "60 70\n90 10\n", 2, 2, 3,
                  "belt at (1, 0) (down) points off the track, at (1, 1)"},
        TrackCase{"PointsOffTheBoard", "10 10\n10 10\n10 60\n", 2, 3, 5,
                  "belt at (1, 2) (right) points off the board"},
        TrackCase{"PointsAtAHole", "60 00\n", 2, 1, 3, "points at a hole at (1, 0)"},
        TrackCase{"TwoBeltsFeedOne", "60 70 80\n90 80 90\n", 3, 2, 3,
                  "belt at (2, 0) (left) and the belt at (0, 0) both point at (1, 0)"},
        TrackCase{"ObstacleOnABelt", "63 80\n", 2, 1, 3, "carries an obstacle"},
        // The first fault in reading order names its own row.
        TrackCase{"FaultOnALaterRow", "60 80\n10 10\n70 10\n", 2, 3, 5,
                  "belt at (0, 2) (down) points off the board"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeltTrack, CodesLayBeltsOnPlainSquares) {
    LevelData data;
    ASSERT_TRUE(ReadLevelData("SIZE 4/2\n60 70 60 70\n90 80 90 80\n", data)) << data.loadError;
    const BeltDir want[] = {BeltDir::Right, BeltDir::Down, BeltDir::Right, BeltDir::Down,
                            BeltDir::Up,    BeltDir::Left, BeltDir::Up,    BeltDir::Left};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(data.levelSquaresFile[i].belt, want[i]) << i;
        EXPECT_EQ(data.levelSquaresFile[i].block, SquareTypes::EMPTY) << i;
    }
    // The picture of a turn knows who feeds it: (1, 0) is fed from its left, (1, 1) from above.
    EXPECT_EQ(BeltFeeder(data.levelSquaresFile, 4, 2, 1, 0), 0);
    EXPECT_EQ(BeltFeeder(data.levelSquaresFile, 4, 2, 1, 1), 1);
    EXPECT_EQ(BeltFeeder(data.levelSquaresFile, 4, 2, 0, 0), 4);
}

}  // namespace vo::test
