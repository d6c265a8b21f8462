#include "sim/TuneCommand.h"

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "board/LevelData.h"
#include "platform/FileReplacement.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "sim/LevelList.h"

namespace vo::sim {

namespace fs = std::filesystem;

namespace {

std::string Limit(int limit, bool timed) {
    return std::to_string(limit) + (timed ? " s" : limit == 1 ? " move" : " moves");
}

std::string StarsText(const Stars& s) {
    return std::to_string(s[0]) + "/" + std::to_string(s[1]) + "/" + std::to_string(s[2]);
}

// The rate and both ends of the interval are shares from 0 to 1, printed as percentages: 12 wins
// in 40 runs with an interval of 0.18 to 0.46 gives "won 30.0% (18.0-46.0) of 40 runs".
std::string Won(const Measurement& m) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "won %.1f%% (%.1f-%.1f) of %d runs", m.Rate() * 100,
                  m.interval.first * 100, m.interval.second * 100, m.runs);
    return buf;
}

// Where a level came from: a shipped level's file in the data folder, or the file as named.
fs::path SourceFile(const LevelSource& level, const fs::path& dataDir) {
    // The label is compared with the number as text: level 12 labelled "12" is read from
    // Levels/12.txt in the data folder, while "012" or "my/12.txt" is taken as a path.
    if (level.label == std::to_string(level.number))
        return dataDir / "Levels" / (level.label + ".txt");
    return level.label;
}

}  // namespace

const char* GoalName(Target t) {
    switch (t) {
        case Target::SCORE:
            return "score";
        case Target::COLLECT:
            return "collect";
        case Target::INGREDIENT:
            return "ingredients";
        case Target::BLOCKS:
            return "layers";
    }
    return "?";
}

std::optional<std::pair<double, double>> ParseStarShares(const std::string& text) {
    const PairResult<double> v = ReadPair(text, "/", 0.0, 1.0);
    // Both ends left out: 0 < B < A < 1.
    if (!v || v.second <= 0 || v.first >= 1 || !(v.first > v.second)) return std::nullopt;
    return std::pair{v.first, v.second};
}

namespace {

struct LevelTune {
    std::string log;  // what the level prints, kept whole until its turn
    TuneResult result;
};

}  // namespace

int RunTune(const std::vector<LevelSource>& levels, const RunSettings& batch,
            const TuneOptions& options, const fs::path& dataDir, const std::string& outDir,
            std::ostream& out, std::ostream& err, const std::vector<double>& targets,
            bool keepVersions) {
    // Every level is looked at before the first batch: a level that cannot be tuned, or two that
    // would land in one file, stop the command while nothing is spent.
    std::vector<fs::path> targetFiles;
    std::vector<FileSnapshot> before;
    std::map<fs::path, std::string> seen;
    for (const LevelSource& level : levels) {
        std::string error;
        if (!WithLimitAndStars(level.text, 1, {10, 20, 30}, error)) {
            err << "velvet-sim: level " << Printable(level.label)
                << " cannot be tuned: " << Printable(error) << "\n";
            return 2;
        }
        const fs::path source = SourceFile(level, dataDir);
        targetFiles.push_back(outDir.empty() ? source : fs::path(outDir) / source.filename());
        const fs::path key = targetFiles.back().lexically_normal();
        if (auto [it, fresh] = seen.emplace(key, level.label); !fresh) {
            err << "velvet-sim: levels " << it->second << " and " << level.label
                << " would both be written to " << targetFiles.back().string() << "\n";
            return 2;
        }
    }
    if (!outDir.empty()) {
        std::error_code ec;
        fs::create_directories(outDir, ec);
        if (ec || !fs::is_directory(outDir, ec)) {
            err << "velvet-sim: cannot make the folder " << outDir << "\n";
            return 1;
        }
    }
    // What each file to be written holds now: a tune takes minutes, and an edit made meanwhile,
    // to the level or to a file of the same name in --out, must not be written over.
    for (size_t i = 0; i < levels.size(); ++i) {
        FileSnapshot s = TakeSnapshot(targetFiles[i]);
        // In place, the file is the one that was read: an edit since it was read counts too.
        if (outDir.empty() && s.exists && s.content != levels[i].text) s.content = levels[i].text;
        before.push_back(std::move(s));
    }

    // The levels side by side, each on a share of the threads: most of a probe's time is one
    // level's batch, so many levels at once keep every thread busy where one level at a time
    // would leave them waiting on its slowest runs.
    const int threads = std::max(1, batch.threads);
    const int side = std::max(1, std::min<int>(threads, static_cast<int>(levels.size())));
    RunSettings each = batch;
    each.threads = std::max(1, threads / side);
    each.progress = nullptr;
    std::vector<LevelTune> tunes(levels.size());
    std::vector<char> finished(levels.size(), 0);
    std::mutex lock;
    std::condition_variable ready;
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (;;) {
            const size_t i = next.fetch_add(1);
            if (i >= levels.size()) return;
            TuneOptions mine = options;
            if (!targets.empty()) mine.target = targets[i];
            LevelData data;
            (void)ReadLevelData(levels[i].text, data);
            std::ostringstream log;
            char head[256];
            std::snprintf(head, sizeof head,
                          "level %s: %s goal, aiming at %.0f%% won by the %s bot\n",
                          Printable(levels[i].label).c_str(), GoalName(data.target),
                          mine.target * 100, BotName(batch.bot));
            log << head;
            TuneResult r = TuneLevel(levels[i], each, mine, &log);
            {
                std::lock_guard g(lock);
                tunes[i].log = log.str();
                tunes[i].result = std::move(r);
                finished[i] = 1;
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(side));
    for (int t = 0; t < side; ++t)
        pool.emplace_back(worker);

    int code = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        {
            std::unique_lock g(lock);
            ready.wait(g, [&] { return finished[i] != 0; });
        }
        const LevelSource& level = levels[i];
        const TuneResult& r = tunes[i].result;
        out << tunes[i].log;
        if (!r.refusal.empty()) {
            out << "  not tuned: " << r.refusal << "\n";
            err << "velvet-sim: level " << Printable(level.label)
                << " cannot be tuned: " << Printable(r.refusal) << "\n";
            code = 2;
            continue;
        }
        out << "  before: " << Limit(r.limitBefore, r.timed) << ", stars "
            << StarsText(r.starsBefore) << ", " << Won(r.before) << "\n";
        out << "  after:  " << Limit(r.limitAfter, r.timed) << ", stars " << StarsText(r.starsAfter)
            << ", " << Won(r.after) << "; stars 0/1/2/3 " << r.starsWon[0] << "/" << r.starsWon[1]
            << "/" << r.starsWon[2] << "/" << r.starsWon[3] << "\n";
        if (!r.note.empty()) out << "  note: " << r.note << "\n";
        out << "  runs spent: " << r.runsSpent << " in " << r.batches << " batches\n";
        // A level already where the tune puts it is left as it is: no new version, no backup.
        if (before[i].exists && before[i].content == r.text &&
            TakeSnapshot(targetFiles[i]) == before[i]) {
            out << "  unchanged: " << targetFiles[i].string() << " already holds this tune\n";
            continue;
        }
        const ReplaceResult w = ReplaceFile(targetFiles[i], r.text, before[i], keepVersions);
        if (w.kind != ReplaceResult::Kind::Written) {
            out << "  not written: " << w.problem << "\n";
            err << "velvet-sim: " << w.problem << "\n";
            code = code == 2 ? 2 : 1;
            continue;
        }
        out << "  wrote " << targetFiles[i].string();
        if (!w.backup.empty()) out << " (the old one is " << w.backup.string() << ")";
        out << "\n";
        out.flush();
    }
    for (std::thread& t : pool)
        t.join();
    return code;
}

}  // namespace vo::sim
