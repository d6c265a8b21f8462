#include "sim/SimCli.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "play/LevelManager.h"
#include "sim/Compare.h"
#include "sim/DifficultySvg.h"
#include "sim/LevelList.h"
#include "sim/PlayerBot.h"
#include "sim/SimReport.h"
#include "sim/SimRunner.h"
#include "sim/TuneCommand.h"

namespace vo::sim {

namespace {

constexpr int kMostRuns = 10000000;
constexpr int kMostThreads = 1024;
// The fixed steps of 0.02 s run at most five a frame: a longer frame would drop some.
constexpr double kLongestStep = 0.1;

struct Usage {
    std::string message;
};

int Hardware() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// "I/N" with 0 <= I < N.
bool ParseShard(const std::string& text, int& index, int& count) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    const char* b = text.data();
    auto [e1, ec1] = std::from_chars(b, b + slash, index);
    auto [e2, ec2] = std::from_chars(b + slash + 1, b + text.size(), count);
    return ec1 == std::errc() && ec2 == std::errc() && e1 == b + slash && e2 == b + text.size() &&
           slash > 0 && count >= 1 && index >= 0 && index < count;
}

// One line of trouble. Its text may quote a broken file or a command line: control bytes are shown
// escaped, never sent to the terminal.
void Say(std::ostream& err, const std::string& line) {
    err << "velvet-sim: " << Printable(line) << "\n";
}

bool WriteFile(const std::string& path, const std::string& text, std::ostream& err) {
    std::string problem;
    if (!WriteFileAtomically(path, text, problem)) {
        Say(err, problem);
        return false;
    }
    return true;
}

// Each level is opened once before the batch, so a level file the game cannot load is named
// here rather than showing up as a column of lost runs.
bool CheckLevelsLoad(const std::vector<LevelSource>& levels, std::string& error) {
    for (const LevelSource& level : levels) {
        PlayOptions p;
        Playthrough probe(level, 1, p);
        if (!probe.Start()) {
            const LevelManager& lm = probe.level();
            error = "level " + level.label + " cannot be played" +
                    (lm.loadError.empty()
                         ? ""
                         : ": " + lm.loadError +
                               (lm.loadErrorLine > 0
                                    ? " (line " + std::to_string(lm.loadErrorLine) + ")"
                                    : ""));
            return false;
        }
    }
    return true;
}

class ProgressBar {
  public:
    explicit ProgressBar(bool on) : on_(on) {}
    void operator()(size_t done, size_t total) {
        if (!on_ || total == 0) return;
        const int width = 40;
        const int filled = static_cast<int>(width * done / total);
        std::fprintf(stderr, "\r[%s%s] %zu/%zu runs",
                     std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(width - filled), ' ').c_str(), done, total);
        if (done == total) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

  private:
    bool on_;
};

struct Common {
    std::vector<std::string> levels;
    int runs = 100;
    std::string bot = "greedy";
    double skill = kDefaultSkill;
    bool skillGiven = false;
    bool botGiven = false;  // check: the bands file's bot unless one is given
    int threads = 0;
    std::string seed = "1";
    std::string shard = "0/1";
    std::string json, svg, record, data;
    double step = 1.0 / 60;
};

void AddPlayerOptions(CLI::App* cmd, Common& c, bool check) {
    cmd->add_option("--bot", c.bot,
                    check ? "random, greedy, lookahead or player (default: the bands file's)"
                          : "random, greedy, lookahead or player (a person's pace and choices)");
    cmd->add_option_function<double>(
           "--skill",
           [&c](double s) {
               c.skill = s;
               c.skillGiven = true;
           },
           "The player model's skill, from 0 (a beginner) to 1 (plays as the lookahead bot); "
           "default 0.5")
        ->type_name("S");
}

void AddRunOptions(CLI::App* cmd, Common& c, bool check) {
    cmd->add_option("--runs", c.runs,
                    check ? "Runs per level (default 20)" : "Runs per level (default 100)");
    cmd->add_option("--threads", c.threads, "Worker threads (default: one per core)");
    cmd->add_option("--seed", c.seed, "Seed of the batch; each run's seed comes from it")
        ->type_name("N");
    cmd->add_option("--data", c.data,
                    "The data folder with Levels/ (default: found next to the program)");
    cmd->add_option("--step", c.step,
                    "Virtual seconds per frame, at most 0.1 (default 1/60, as the window runs); "
                    "larger is faster and plays move levels the same, timed levels nearly so");
    AddPlayerOptions(cmd, c, check);
    if (check) return;
    cmd->add_option("--json", c.json, "Write the results (figures and run records) here");
    cmd->add_option("--svg", c.svg, "Draw the difficulty curve here");
    cmd->add_option("--shard", c.shard, "Take part I of N (0 <= I < N) of the runs");
    cmd->add_option("--record", c.record, "Write one replay file per run into this folder");
}

// The batch settings from the options, or a usage message.
std::optional<Usage> Settle(const Common& c, RunSettings& s) {
    const std::optional<BotKind> bot = BotByName(c.bot);
    if (!bot)
        return Usage{"unknown bot \"" + c.bot + "\": use random, greedy, lookahead or player"};
    if (!(c.skill >= 0 && c.skill <= 1)) return Usage{"--skill must be from 0 to 1, such as 0.5"};
    if (c.skillGiven && *bot != BotKind::Player)
        return Usage{"--skill is the player model's: give it with --bot player"};
    if (c.runs < 1 || c.runs > kMostRuns)
        return Usage{"--runs must be a whole number from 1 to " + std::to_string(kMostRuns)};
    if (c.threads < 0 || c.threads > kMostThreads)
        return Usage{"--threads must be from 1 to " + std::to_string(kMostThreads)};
    if (!(c.step >= kShortestStep && c.step <= kLongestStep))
        return Usage{
            "--step must be from 0.001 to 0.1 seconds (a shorter frame would take "
            "hours of frames to play one level)"};
    if (!ParseShard(c.shard, s.shardIndex, s.shardCount))
        return Usage{"bad --shard \"" + c.shard + "\": write I/N with 0 <= I < N, e.g. 0/4"};
    s.bot = *bot;
    s.skill = c.skill;
    s.runs = c.runs;
    s.threads = c.threads > 0 ? c.threads : Hardware();
    // Only digits: "-1" must not wrap round to a huge seed, nor a long number be cut.
    const char* seedEnd = c.seed.data() + c.seed.size();
    const auto [end, ec] = std::from_chars(c.seed.data(), seedEnd, s.seed);
    if (c.seed.empty() || c.seed[0] < '0' || c.seed[0] > '9' || ec != std::errc() || end != seedEnd)
        return Usage{"--seed expects a whole number of 0 or more, not \"" + c.seed + "\""};
    s.recordDir = c.record;
    s.play.frameStep = static_cast<float>(c.step);
    return std::nullopt;
}

std::vector<LevelStats> Measure(const std::vector<LevelSource>& levels, RunSettings& s,
                                BatchInfo& info, bool& ok, std::ostream& err) {
    ProgressBar bar(isatty(STDERR_FILENO) != 0);
    s.progress = [&bar](size_t d, size_t t) { bar(d, t); };
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelStats> stats;
    std::string error;
    ok = RunLevels(levels, s, stats, error);
    if (!ok) Say(err, error);
    info.bot = BotName(s.bot);
    info.skill = s.bot == BotKind::Player ? s.skill : -1;
    info.runs = s.runs;
    info.seed = s.seed;
    info.shardIndex = s.shardIndex;
    info.shardCount = s.shardCount;
    // The workers that had something to do.
    const long total = static_cast<long>(levels.size()) * s.runs;
    const long mine = (total - s.shardIndex + s.shardCount - 1) / s.shardCount;
    info.threads = static_cast<int>(std::max(1L, std::min<long>(s.threads, mine)));
    info.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

bool WriteOutputs(const BatchInfo& info, const std::vector<LevelStats>& stats,
                  const std::string& json, const std::string& svg, std::ostream& err) {
    bool ok = true;
    if (!json.empty()) ok = WriteFile(json, ReportJson(info, stats), err) && ok;
    if (!svg.empty())
        ok = WriteFile(svg,
                       DifficultySvg(stats, "Difficulty curve: " + info.bot + " bot, " +
                                                std::to_string(info.runs) + " runs per level"),
                       err) &&
             ok;
    return ok;
}

struct Band {
    std::string level;
    double lo = 0, hi = 1;
};

int Check(const Common& c, bool runsGiven, const std::filesystem::path& dataDir,
          const std::string& bandsPath, std::ostream& out, std::ostream& err) {
    const std::string path = bandsPath.empty() ? (dataDir / "difficulty.json").string() : bandsPath;
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Say(err, "cannot read the bands file " + path);
        return 2;
    }
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    std::vector<Band> bands;
    std::string bot = "greedy";
    double skill = kDefaultSkill;
    if (!j.is_discarded() && j.is_object() && j.contains("levels") && j["levels"].is_array()) {
        bot = j.value("bot", "greedy");
        if (j.contains("skill") && j["skill"].is_number()) skill = j["skill"].get<double>();
        for (const auto& l : j["levels"]) {
            if (!l.is_object() || !l.contains("winRate") || !l["winRate"].is_array() ||
                l["winRate"].size() != 2 || !l["winRate"][0].is_number() ||
                !l["winRate"][1].is_number() || !l.contains("level")) {
                bands.clear();
                break;
            }
            Band b;
            b.level = l["level"].is_string() ? l["level"].get<std::string>()
                                             : std::to_string(l["level"].get<int>());
            b.lo = l["winRate"][0].get<double>();
            b.hi = l["winRate"][1].get<double>();
            bands.push_back(b);
        }
    }
    if (bands.empty()) {
        Say(err, path + " holds no bands (levels with winRate [low, high])");
        return 2;
    }
    // Only the levels asked for, when some are.
    std::vector<std::string> names;
    if (c.levels.empty())
        for (const Band& b : bands)
            names.push_back(b.level);
    else
        names = c.levels;
    std::vector<LevelSource> levels;
    std::string error;
    if (!ResolveLevels(names, dataDir, levels, error)) {
        Say(err, error);
        return 2;
    }
    Common cc = c;
    if (!c.botGiven) {
        cc.bot = bot;
        if (!c.skillGiven) cc.skill = skill;
    }
    if (!runsGiven) cc.runs = 20;
    RunSettings s;
    if (std::optional<Usage> u = Settle(cc, s)) {
        Say(err, u->message);
        return 2;
    }
    BatchInfo info;
    bool ok = true;
    const std::vector<LevelStats> stats = Measure(levels, s, info, ok, err);
    int outside = 0;
    for (const LevelStats& st : stats) {
        const Band* band = nullptr;
        for (const Band& b : bands)
            if (b.level == st.label) band = &b;
        const auto [lo, hi] = st.WinInterval();
        char line[256];
        if (!band) {
            std::snprintf(line, sizeof line, "level %s: no band recorded\n", st.label.c_str());
            ++outside;
        } else {
            // Outside only when the whole interval of the measurement misses the band: a small
            // sample has a wide interval and is judged leniently.
            const bool in = hi >= band->lo && lo <= band->hi && st.InvariantFailures() == 0;
            if (!in) ++outside;
            std::snprintf(line, sizeof line,
                          "level %-4s won %5.1f%% (95%%: %5.1f-%5.1f) band %5.1f-%5.1f%s%s\n",
                          st.label.c_str(), st.WinRate() * 100, lo * 100, hi * 100, band->lo * 100,
                          band->hi * 100, in ? "  ok" : "  OUTSIDE",
                          st.InvariantFailures() ? "  (broken board)" : "");
        }
        out << line;
    }
    out << (stats.size() - static_cast<size_t>(outside)) << " of " << stats.size()
        << " levels inside their bands\n";
    return outside == 0 && ok ? 0 : 1;
}

int Tune(const Common& c, double target, const std::string& starShares, const std::string& outDir,
         const std::filesystem::path& exeDir, std::ostream& out, std::ostream& err) {
    if (!(target >= 0 && target <= 1)) {
        err << "velvet-sim: --target must be a share of runs from 0 to 1, such as 0.6\n";
        return 2;
    }
    TuneOptions options;
    options.target = target;
    const std::optional<std::pair<double, double>> shares = ParseStarShares(starShares);
    if (!shares) {
        err << "velvet-sim: bad --stars \"" << starShares
            << "\": write A/B with 0 < B < A < 1, e.g. 0.5/0.167\n";
        return 2;
    }
    options.secondStarShare = shares->first;
    options.thirdStarShare = shares->second;
    RunSettings s;
    if (std::optional<Usage> u = Settle(c, s)) {
        Say(err, u->message);
        return 2;
    }
    const std::filesystem::path found = FindDataFolder(c.data, exeDir);
    const std::filesystem::path dataDir = found.empty() ? std::filesystem::path("data") : found;
    std::vector<LevelSource> levels;
    std::string error;
    if (!ResolveLevels(c.levels, dataDir, levels, error) || !CheckLevelsLoad(levels, error)) {
        Say(err, error);
        return 2;
    }
    return RunTune(levels, s, options, dataDir, outDir, out, err);
}

}  // namespace

int RunSimTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const std::filesystem::path& exeDir) {
    CLI::App app{"velvet-sim: bots play the levels headless and measure how hard they are"};
    app.require_subcommand(1);
    Common c;
    CLI::App* run = app.add_subcommand("run", "Play levels with a bot and report their difficulty");
    run->add_option("levels", c.levels, "Level numbers, ranges (1-60) or level files")->required();
    AddRunOptions(run, c, false);

    std::vector<std::string> shards;
    std::string mergeJson, mergeSvg;
    CLI::App* merge = app.add_subcommand("merge", "Join the --json results of shards into one");
    merge->add_option("shards", shards, "The shards' JSON files")->required();
    merge->add_option("--json", mergeJson, "Write the joined results here");
    merge->add_option("--svg", mergeSvg, "Draw the joined difficulty curve here");

    Common cc;
    std::string bands;
    CLI::App* check = app.add_subcommand(
        "check", "Measure levels afresh and compare them with their bands in data/difficulty.json");
    check->add_option("levels", cc.levels, "Levels to check (default: every level with a band)");
    check->add_option("--bands", bands, "The bands file (default: DATA/difficulty.json)");
    AddRunOptions(check, cc, true);

    Common tc;
    tc.runs = 400;
    double target = -1;
    std::string starShares = "0.5/0.167", tuneOut;
    CLI::App* tune = app.add_subcommand(
        "tune",
        "Find the limit at which the bot wins a level as often as aimed, and set its stars");
    tune->add_option("levels", tc.levels, "Level numbers, ranges or level files")->required();
    tune->add_option("--target", target, "The share of runs to win, from 0 to 1 (e.g. 0.6)")
        ->required();
    AddPlayerOptions(tune, tc, false);
    tune->add_option("--runs", tc.runs,
                     "Runs of a full probe (default 400, about +-5 points at 95%); a probe "
                     "starts with a quarter of them");
    tune->add_option("--out", tuneOut,
                     "Write the tuned files into this folder (default: over the old ones, each "
                     "kept as FILE.bak)");
    tune->add_option(
        "--stars", starShares,
        "A/B: the second star goes to the score that a share A of the won runs "
        "reaches, the third to the score of a share B (0 < B < A < 1; default "
        "0.5/0.167, the median and the best sixth). The first star goes to the score "
        "that the target share of all runs reaches, never higher than it was, unless no "
        "limit brings a score level to the target: then higher thresholds are "
        "measured");
    tune->add_option("--threads", tc.threads, "Worker threads (default: one per core)");
    tune->add_option("--seed", tc.seed, "Seed of every probe; the same seed gives the same tune")
        ->type_name("N");
    tune->add_option("--data", tc.data,
                     "The data folder with Levels/ (default: found next to the program)");
    tune->add_option("--step", tc.step, "Virtual seconds per frame, at most 0.1 (default 1/60)");

    std::vector<std::string> compared;
    double tolerance = 0.05;
    CLI::App* compare = app.add_subcommand(
        "compare", "Tell whether two --json results of the same levels differ, level by level");
    compare->add_option("results", compared, "A.json B.json: before and after")
        ->required()
        ->expected(2);
    compare->add_option("--tolerance", tolerance,
                        "A level counts as changed when its win rate moved by more than this "
                        "share (default 0.05, five points) and the change is significant at 95%");

    // Said by name: otherwise a misspelt command reads as a missing one.
    if (argc > 1 && argv[1][0] != '-') {
        bool known = false;
        for (const CLI::App* sub : app.get_subcommands({}))
            known |= sub->get_name() == argv[1];
        if (!known) {
            Say(err, "unknown command \"" + Excerpt(argv[1]) +
                         "\"; the commands are run, merge, check, tune and compare (see "
                         "velvet-sim --help)");
            return 2;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        if (argc > 1 && argv[1][0] == '-' && dynamic_cast<const CLI::RequiredError*>(&e)) {
            Say(err, "unknown option \"" + Excerpt(argv[1]) +
                         "\"; give a command first: run, merge, check, tune or compare (see "
                         "velvet-sim --help)");
            return 2;
        }
        std::string what = e.what();
        if (what.empty()) what = "bad command line";
        Say(err, what + " (see velvet-sim --help)");
        return 2;
    }

    if (*merge) {
        std::vector<std::pair<BatchInfo, std::vector<LevelStats>>> parts;
        for (const std::string& f : shards) {
            std::optional<std::string> text = ReadWholeFile(f);
            std::string error;
            std::pair<BatchInfo, std::vector<LevelStats>> part;
            if (!text) {
                Say(err, "cannot read " + f);
                return 2;
            }
            if (!ReadReport(*text, part.first, part.second, error)) {
                std::string line = f;
                line.append(": ").append(error);
                Say(err, line);
                return 2;
            }
            parts.push_back(std::move(part));
        }
        BatchInfo info;
        std::vector<LevelStats> stats;
        std::string error;
        if (!MergeReports(parts, info, stats, error)) {
            Say(err, error);
            return 2;
        }
        PrintTable(out, info, stats);
        return WriteOutputs(info, stats, mergeJson, mergeSvg, err) ? 0 : 1;
    }

    if (*compare) {
        if (!(tolerance >= 0 && tolerance < 1)) {
            err << "velvet-sim: --tolerance must be a share from 0 to below 1, such as 0.05\n";
            return 2;
        }
        return RunCompare(compared[0], compared[1], tolerance, out, err);
    }
    if (*tune) return Tune(tc, target, starShares, tuneOut, exeDir, out, err);

    const Common& chosen = *run ? c : cc;
    const std::filesystem::path dataDir = FindDataFolder(chosen.data, exeDir);
    if (dataDir.empty() && (*check || !chosen.levels.empty())) {
        // Files need no data folder; numbers do, and say so when they are resolved.
    }
    cc.botGiven = check->count("--bot") > 0;
    if (*check) return Check(cc, check->count("--runs") > 0, dataDir, bands, out, err);

    RunSettings s;
    if (std::optional<Usage> u = Settle(c, s)) {
        Say(err, u->message);
        return 2;
    }
    std::vector<LevelSource> levels;
    std::string error;
    if (!ResolveLevels(c.levels, dataDir.empty() ? std::filesystem::path("data") : dataDir, levels,
                       error) ||
        !CheckLevelsLoad(levels, error)) {
        Say(err, error);
        return 2;
    }
    BatchInfo info;
    bool ok = true;
    const std::vector<LevelStats> stats = Measure(levels, s, info, ok, err);
    PrintTable(out, info, stats);
    ok = WriteOutputs(info, stats, c.json, c.svg, err) && ok;
    return ok ? 0 : 1;
}

}  // namespace vo::sim
