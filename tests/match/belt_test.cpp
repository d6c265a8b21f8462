// Conveyor belts in play: after a swap that stands, once the board has settled, every item on a
// belt moves one step along its arrow; lines the step makes go as a cascade that costs no move.
#include <gtest/gtest.h>

#include <string>

#include "common/LabCase.h"
#include "platform/World.h"

namespace vo::test {

namespace {

// Two plain rows over a loop of belts: right along row 2, down at its end, left along row 3 and
// up at its start.
const std::vector<std::string> kLoop = {"10 10 10 10", "10 10 10 10", "60 60 60 70", "90 80 80 80"};

}  // namespace

TEST(Belts, CarryEveryItemOneStepAfterAMove) {
    // The swap clears the 0s of the top row; then the loop turns one step.
    LabRun run =
        LabCase{.items = {"0 1 0 3", "1 0 2 4", "2 3 4 2", "3 4 2 3"}, .squares = kLoop}.Run(true);
    EXPECT_TRUE(run.Swap(1, 0, SwapDir::Down));
    EXPECT_EQ(run.Board(), (Rows{". . . 3", "1 1 2 4", "3 2 3 4", "4 2 3 2"}));
    EXPECT_EQ(run.lm().Limit, 19);
    int whirrs = 0;
    for (const std::string& clip : run.hp().world.audio.played)
        whirrs += clip == "belt";
    EXPECT_EQ(whirrs, 1);
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Belts, LinesTheyMakeGoWithoutAMove) {
    // The step brings the 2 from (0, 3) up beside the 2s of row 2: that line goes too, and the
    // plain items above fall onto the belt (the 3 slides down into the gap beside it).
    LabRun run =
        LabCase{.items = {"0 1 0 3", "1 0 2 4", "2 2 4 2", "2 4 1 3"}, .squares = kLoop}.Run(true);
    EXPECT_TRUE(run.Swap(1, 0, SwapDir::Down));
    EXPECT_EQ(run.Board(), (Rows{". . . .", ". . 3 4", "1 1 2 4", "4 1 3 2"}));
    EXPECT_EQ(run.Destroyed("0"), 3);
    EXPECT_EQ(run.Destroyed("2"), 3);
    EXPECT_EQ(run.lm().Limit, 19) << "the belt's line costs no move";
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Belts, TheTrackIsDrawnTurnedItsWayAndBentWhereItTurns) {
    // The loop of kLoop: straight pieces along the rows, turns at the four corners.
    LabRun run =
        LabCase{.items = {"0 1 0 3", "1 0 2 4", "2 3 4 2", "3 4 2 3"}, .squares = kLoop}.Run(true);
    struct Want {
        int col, row;
        const char* sprite;
        float rotation;
    };
    const Want wants[] = {{0, 2, "belt_turn_right", 0},   {1, 2, "belt_straight", 0},
                          {3, 2, "belt_turn_right", 270}, {3, 3, "belt_turn_right", 180},
                          {1, 3, "belt_straight", 180},   {0, 3, "belt_turn_right", 90}};
    for (const Want& w : wants) {
        SCOPED_TRACE(std::to_string(w.col) + ", " + std::to_string(w.row));
        GameObject* belt =
            run.lm().GetSquare(w.col, w.row, false)->gameObject()->transform.Find("Belt(Clone)");
        ASSERT_NE(belt, nullptr);
        const SpriteInfo* info =
            run.hp().world.sprites.Info(belt->GetComponent<SpriteRenderer>()->sprite);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, w.sprite);
        EXPECT_EQ(belt->transform.localRotation, w.rotation);
    }
    EXPECT_EQ(run.lm().GetSquare(0, 0, false)->gameObject()->transform.Find("Belt(Clone)"),
              nullptr);
}

TEST(Belts, StandStillWhenTheSwapIsRefused) {
    LabRun run =
        LabCase{.items = {"0 1 0 3", "1 0 2 4", "2 3 4 2", "3 4 2 3"}, .squares = kLoop}.Run(true);
    EXPECT_FALSE(run.Swap(3, 0, SwapDir::Down));
    EXPECT_EQ(run.Board(), (Rows{"0 1 0 3", "1 0 2 4", "2 3 4 2", "3 4 2 3"}));
    EXPECT_EQ(run.lm().Limit, 20);
}

TEST(Belts, MoveAfterAHandSwapButNotAfterABomb) {
    // The bomb is no swap: the loop stays. The hand's swap stands without a line: it turns.
    LabRun run = LabCase{.items = {"0 1 0 3", "1 0 2 4", "2 3 4 2", "3 4 2 3"},
                         .squares = kLoop,
                         .swaps = {"BOOST Bomb 3 0", "BOOST Hand 0 3 right"}}
                     .Run(true);
    ASSERT_TRUE(run.lab->PlayBoost(run.scenario.swaps[0]));
    Rows rows = run.Board();
    EXPECT_EQ(rows[2], "2 3 4 2");
    EXPECT_EQ(rows[3], "3 4 2 3");
    ASSERT_TRUE(run.lab->PlayBoost(run.scenario.swaps[1]));
    rows = run.Board();
    EXPECT_EQ(rows[2], "4 2 3 4");
    EXPECT_EQ(rows[3], "3 2 3 2");
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

TEST(Belts, SpecialsAndIngredientsRide) {
    // A two-square belt trades its pair every move: here the stripe and the ingredient.
    LabRun run = LabCase{.items = {"0 1 0 3", "1 0 2 4", "2h I1 4 2", "3 4 2 3"},
                         .squares = {"10 10 10 10", "10 10 10 10", "60 80 10 10", "10 10 10 10"},
                         .header =
                             "MODE 2\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10/20/30\n"
                             "COLLECT COUNT 1/0\nCOLLECT ITEMS 1/0\n"}
                     .Run(true);
    EXPECT_TRUE(run.Swap(1, 0, SwapDir::Down));
    EXPECT_EQ(run.Board(), (Rows{". . . 3", "1 1 2 4", "I1 2h 4 2", "3 4 2 3"}));
    EXPECT_EQ(CheckQuietBoard(run.lm().cascade, {.refill = false}), "");
}

}  // namespace vo::test
