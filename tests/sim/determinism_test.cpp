// A batch's records depend only on its settings: the same for one worker or several, and the same
// when the batch is split into shards and joined again. A recorded run plays back to its outcome.
#include <gtest/gtest.h>

#include "SimFixture.h"
#include "sim/ReplayPlayback.h"
#include "sim/SimReport.h"
#include "sim/SimRunner.h"

namespace vo::test {

using namespace vo::sim;

namespace {

std::vector<LevelSource> Levels() {
    return {SmallLevel("moves"), SmallLevel("timed", "LIMIT 1/6")};
}

// Two batches are compared through the text of their reports. The header repeats bot, runs, seed
// and shard but leaves the thread count out, so changing only the number of workers cannot change
// the text by itself.
std::string Batch(RunSettings s) {
    std::vector<LevelStats> stats;
    std::string error;
    // EXPECT rather than ASSERT: an ASSERT returns without a value, which a function returning a
    // string cannot do.
    EXPECT_TRUE(RunLevels(Levels(), s, stats, error)) << error;
    BatchInfo info{BotName(s.bot), s.runs, s.seed, s.shardIndex, s.shardCount};
    return ReportJson(info, stats, false);
}

TEST(SimDeterminism, RecordsAreTheSameForAnyThreadsAndAnySharding) {
    RunSettings s;
    s.bot = BotKind::Random;
    s.runs = 3;
    s.seed = 42;
    s.threads = 1;
    const std::string one = Batch(s);
    s.threads = 3;
    EXPECT_EQ(Batch(s), one) << "three workers";

    std::vector<std::pair<BatchInfo, std::vector<LevelStats>>> parts;
    // Three runs of two levels make six games for four shards, so the shares cannot come out
    // equal.
    for (int i = 0; i < 4; ++i) {
        s.threads = 2;
        s.shardIndex = i;
        s.shardCount = 4;
        auto& part = parts.emplace_back();
        std::string error;
        ASSERT_TRUE(ReadReport(Batch(s), part.first, part.second, error)) << error;
    }
    BatchInfo info;
    std::vector<LevelStats> joined;
    std::string error;
    ASSERT_TRUE(MergeReports(parts, info, joined, error)) << error;
    // The whole text is compared, so the joined header must read as one unsplit batch too, not
    // just the records.
    EXPECT_EQ(ReportJson(info, joined, false), one) << "four shards joined";
    // Three of the four would pass for a smaller batch: refused.
    parts.pop_back();
    EXPECT_FALSE(MergeReports(parts, info, joined, error));
    // Shards count from 0: the part dropped, the last of four, is number 3.
    EXPECT_NE(error.find("shard 3/4 is missing"), std::string::npos) << error;

    // The seed does matter: another batch seed plays other games.
    s.shardIndex = 0;
    // The loop left the settings on shard 3 of 4. They go back to a whole batch, or the shard
    // fields alone would tell the two texts apart.
    s.shardCount = 1;
    s.seed = 43;
    EXPECT_NE(Batch(s), one);
}

TEST(SimDeterminism, ARecordedRunPlaysBackToItsOutcome) {
    // The player model spends its think time as asks without a move: the replay keeps them.
    for (const BotKind bot : {BotKind::Greedy, BotKind::Player})
        for (const LevelSource& level : Levels()) {
            SCOPED_TRACE(BotName(bot));
            const uint64_t seed = RunSeed(7, level, 0);
            PlayOptions play;
            std::vector<SimMove> moves;
            std::vector<int> waits;
            const RunOutcome played = PlayOne(level, seed, bot, play, &moves, &waits);
            ASSERT_FALSE(played.stuck) << level.label << " ended in " << played.state;
            EXPECT_EQ(played.invariantFailures, 0) << played.firstFailure;
            ASSERT_FALSE(moves.empty());

            std::string error;
            const std::optional<Replay> back =
                ReadReplay(WriteReplay(MakeReplay(level, seed, play, moves, waits, played)), error);
            ASSERT_TRUE(back) << error;
            EXPECT_EQ(back->moves, moves);
            const RunOutcome again = PlayReplay(*back, level);
            EXPECT_EQ(ResultOf(again), ResultOf(played)) << level.label;
            EXPECT_EQ(again.reshuffles, played.reshuffles);
        }
}

TEST(SimDeterminism, TheLookaheadPlaysLegallyAndAlwaysTheSameWay) {
    const LevelSource level = SmallLevel("short", "LIMIT 0/3");
    std::vector<SimMove> first, second;
    const RunOutcome a = PlayOne(level, 5, BotKind::Lookahead, {}, &first);
    const RunOutcome b = PlayOne(level, 5, BotKind::Lookahead, {}, &second);
    // The limit is three moves, and a swap that is turned back does not count as one.
    EXPECT_EQ(a.moves, 3) << "every move it chose stood";
    EXPECT_EQ(first, second);
    EXPECT_EQ(a, b);
}

}  // namespace

}  // namespace vo::test
