#include "sim/TuneCommand.h"

#include <cstdio>
#include <map>
#include <ostream>

#include "board/LevelData.h"
#include "platform/AtomicFile.h"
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

std::string Won(const Measurement& m) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "won %.1f%% (%.1f-%.1f) of %d runs", m.Rate() * 100,
                  m.interval.first * 100, m.interval.second * 100, m.runs);
    return buf;
}

// Where a level came from: a shipped level's file in the data folder, or the file as named.
fs::path SourceFile(const LevelSource& level, const fs::path& dataDir) {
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

int RunTune(const std::vector<LevelSource>& levels, const RunSettings& batch,
            const TuneOptions& options, const fs::path& dataDir, const std::string& outDir,
            std::ostream& out, std::ostream& err) {
    // Every level is looked at before the first batch: a level that cannot be tuned, or two that
    // would land in one file, stop the command while nothing is spent.
    std::vector<fs::path> sources, targets;
    std::map<fs::path, std::string> seen;
    for (const LevelSource& level : levels) {
        std::string error;
        if (!WithLimitAndStars(level.text, 1, {10, 20, 30}, error)) {
            err << "velvet-sim: level " << Printable(level.label)
                << " cannot be tuned: " << Printable(error) << "\n";
            return 2;
        }
        sources.push_back(SourceFile(level, dataDir));
        targets.push_back(outDir.empty() ? sources.back()
                                         : fs::path(outDir) / sources.back().filename());
        const fs::path key = targets.back().lexically_normal();
        if (auto [it, fresh] = seen.emplace(key, level.label); !fresh) {
            err << "velvet-sim: levels " << it->second << " and " << level.label
                << " would both be written to " << targets.back().string() << "\n";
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

    int code = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelSource& level = levels[i];
        LevelData data;
        (void)ReadLevelData(level.text, data);
        char head[256];
        std::snprintf(head, sizeof head, "level %s: %s goal, aiming at %.0f%% won by the %s bot\n",
                      Printable(level.label).c_str(), GoalName(data.target), options.target * 100,
                      BotName(batch.bot));
        out << head;
        const TuneResult r = TuneLevel(level, batch, options, &out);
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

        std::string error;
        const bool inPlace = outDir.empty();
        const fs::path bak = sources[i].string() + ".bak";
        // A tune takes a while: an edit made to the file meanwhile is not overwritten.
        if (inPlace && ReadWholeFile(sources[i], nullptr, kMostLevelBytes) != level.text) {
            err << "velvet-sim: " << sources[i].string()
                << " changed while it was tuned; it is left as it is now\n";
            code = code == 2 ? 2 : 1;
            continue;
        }
        if (inPlace && !WriteFileAtomically(bak, level.text, error)) {
            err << "velvet-sim: " << error << "; " << sources[i].string() << " left as it was\n";
            code = code == 2 ? 2 : 1;
            continue;
        }
        if (!WriteFileAtomically(targets[i], r.text, error)) {
            err << "velvet-sim: " << error << "\n";
            code = code == 2 ? 2 : 1;
            continue;
        }
        out << "  wrote " << targets[i].string();
        if (inPlace) out << " (the old one is " << bak.string() << ")";
        out << "\n";
    }
    return code;
}

}  // namespace vo::sim
