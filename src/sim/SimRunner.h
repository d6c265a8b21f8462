// Runs a batch: every chosen level `runs` times with one bot, on a pool of worker threads, each
// run in a world of its own on the worker's thread. Which runs a shard takes and what seed each
// run gets depend only on the settings, so the records are the same for any thread count and
// any split into shards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/Bot.h"
#include "sim/LevelStats.h"
#include "sim/Playthrough.h"
#include "sim/Replay.h"

namespace vo::sim {

struct RunSettings {
    BotKind bot = BotKind::Greedy;
    double skill = 0.5;  // the player model's (bot Player)
    int runs = 100;
    // The runs played are firstRun .. firstRun + runs - 1, so a batch can be topped up later with
    // exactly the runs a bigger batch would have had.
    int firstRun = 0;
    int threads = 1;
    uint64_t seed = 1;
    int shardIndex = 0, shardCount = 1;  // this process takes the runs with index % count == index
    std::string recordDir;               // non-empty: one replay file per run goes here
    PlayOptions play = DefaultPlayOptions();
    // Called now and then from the calling thread with the runs done and the runs to do.
    std::function<void(size_t, size_t)> progress;

    static PlayOptions DefaultPlayOptions();
};

// The seed of a run's world, from the batch seed, the level and the run's index.
uint64_t RunSeed(uint64_t batchSeed, const LevelSource& level, int run);

// One run to its end; `moves` gets the moves it made and `waits` the asks without a move before
// each (MovePlayer::waits).
RunOutcome PlayOne(const LevelSource& level, uint64_t seed, BotKind bot, const PlayOptions& play,
                   std::vector<SimMove>* moves = nullptr, std::vector<int>* waits = nullptr,
                   double skill = 0.5);

// The replay of a run as played.
Replay MakeReplay(const LevelSource& level, uint64_t seed, const PlayOptions& play,
                  const std::vector<SimMove>& moves, const std::vector<int>& waits,
                  const RunOutcome& outcome);

// One LevelStats per level, in the order given. False with a sentence in `error` when a replay
// could not be written.
bool RunLevels(const std::vector<LevelSource>& levels, const RunSettings& settings,
               std::vector<LevelStats>& out, std::string& error);

}  // namespace vo::sim
