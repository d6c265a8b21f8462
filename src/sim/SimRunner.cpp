/*
 * Plays the runs of a batch that fall to this shard on a pool of threads and gathers the results
 * by level. RunLevels lists the jobs first, and workers then take them by index; each job gets its
 * seed from RunSeed, is played by PlayOne and, if a record folder is set, is written as a replay
 * built by MakeReplay. Neither the seed nor the place of a result depends on which thread did the
 * job.
 */
#include "sim/SimRunner.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/AtomicFile.h"
#include "sim/MovePlayer.h"

namespace vo::sim {

namespace {

// Each step can be undone in wrapping 64-bit arithmetic, as both multipliers are odd, so different
// inputs never give the same output.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Bytes are read as unsigned char, so a non-ASCII label hashes alike whether char is signed or
// not.
uint64_t LabelHash(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// A file name from a level's label: the shipped level's number, or the file's name with a mark of
// its whole path, so two files of the same name in different folders keep their replays apart.
std::string FileLabel(const LevelSource& level) {
    if (level.label == std::to_string(level.number)) return level.label;
    std::string name = std::filesystem::path(level.label).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    char mark[16];
    std::snprintf(mark, sizeof mark, "%08x", static_cast<unsigned>(LabelHash(level.label)));
    return name + "-" + mark;
}

struct Job {
    size_t level;
    int run;
};

}  // namespace

PlayOptions RunSettings::DefaultPlayOptions() {
    PlayOptions p;
    p.frameStep = 1.f / 60;
    return p;
}

// Uses only the batch seed, the label and the run number, so a run has the same seed in any shard.
// Within one level, different run numbers give different seeds, as Mix never maps two inputs to
// one.
uint64_t RunSeed(uint64_t batchSeed, const LevelSource& level, int run) {
    return Mix(Mix(batchSeed) ^ Mix(LabelHash(level.label) + static_cast<uint64_t>(run)));
}

RunOutcome PlayOne(const LevelSource& level, uint64_t seed, BotKind kind, const PlayOptions& play,
                   std::vector<SimMove>* moves, std::vector<int>* waits, double skill) {
    Playthrough run(level, seed, play);
    // A run that cannot start counts as stuck and leaves `moves` and `waits` untouched.
    if (!run.Start()) {
        RunOutcome o = run.Outcome();
        o.stuck = true;
        return o;
    }
    std::unique_ptr<Bot> bot = MakeBot(kind, level, seed, skill);
    // The callback holds `bot` and `run` by reference, so it must not be called after this
    // function returns.
    run.player().nextMove = [&]() { return bot->Choose(run); };
    RunOutcome o = run.PlayToEnd();
    if (moves) *moves = run.player().played;
    if (waits) *waits = run.player().waits;
    return o;
}

Replay MakeReplay(const LevelSource& level, uint64_t seed, const PlayOptions& play,
                  const std::vector<SimMove>& moves, const std::vector<int>& waits,
                  const RunOutcome& o) {
    Replay r;
    r.level = level.number;
    if (level.label != std::to_string(level.number)) r.file = level.label;
    r.seed = seed;
    r.step = play.frameStep;
    r.think = play.thinkSeconds;
    r.moves = moves;
    r.waits = waits;
    r.result = ReplayResult{o.won, o.stars, o.score, o.moves, o.movesLeft};
    return r;
}

bool RunLevels(const std::vector<LevelSource>& levels, const RunSettings& s,
               std::vector<LevelStats>& out, std::string& error) {
    std::vector<Job> jobs;
    size_t global = 0;
    // The index counts on across levels, so runs are dealt out in turn: with 2 levels, runs 0 to 2
    // and 2 shards, shard 0 gets runs 0 and 2 of the first level and run 1 of the second.
    // shardCount must be above 0.
    for (size_t l = 0; l < levels.size(); ++l)
        for (int r = s.firstRun; r < s.firstRun + s.runs; ++r, ++global)
            if (global % static_cast<size_t>(s.shardCount) == static_cast<size_t>(s.shardIndex))
                jobs.push_back({l, r});
    if (!s.recordDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(s.recordDir, ec);
        if (ec) {
            error = "cannot make the folder " + s.recordDir + ": " + ec.message();
            return false;
        }
    }

    // Sized before the threads start and never resized; each worker writes only its own job's
    // slot, so no lock is needed.
    std::vector<RunRecord> records(jobs.size());
    std::vector<double> seconds(jobs.size());
    std::atomic<size_t> next{0}, done{0};
    std::atomic<bool> writeFailed{false};
    std::mutex errorLock;
    std::mutex doneLock;
    std::condition_variable doneChanged;
    auto worker = [&] {
        for (;;) {
            const size_t j = next.fetch_add(1);
            if (j >= jobs.size()) return;
            const auto start = std::chrono::steady_clock::now();
            const LevelSource& level = levels[jobs[j].level];
            const int run = jobs[j].run;
            const uint64_t seed = RunSeed(s.seed, level, run);
            std::vector<SimMove> moves;
            std::vector<int> waits;
            const RunOutcome o = PlayOne(level, seed, s.bot, s.play, &moves, &waits, s.skill);
            records[j] = {run,     o.won,       o.stuck,      o.stars,        o.score,
                          o.moves, o.movesLeft, o.reshuffles, o.cascadeWaves, o.invariantFailures};
            if (!s.recordDir.empty()) {
                const std::filesystem::path file =
                    std::filesystem::path(s.recordDir) /
                    ("level-" + FileLabel(level) + "-run-" + std::to_string(run) + ".replay");
                std::string problem;
                if (!WriteFileAtomically(
                        file, WriteReplay(MakeReplay(level, seed, s.play, moves, waits, o)),
                        problem)) {
                    std::lock_guard lock(errorLock);
                    // Only the first failure's text is kept. The batch still runs to its end and
                    // fills `out`, then returns false.
                    if (!writeFailed.exchange(true)) error = problem;
                }
            }
            seconds[j] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Under the lock, so the progress wait cannot miss the last run's wake-up.
            std::lock_guard lock(doneLock);
            done.fetch_add(1);
            doneChanged.notify_one();
        }
    };
    // At least one thread, and otherwise no more than there are jobs: 8 threads for 3 jobs become
    // 3, and with no jobs the single worker returns at once.
    const int threads = std::max(1, std::min<int>(s.threads, static_cast<int>(jobs.size())));
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    if (s.progress) {
        // Progress a few times a second, and the batch's end the moment it comes, not up to a
        // whole wait later.
        std::unique_lock lock(doneLock);
        // The lock is released during the callback, so a slow one does not hold up workers that
        // finish a run.
        while (done.load() < jobs.size()) {
            const size_t now = done.load();
            lock.unlock();
            s.progress(now, jobs.size());
            lock.lock();
            doneChanged.wait_for(lock, std::chrono::milliseconds(200),
                                 [&] { return done.load() >= jobs.size(); });
        }
    }
    for (std::thread& t : pool)
        t.join();
    if (s.progress) s.progress(jobs.size(), jobs.size());

    out.clear();
    // Each level gets an entry even if this shard has none of its runs, because MergeReports
    // expects the same levels in the same order from every shard.
    for (const LevelSource& level : levels) {
        LevelStats st;
        st.label = level.label;
        st.level = level.number;
        out.push_back(std::move(st));
    }
    for (size_t j = 0; j < jobs.size(); ++j) {
        out[jobs[j].level].records.push_back(records[j]);
        out[jobs[j].level].cpuSeconds += seconds[j];
    }
    for (LevelStats& st : out)
        st.Sort();
    return !writeFailed.load();
}

}  // namespace vo::sim
