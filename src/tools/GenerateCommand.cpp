#include "tools/GenerateCommand.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

#include "board/LevelData.h"
#include "platform/FileReplacement.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/TuneCommand.h"
#include "tools/LevelCheck.h"
#include "tools/LevelFiles.h"

namespace vo::tools {

namespace fs = std::filesystem;

namespace {

// Draws for one level before the settings are judged to have run out of new boards.
constexpr int kRedraws = 200;

// Mixes the index into the request's seed so that neighbouring levels get unrelated seeds, while
// the same pair always gives the same one. The products wrap around, which is well defined for
// unsigned numbers. Changing a constant or a shift changes the levels every existing seed yields.
uint64_t LevelSeed(uint64_t seed, int index) {
    uint64_t z = seed ^ (0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(index));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Every finding of the checker on a file, or none.
bool Checked(const std::string& file, const std::string& text, std::ostream& err) {
    const CheckResult r = CheckLevelText(text);
    for (const Finding& f : r.findings)
        err << "velvet-levels: " << FormatFinding(file, f) << "\n";
    // Stricter than the check command: a single warning is enough to refuse a level here.
    return r.loaded && r.findings.empty();
}

}  // namespace

std::string GeneratedName(const GenerateRequest& request, int index) {
    return std::string(sim::GoalName(request.settings.goal)) + "-" + std::to_string(request.seed) +
           "-" + std::to_string(index) + ".txt";
}

int RunGenerate(const GenerateRequest& request, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(request.outDir, ec);
    if (ec || !fs::is_directory(request.outDir, ec)) {
        err << "velvet-levels: cannot make the folder " << request.outDir << "\n";
        return 1;
    }
    // The boards and goals taken: those of the levels to compare with, then each new one.
    std::map<std::string, std::string> taken;
    for (const LevelPath& p : ExpandLevelPaths(request.against)) {
        if (!p.problem.empty()) continue;
        const LevelFileText file = ReadLevelFile(p.path);
        if (!file.problem.empty()) continue;
        const CheckResult r = CheckLevelText(file.text);
        if (r.loaded) taken.emplace(r.board, p.path);
    }
    std::vector<sim::LevelSource> made;
    for (int k = 1; k <= request.count; ++k) {
        const std::string name = GeneratedName(request, k);
        const fs::path file = fs::path(request.outDir) / name;
        const FileSnapshot before = TakeSnapshot(file);
        // The level's own seed first, so a batch that repeats nothing is what it always was;
        // a repeat draws again from a seed of its own.
        std::optional<GeneratedLevel> level;
        std::string repeats;
        for (int attempt = 0; attempt < kRedraws && !level; ++attempt) {
            const uint64_t seed = attempt == 0 ? LevelSeed(request.seed, k)
                                               : LevelSeed(LevelSeed(request.seed, k), attempt);
            level = GenerateLevel(request.settings, seed);
            if (!level) break;
            const auto [it, fresh] = taken.emplace(CheckLevelText(level->text).board, name);
            if (!fresh) {
                repeats = it->second;
                level.reset();
            }
        }
        if (!level && repeats.empty()) {
            err << "velvet-levels: no board keeps every square playable with these obstacles; "
                   "ask for fewer\n";
            return 1;
        }
        if (!level) {
            err << "velvet-levels: " << kRedraws << " boards drawn for " << name
                << " all repeat a level there is (the last as " << repeats
                << "): these settings leave too few boards; vary the size, the obstacles or the "
                   "goal counts\n";
            return 1;
        }
        if (!Checked(file.string(), level->text, err)) return 1;
        const ReplaceResult w = ReplaceFile(file, level->text, before);
        if (w.kind != ReplaceResult::Kind::Written) {
            err << "velvet-levels: " << w.problem << "\n";
            return 1;
        }
        out << "wrote " << Printable(file.string()) << ": " << level->summary;
        if (!w.backup.empty()) out << " (the old one is " << w.backup.string() << ")";
        out << "\n";
        // The file's own name is its label, which seeds its runs: the same seed tunes the same
        // way whatever folder it is written to.
        made.push_back({1, level->text, name});
    }
    if (!request.tune) return 0;

    sim::RunSettings batch;
    batch.bot = request.bot;
    batch.skill = request.skill;
    batch.runs = request.runs;
    batch.seed = request.seed;
    batch.threads = request.threads > 0
                        ? request.threads
                        : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    sim::TuneOptions options;
    options.target = request.target;
    const int code = sim::RunTune(made, batch, options, {}, request.outDir, out, err, {},
                                  /*keepVersions=*/false);
    // The tuner changes only numbers the checker judges too (the limit, the stars): one more look.
    for (const sim::LevelSource& level : made) {
        const std::string file = (fs::path(request.outDir) / level.label).string();
        const std::optional<std::string> text = ReadWholeFile(file, nullptr, kMostLevelBytes);
        if (!text || !Checked(file, *text, err)) return 1;
    }
    return code;
}

}  // namespace vo::tools
