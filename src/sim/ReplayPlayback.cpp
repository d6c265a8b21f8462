/*
 * Plays a recorded run again and compares its end with the recorded one. RunReplayFile reads the
 * file, ReplayLevel finds the level it was played on, and PlayReplay sets up a Playthrough with
 * the recorded seed, step and thinking time. MoveFeed then stands in for the player, giving the
 * moves and the pauses between them in answer to the asks on a quiet board. The result goes out as
 * JSON, and the return value tells whether it matched.
 */
#include "sim/ReplayPlayback.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "board/LevelData.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/MovePlayer.h"

namespace vo::sim {

// A file named by the replay wins over the data folder's level of that number. out is filled only
// once the text has been read, so a failure leaves it as it was.
bool ReplayLevel(const Replay& replay, const std::filesystem::path& dataDir, LevelSource& out,
                 std::string& error) {
    const std::filesystem::path file =
        replay.file.empty() ? dataDir / "Levels" / (std::to_string(replay.level) + ".txt")
                            : std::filesystem::path(replay.file);
    std::string problem;
    std::optional<std::string> text = ReadWholeFile(file, &problem, kMostLevelBytes);
    if (!text) {
        error = "the replay's level cannot be read from " + file.string() + ": " + problem;
        return false;
    }
    out.number = replay.level;
    out.text = std::move(*text);
    out.label = replay.file.empty() ? std::to_string(replay.level) : replay.file;
    return true;
}

// Answers as the original chooser did, ask by ask. With a wait of 2 for the first move, the first
// two asks get none and the third gets the move.
std::function<std::optional<SimMove>()> MoveFeed(std::vector<SimMove> moves,
                                                 std::vector<int> waits) {
    struct Feed {
        std::vector<SimMove> moves;
        std::vector<int> waits;
        size_t next = 0;
        int waited = 0;  // asks answered with none before the next move
    };
    // std::function copies its target, so the position is held in shared state: a copy of the feed
    // carries on from the same move instead of starting over.
    auto feed = std::make_shared<Feed>(Feed{std::move(moves), std::move(waits)});
    return [feed]() -> std::optional<SimMove> {
        Feed& f = *feed;
        // Once the moves are used up each ask gets none, so a level still in play ends by the
        // run's stall or time limit.
        if (f.next >= f.moves.size()) return std::nullopt;
        if (f.next < f.waits.size() && f.waited < f.waits[f.next]) {
            ++f.waited;
            return std::nullopt;
        }
        f.waited = 0;
        return f.moves[f.next++];
    };
}

RunOutcome PlayReplay(const Replay& replay, const LevelSource& level) {
    PlayOptions options;
    options.frameStep = replay.step;
    options.thinkSeconds = replay.think;
    Playthrough run(level, replay.seed, options);
    if (!run.Start()) {
        RunOutcome o = run.Outcome();
        // Set by hand, because Outcome() leaves it false when there is no level manager.
        o.stuck = true;
        return o;
    }
    run.player().nextMove = MoveFeed(replay.moves, replay.waits);
    return run.PlayToEnd();
}

ReplayResult ResultOf(const RunOutcome& o) {
    return {o.won, o.stars, o.score, o.moves, o.movesLeft};
}

// Returns 0 when the run ended as recorded, 1 when it ended differently and 2 when the replay or
// its level could not be read.
int RunReplayFile(const std::string& file, const std::filesystem::path& dataDir, std::ostream& out,
                  std::ostream& err) {
    std::string problem;
    std::optional<std::string> text = ReadWholeFile(file, &problem);
    if (!text) {
        err << Printable(file) << ": " << problem << "\n";
        return 2;
    }
    std::string error;
    std::optional<Replay> replay = ReadReplay(*text, error);
    LevelSource level;
    if (!replay || !ReplayLevel(*replay, dataDir, level, error)) {
        err << Printable(file) << ": " << Printable(error) << "\n";
        return 2;
    }
    const RunOutcome o = PlayReplay(*replay, level);
    const ReplayResult got = ResultOf(o);
    nlohmann::ordered_json j;
    j["level"] = level.label;
    j["seed"] = replay->seed;
    j["moves"] = replay->moves.size();
    j["state"] = o.state;
    j["won"] = got.won;
    j["stars"] = got.stars;
    j["score"] = got.score;
    j["movesMade"] = got.moves;
    j["movesLeft"] = got.movesLeft;
    j["invariantFailures"] = o.invariantFailures;
    // A replay without a RESULT line has nothing to differ from and counts as the same, with
    // asRecorded left out. This also means the recorded result exists whenever the message below
    // is written.
    const bool same = !replay->result || *replay->result == got;
    if (replay->result) j["asRecorded"] = same;
    out << j.dump(2) << "\n";
    if (!same)
        err << Printable(file) << ": the replay ended " << ResultText(got) << " but was recorded "
            << ResultText(*replay->result) << "\n";
    return same ? 0 : 1;
}

}  // namespace vo::sim
