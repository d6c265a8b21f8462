// The player model: a person's pace (seconds a move, longer on a board with few moves), the same
// run from the same seed, and a skill that decides how well it plays.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "sim/PlayerBot.h"
#include "sim/SimRunner.h"

namespace vo::test {

using namespace vo::sim;

namespace {

TEST(PlayerModel, ThinksLongerOnHarderBoardsAndShorterWithSkill) {
    const BoardLook many{20, 3, false}, few{2, 3, false}, striking{20, 9, true};
    EXPECT_GT(MedianThinkSeconds(few, 0.5), MedianThinkSeconds(many, 0.5) + 0.5);
    EXPECT_LT(MedianThinkSeconds(striking, 0.5), MedianThinkSeconds(many, 0.5));
    EXPECT_GT(MedianThinkSeconds(many, 0), MedianThinkSeconds(many, 1) * 1.5);
    // A casual player on a phone takes seconds a move, not a fraction of one.
    for (const BoardLook& look : {many, few, striking})
        for (const double skill : {0.0, 0.5, 1.0}) {
            EXPECT_GE(MedianThinkSeconds(look, skill), 0.6);
            EXPECT_LE(MedianThinkSeconds(look, skill), 12.0);
        }
    EXPECT_GE(MedianThinkSeconds(many, 0.5), 1.5);
}

TEST(PlayerModel, PlaysAtAPersonsPaceAndTheSameFromTheSameSeed) {
    // Twenty seconds on the clock: the bot that moves at once makes many more moves in them.
    const LevelSource timed = SmallLevel("timed", "LIMIT 1/20");
    std::vector<SimMove> first, second;
    std::vector<int> waits;
    const RunOutcome player = PlayOne(timed, 3, BotKind::Player, {}, &first, &waits);
    const RunOutcome again = PlayOne(timed, 3, BotKind::Player, {}, &second);
    EXPECT_EQ(player, again);
    EXPECT_EQ(first, second);
    const RunOutcome greedy = PlayOne(timed, 3, BotKind::Greedy, {});
    EXPECT_GE(player.moves, 2);
    EXPECT_LE(player.moves * 2, greedy.moves)
        << "player " << player.moves << ", greedy " << greedy.moves;
    // Its pauses are the asks it let pass: at 60 frames a second, over a second before each move.
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_GT(waits[i], 40) << "move " << i;
}

TEST(PlayerModel, SkillDecidesHowWellItPlays) {
#ifdef __EMSCRIPTEN__
    // Each planned move takes a thread from the runtime's pool, which gets it back only between
    // turns of the event loop; a test that never yields runs the pool dry.
    GTEST_SKIP() << "the browser build's threads come back to it only between event-loop turns";
#endif
    // A score level of ten moves: the better player scores more over the same games.
    const LevelSource level = SmallLevel("moves", "LIMIT 0/10");
    // On this thread: its planning starts threads of its own.
    auto meanScore = [&](double skill) {
        constexpr int kRuns = 8;
        double sum = 0;
        for (int run = 0; run < kRuns; ++run)
            sum += PlayOne(level, RunSeed(11, level, run), BotKind::Player, {}, nullptr, nullptr,
                           skill)
                       .score;
        return sum / kRuns;
    };
    EXPECT_GT(meanScore(1.0), meanScore(0.0) * 1.15);
}

}  // namespace

}  // namespace vo::test
