/*
 * The command line of velvet-sim: it parses the arguments, checks them and hands the work to the
 * batch runner, the tuner, the comparison or the report writer. Each command that plays levels has
 * its own Common, which the parser fills; Settle turns it into RunSettings, PrepareBatch adds the
 * levels, and Measure plays them and describes the batch in a BatchInfo for the writers. The
 * checks come before the runs, so a mistyped option costs no playing time. Here, exit code 2
 * stands for a bad command line or unusable input, and 1 for a batch or write that failed or a
 * level outside its band.
 */
#include "sim/SimCli.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "play/LevelManager.h"
#include "sim/Bands.h"
#include "sim/Compare.h"
#include "sim/DifficultySvg.h"
#include "sim/LevelList.h"
#include "sim/PlayerBot.h"
#include "sim/ReportCommand.h"
#include "sim/SimReport.h"
#include "sim/SimRunner.h"
#include "sim/TuneCommand.h"

namespace vo::sim {

namespace {

constexpr int kMostRuns = 10000000;
// Enough that a level at its aim lies well inside a band of ten points either side (the 95%
// interval of 200 runs is about seven points either side at 50%).
constexpr int kCheckRuns = 200;
// The fixed steps of 0.02 s run at most five a frame: a longer frame would drop some.
constexpr double kLongestStep = 0.1;

// Why the options were refused. Settle returns it in an optional, so an empty result means that
// the settings can be used.
struct Usage {
    std::string message;
};

// hardware_concurrency may answer 0 when it cannot tell, hence the floor of one worker.
int Hardware() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// One line of trouble. Its text may quote a broken file or a command line: control bytes are shown
// escaped, never sent to the terminal.
void Say(std::ostream& err, const std::string& line) {
    err << "velvet-sim: " << Printable(line) << "\n";
}

// Reports its own failure, so a caller only has to carry the false on to the exit code and can
// still write its other files.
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
        // Only Start matters here; no move is played and the probe is dropped at the end of each
        // pass.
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

// Draws on stderr, so the results on the output stream can be redirected without the bar in them.
// Each call returns to the start of the same line and draws over the last bar.
class ProgressBar {
  public:
    explicit ProgressBar(bool on) : on_(on) {}
    void operator()(size_t done, size_t total) {
        // The second test also keeps the division below from running on a total of zero.
        if (!on_ || total == 0) return;
        const int width = 40;
        // Multiplied before dividing, since done / total alone would be 0 until the end: 50 of 200
        // runs fill 40 * 50 / 200 = 10 places. The spaces after them keep the bar 40 wide.
        const int filled = static_cast<int>(width * done / total);
        std::fprintf(stderr, "\r[%s%s] %zu/%zu runs",
                     std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(width - filled), ' ').c_str(), done, total);
        // The line is closed only by the last run, so that what is printed next starts on its own
        // line.
        if (done == total) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

  private:
    bool on_;
};

// The options of one command as typed, not yet checked; Settle does that. The parser holds
// references to these fields, so an object must stay in place until parsing is over. Each command
// has its own, because defaults and "given" marks differ between commands.
struct Common {
    std::vector<std::string> levels;
    int runs = 100;
    std::string bot = "greedy";
    double skill = kDefaultSkill;
    // The value alone cannot tell a typed 0.5 from the default. Settle needs to know in order to
    // refuse a skill for other bots, and a bands file's skill applies only when none was typed.
    bool skillGiven = false;
    bool botGiven = false;  // check: the bands file's bot unless one is given
    // 0 stands for one worker per core; Settle puts the number in.
    int threads = 0;
    // Kept as text so that Settle can read it strictly rather than leave odd input to the parser's
    // conversion.
    std::string seed = "1";
    std::string shard = "0/1";
    std::string json, svg, record, data, bands;
    double step = 1.0 / 60;
};

// The flag changes only the help text of --bot. --skill goes through a callback because it has to
// set two fields, the value and the mark that it was given; the callback keeps a reference to the
// Common.
void AddPlayerOptions(CLI::App* cmd, Common& c, bool check) {
    cmd->add_option("--bot", c.bot,
                    check
                        ? "random, greedy, lookahead or player (check: the bands file's by default)"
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
                    check ? "Runs per level (default 200)" : "Runs per level (default 100)");
    cmd->add_option("--threads", c.threads, "Worker threads (default: one per core)");
    cmd->add_option("--seed", c.seed, "Seed of the batch; each run's seed comes from it")
        ->type_name("N");
    cmd->add_option("--data", c.data,
                    "The data folder with Levels/ (default: found next to the program)");
    cmd->add_option("--step", c.step,
                    "Virtual seconds per frame, at most 0.1 (default 1/60, as the window runs); "
                    "larger is faster and plays move levels the same, timed levels nearly so");
    AddPlayerOptions(cmd, c, check);
    // Commands that pass true get no output or shard options. They add a --bands of their own, and
    // CLI11 refuses a second option of the same name on one command.
    if (check) return;
    cmd->add_option("--json", c.json, "Write the results (figures and run records) here");
    cmd->add_option("--svg", c.svg, "Draw the difficulty curve here");
    cmd->add_option("--bands", c.bands,
                    "The bands the curve draws (default: DATA/difficulty.json when there is one)");
    cmd->add_option("--shard", c.shard, "Take part I of N (0 <= I < N) of the runs");
    cmd->add_option("--record", c.record, "Write one replay file per run into this folder");
}

// The batch settings from the options, or a usage message.
std::optional<Usage> Settle(const Common& c, RunSettings& s) {
    // The checks run from top to bottom and the first refusal wins. Fields of the settings may
    // already be filled when a later check refuses, so they are only to be used after an empty
    // result.
    const std::optional<BotKind> bot = BotByName(c.bot);
    if (!bot)
        return Usage{"unknown bot \"" + c.bot + "\": use random, greedy, lookahead or player"};
    // Written as "not inside" rather than "below or above" because every comparison with NaN is
    // false: this way NaN is refused too. The step below is tested in the same way.
    if (!(c.skill >= 0 && c.skill <= 1)) return Usage{"--skill must be from 0 to 1, such as 0.5"};
    // Refused rather than ignored, or a batch of another bot would look as if the skill had shaped
    // it.
    if (c.skillGiven && *bot != BotKind::Player)
        return Usage{"--skill is the player model's: give it with --bot player"};
    if (c.runs < 1 || c.runs > kMostRuns)
        return Usage{"--runs must be a whole number from 1 to " + std::to_string(kMostRuns)};
    // 0 passes, since it is the default and is replaced by the number of cores further down.
    if (c.threads < 0 || c.threads > kMostThreads)
        return Usage{"--threads must be from 1 to " + std::to_string(kMostThreads)};
    if (!(c.step >= kShortestStep && c.step <= kLongestStep))
        return Usage{
            "--step must be from 0.001 to 0.1 seconds (a shorter frame would take "
            "hours of frames to play one level)"};
    const std::optional<std::pair<int, int>> shard = ReadShard(c.shard);
    if (!shard)
        return Usage{"bad --shard \"" + c.shard + "\": write I/N with 0 <= I < N <= " +
                     std::to_string(kMostShards) + ", e.g. 0/4"};
    // tie assigns the pair to both fields at once: "1/4" gives index 1 and count 4.
    std::tie(s.shardIndex, s.shardCount) = *shard;
    s.bot = *bot;
    s.skill = c.skill;
    s.runs = c.runs;
    s.threads = c.threads > 0 ? c.threads : Hardware();
    // Only digits: "-1" must not wrap round to a huge seed, nor a long number be cut.
    const NumberResult<uint64_t> seed =
        ReadNumber<uint64_t>(c.seed, 0, UINT64_MAX, {{}, false, false});
    if (!seed) return Usage{"--seed expects a whole number of 0 or more, not \"" + c.seed + "\""};
    s.seed = seed.value;
    s.recordDir = c.record;
    s.play.frameStep = static_cast<float>(c.step);
    return std::nullopt;
}

// The batch settings and the levels of a command that plays them; 0, or the exit code after
// its one line.
int PrepareBatch(const Common& c, const std::filesystem::path& dataDir, RunSettings& s,
                 std::vector<LevelSource>& levels, std::ostream& err) {
    // Settings come first because they cost nothing to check, then the levels are found, and only
    // then is each one opened.
    if (std::optional<Usage> u = Settle(c, s)) {
        Say(err, u->message);
        return 2;
    }
    std::string error;
    // The order matters: CheckLevelsLoad needs the list that ResolveLevels fills, and is skipped
    // when that fails. Both leave their reason in the same string.
    if (!ResolveLevels(c.levels, dataDir, levels, error) || !CheckLevelsLoad(levels, error)) {
        Say(err, error);
        return 2;
    }
    return 0;
}

// Plays the batch and fills in the BatchInfo that the writers need. A failure is printed here and
// told through `ok`; the BatchInfo is filled in all the same.
std::vector<LevelStats> Measure(const std::vector<LevelSource>& levels, RunSettings& s,
                                BatchInfo& info, bool& ok, std::ostream& err) {
    ProgressBar bar(isatty(STDERR_FILENO) != 0);
    // The settings keep this callback, which refers to the local bar, so they must not be used for
    // another batch after this function returns.
    s.progress = [&bar](size_t d, size_t t) { bar(d, t); };
    // A steady clock, so that setting the system time during a long batch does not distort the
    // duration.
    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelStats> stats;
    std::string error;
    ok = RunLevels(levels, s, stats, error);
    if (!ok) Say(err, error);
    info.bot = BotName(s.bot);
    // -1 marks a bot that has no skill, since 0 is a real skill, that of a beginner.
    info.skill = s.bot == BotKind::Player ? s.skill : -1;
    info.runs = s.runs;
    info.seed = s.seed;
    info.shardIndex = s.shardIndex;
    info.shardCount = s.shardCount;
    // The workers that had something to do.
    const long total = static_cast<long>(levels.size()) * s.runs;
    // This shard's share of the runs, rounded up after taking off its index. For 10 runs in 4
    // shards the shares are 13/4, 12/4, 11/4 and 10/4, so 3, 3, 2 and 2, which add up to 10 again.
    const long mine = (total - s.shardIndex + s.shardCount - 1) / s.shardCount;
    // With 8 threads and a share of 3 runs only 3 are reported. The floor of 1 covers a shard
    // whose share is 0, such as shard 3/4 of a single run.
    info.threads = static_cast<int>(std::max(1L, std::min<long>(s.threads, mine)));
    info.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

// The bands the curve draws: the file named, else the data folder's when it has one (a curve
// of drafts simply has none).
std::optional<BandSet> BandsForCurve(const std::string& named, const std::filesystem::path& dataDir,
                                     std::ostream& err, bool& ok) {
    const std::string path = !named.empty()    ? named
                             : dataDir.empty() ? ""
                                               : (dataDir / "difficulty.json").string();
    // Neither a named file nor a data folder: the curve is drawn without bands, and that is no
    // error.
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> text = ReadWholeFile(path);
    std::string problem;
    std::optional<BandSet> set = text ? ReadBands(*text, problem) : std::nullopt;
    // Only a file named by the user is worth a message when it is missing or malformed; the
    // default one is passed over in silence. `ok` is set to false but never to true, so the caller
    // must start it off.
    if (!set && !named.empty()) {
        Say(err, text ? path + ": " + problem : "cannot read the bands file " + path);
        ok = false;
    }
    return set;
}

// Writes whichever outputs have a path. True when none was asked for.
bool WriteOutputs(const BatchInfo& info, const std::vector<LevelStats>& stats,
                  const std::string& json, const std::string& svg,
                  const std::optional<BandSet>& bands, std::ostream& err) {
    bool ok = true;
    // The write stands to the left of && on purpose: with `ok` first, a failed JSON file would
    // keep the curve from being written.
    if (!json.empty()) ok = WriteFile(json, ReportJson(info, stats), err) && ok;
    if (!svg.empty())
        ok = WriteFile(svg,
                       DifficultySvg(stats,
                                     "Difficulty curve: " + info.bot + " bot, " +
                                         std::to_string(info.runs) + " runs per level",
                                     bands ? &*bands : nullptr),
                       err) &&
             ok;
    return ok;
}

// Plays the levels of a bands file afresh and prints one verdict a level. Unless told otherwise it
// uses the file's own bot and skill, because a band is a range of win rates for one kind of player
// and says nothing about another.
int Check(const Common& c, bool runsGiven, const std::filesystem::path& dataDir,
          const std::string& bandsPath, std::ostream& out, std::ostream& err) {
    const std::string path = bandsPath.empty() ? (dataDir / "difficulty.json").string() : bandsPath;
    std::string problem;
    // The reason for a failed read is kept, because here the bands file is required, unlike for a
    // curve.
    std::optional<std::string> text = ReadWholeFile(path, &problem);
    if (!text) {
        Say(err, "cannot read the bands file " + path + ": " + problem);
        return 2;
    }
    const std::optional<BandSet> set = ReadBands(*text, problem);
    if (!set) {
        Say(err, path + ": " + problem);
        return 2;
    }
    const std::vector<Band>& bands = set->bands;
    const std::string bot = set->bot;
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
    // A copy, so that what the bands file fills in stays apart from what was typed.
    Common cc = c;
    if (!c.botGiven) {
        cc.bot = bot;
        // A skill from the file does not set skillGiven, so Settle accepts it even when the file's
        // bot is not the player model.
        if (!c.skillGiven) cc.skill = set->skill;
    }
    // The field holds the general default of 100 when nothing was typed, so only the flag can tell
    // whether to put the check's own number in.
    if (!runsGiven) cc.runs = kCheckRuns;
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
        const Band* band = set->Find(st.label);
        // The interval is only printed, to show how far the measured rate can be relied on; it has
        // no part in the verdict.
        const auto [lo, hi] = st.WinInterval();
        char line[256];
        if (!band) {
            std::snprintf(line, sizeof line, "level %s: no band recorded\n",
                          Printable(st.label).c_str());
            // A level without a band counts as outside, so asking for one by name cannot end in
            // success.
            ++outside;
        } else {
            // The measured rate itself must lie in the band. (Judging by whether the interval
            // merely touches the band let a level drift some twenty points at twenty runs.)
            const bool in =
                InsideBand(st.WinRate(), band->lo, band->hi) && st.InvariantFailures() == 0;
            // Besides the rate, the verdict needs a count of zero invariant failures: a level won
            // 50% of the time in a band of 40 to 60% still fails when a board broke, and its row
            // says so.
            if (!in) ++outside;
            std::snprintf(line, sizeof line,
                          "level %-4s won %5.1f%% (95%%: %5.1f-%5.1f) band %5.1f-%5.1f%s%s\n",
                          Printable(st.label).c_str(), st.WinRate() * 100, lo * 100, hi * 100,
                          band->lo * 100, band->hi * 100, in ? "  ok" : "  OUTSIDE",
                          st.InvariantFailures() ? "  (broken board)" : "");
        }
        out << line;
    }
    out << (stats.size() - static_cast<size_t>(outside)) << " of " << stats.size()
        << " levels inside their bands\n";
    // A batch that failed gives 1 even when none of the measured levels lies outside.
    return outside == 0 && ok ? 0 : 1;
}

// Checks the aim and the star shares, gathers one aim a level when a bands file is given, and
// leaves the search to RunTune. The search plays many batches, so everything that can be refused
// is refused before it.
int Tune(const Common& c, std::optional<double> target, const std::string& bandsPath,
         const std::string& starShares, double tolerance, const std::string& outDir,
         const std::filesystem::path& exeDir, std::ostream& out, std::ostream& err) {
    // Both sides are true when neither option is given and false when both are, so equality
    // catches the two wrong cases and lets exactly one aim through.
    if (bandsPath.empty() == !target) {
        Say(err, "give the aim: --target P for every level, or --bands FILE for each level's own");
        return 2;
    }
    if (target && !(*target >= 0 && *target <= 1)) {
        err << "velvet-sim: --target must be a share of runs from 0 to 1, such as 0.6\n";
        return 2;
    }
    if (!(tolerance >= 0 && tolerance < 1)) {
        err << "velvet-sim: --within must be a share of runs from 0 to 1, such as 0.02\n";
        return 2;
    }
    TuneOptions options;
    // With a bands file this stays 0, and the aims of the levels are handed over in `targets`
    // instead.
    options.target = target.value_or(0);
    options.tolerance = tolerance;
    const std::optional<std::pair<double, double>> shares = ParseStarShares(starShares);
    if (!shares) {
        err << "velvet-sim: bad --stars \"" << starShares
            << "\": write A/B with 0 < B < A < 1, e.g. 0.5/0.167\n";
        return 2;
    }
    options.secondStarShare = shares->first;
    options.thirdStarShare = shares->second;
    RunSettings s;
    const std::filesystem::path found = FindDataFolder(c.data, exeDir);
    // Without a data folder the name "data" relative to the working directory stands in, so that
    // level numbers still have a place to be looked up.
    const std::filesystem::path dataDir = found.empty() ? std::filesystem::path("data") : found;
    // The bands' own player aims unless the command names another: the bands of the shipped
    // set are the player model's, and an aim is a win rate of one player.
    std::optional<BandSet> set;
    Common cc = c;
    if (!bandsPath.empty()) {
        const std::optional<std::string> text = ReadWholeFile(bandsPath);
        std::string problem;
        set = text ? ReadBands(*text, problem) : std::nullopt;
        if (!set) {
            Say(err, text ? bandsPath + ": " + problem : "cannot read the bands file " + bandsPath);
            return 2;
        }
        if (!c.botGiven) {
            cc.bot = set->bot;
            if (!c.skillGiven) cc.skill = set->skill;
        }
    }
    std::vector<LevelSource> levels;
    if (const int code = PrepareBatch(cc, dataDir, s, levels, err); code != 0) return code;
    // Each level's own aim, all of them found before anything is spent.
    std::vector<double> targets;
    // With --target the list stays empty.
    if (set) {
        for (const LevelSource& level : levels) {
            const Band* b = set->Find(level.label);
            // An aim is optional in a band, so its presence is tested before its range; the first
            // level without a usable one ends the command.
            if (!b || !b->target || !(*b->target >= 0 && *b->target <= 1)) {
                Say(err, "level " + level.label + " has no aim (a \"target\" from 0 to 1) in " +
                             bandsPath);
                return 2;
            }
            // One is added for each level in turn, so targets[i] belongs to levels[i].
            targets.push_back(*b->target);
        }
    }
    return RunTune(levels, s, options, dataDir, outDir, out, err, targets);
}

// Reads a result, or measures the levels, and writes their report.
int Report(const Common& c, bool runsGiven, const std::string& from, const ReportOutputs& outputs,
           const std::filesystem::path& exeDir, std::ostream& out, std::ostream& err) {
    // Equal when both sources are missing and when both are given; either way there is no single
    // batch to report on.
    if (from.empty() == c.levels.empty()) {
        Say(err,
            "give either levels to measure or --from RESULT.json, not both (see velvet-sim "
            "report --help)");
        return 2;
    }
    const std::filesystem::path found = FindDataFolder(c.data, exeDir);
    const std::filesystem::path dataDir = found.empty() ? std::filesystem::path("data") : found;
    bool ok = true;
    const std::optional<BandSet> bands = BandsForCurve(c.bands, found, err, ok);
    if (!ok) return 2;
    BatchInfo info;
    std::vector<LevelStats> stats;
    if (!from.empty()) {
        const std::optional<std::string> text = ReadWholeFile(from);
        std::string error;
        if (!text) {
            Say(err, "cannot read " + from);
            return 2;
        }
        // Fills the same two objects that Measure fills in the other branch, so the report does
        // not depend on where its figures came from.
        if (!ReadReport(*text, info, stats, error)) {
            Say(err, from + ": " + error);
            return 2;
        }
        // One shard still gives true figures for its own runs, so this is a remark and not an
        // error; the report is written all the same.
        if (info.shardCount > 1)
            Say(err, from + " is shard " + std::to_string(info.shardIndex) + "/" +
                         std::to_string(info.shardCount) +
                         " of a batch: the report covers its runs only (join the shards with "
                         "velvet-sim merge first)");
    } else {
        Common cc = c;
        if (!runsGiven) cc.runs = kCheckRuns;
        RunSettings s;
        std::vector<LevelSource> levels;
        if (const int code = PrepareBatch(cc, dataDir, s, levels, err); code != 0) return code;
        stats = Measure(levels, s, info, ok, err);
        // Measure has already named the trouble, and a report on a broken batch would mislead.
        if (!ok) return 1;
    }
    return WriteLevelReports(info, stats, dataDir, bands, outputs, out, err);
}

}  // namespace

// Declares the commands, parses the line and runs the one that was chosen. The variables bound to
// options live in this function, because the parser writes into them during parse. All printing
// meant for the user goes through the two streams, apart from the progress bar, which writes to
// stderr itself.
int RunSimTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               const std::filesystem::path& exeDir) {
    CLI::App app{"velvet-sim: bots play the levels headless and measure how hard they are"};
    // Exactly one command must be given, so at most one of the tests after parsing is true, and
    // `run` can be what is left at the end.
    app.require_subcommand(1);
    Common c;
    CLI::App* run = app.add_subcommand("run", "Play levels with a bot and report their difficulty");
    run->add_option("levels", c.levels, "Level numbers, ranges (1-60) or level files")->required();
    AddRunOptions(run, c, false);

    std::vector<std::string> shards;
    std::string mergeJson, mergeSvg, mergeBands;
    CLI::App* merge = app.add_subcommand("merge", "Join the --json results of shards into one");
    merge->add_option("shards", shards, "The shards' JSON files")->required();
    merge->add_option("--json", mergeJson, "Write the joined results here");
    merge->add_option("--svg", mergeSvg, "Draw the joined difficulty curve here");
    merge->add_option(
        "--bands", mergeBands,
        "The bands the curve draws (default: DATA/difficulty.json when there is one)");

    Common cc;
    std::string bands;
    CLI::App* check = app.add_subcommand(
        "check", "Measure levels afresh and compare them with their bands in data/difficulty.json");
    check->add_option("levels", cc.levels, "Levels to check (default: every level with a band)");
    check->add_option("--bands", bands, "The bands file (default: DATA/difficulty.json)");
    AddRunOptions(check, cc, true);

    Common tc;
    // Set before the options are bound: the parser writes a field only when its option is typed,
    // so this is the default.
    tc.runs = 400;
    // Not read as a mark for "not given"; the dispatch below asks the parser how often --target
    // was typed.
    double target = -1;
    std::string starShares = "0.5/0.167", tuneOut;
    CLI::App* tune = app.add_subcommand(
        "tune",
        "Find the limit at which the bot wins a level as often as aimed, and set its stars");
    tune->add_option("levels", tc.levels, "Level numbers, ranges or level files")->required();
    std::string tuneBands;
    tune->add_option("--target", target, "The share of runs to win, from 0 to 1 (e.g. 0.6)");
    tune->add_option(
        "--bands", tuneBands,
        "Tune each level to its own aim, the \"target\" of its band in this file "
        "(data/difficulty.json), in place of --target, with the bands' bot and skill unless "
        "--bot says otherwise");
    // Tune binds its options one by one instead of using AddRunOptions, whose shard, record and
    // result files have no place in a search.
    AddPlayerOptions(tune, tc, false);
    tune->add_option("--runs", tc.runs,
                     "Runs of a full probe (default 400, about +-5 points at 95%); a probe "
                     "starts with a quarter of them");
    tune->add_option("--out", tuneOut,
                     "Write the tuned files into this folder (default: over the old ones); a "
                     "file replaced is kept as FILE.bak.1, .bak.2, ...");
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
    double tuneTolerance = 0;
    tune->add_option("--within", tuneTolerance,
                     "Take a limit only when its measured rate lies this close to the aim, e.g. "
                     "0.02 (default: as soon as its 95% interval holds the aim); limits one move "
                     "or second apart either side of the aim end the search all the same");

    std::vector<std::string> compared;
    double tolerance = 0.05;
    CLI::App* compare = app.add_subcommand(
        "compare", "Tell whether two --json results of the same levels differ, level by level");
    // Exactly two names are demanded here, which is what allows the dispatch to index [0] and [1]
    // without a test.
    compare->add_option("results", compared, "A.json B.json: before and after")
        ->required()
        ->expected(2);
    compare->add_option("--tolerance", tolerance,
                        "A level counts as changed when its win rate moved by more than this "
                        "share (default 0.05, five points) and the change is significant at 95%");

    Common rc;
    std::string reportFrom;
    ReportOutputs reportOut;
    CLI::App* report = app.add_subcommand(
        "report", "A page per batch: tries to pass, near misses, reshuffles, stars and warnings");
    report->add_option("levels", rc.levels,
                       "Levels to measure now (or give --from with a result instead)");
    report->add_option("--from", reportFrom, "A velvet-sim run --json result to report on");
    report->add_option("--html", reportOut.html, "Write the report page here");
    report->add_option("--text", reportOut.text, "Write the text table here too");
    report->add_option("--bands", rc.bands,
                       "The bands to show (default: DATA/difficulty.json when there is one)");
    // True leaves out the output options of `run`; report has its own outputs and has already
    // added --bands, which must not be added twice.
    AddRunOptions(report, rc, true);

    // Said by name: otherwise a misspelt command reads as a missing one.
    if (argc > 1 && argv[1][0] != '-') {
        bool known = false;
        // The empty filter asks for every command declared above. Called without an argument, the
        // function would give those already parsed, and nothing has been parsed yet.
        for (const CLI::App* sub : app.get_subcommands({}))
            known |= sub->get_name() == argv[1];
        if (!known) {
            Say(err, "unknown command \"" + Excerpt(argv[1]) +
                         "\"; the commands are run, merge, check, tune, compare and report (see "
                         "velvet-sim --help)");
            return 2;
        }
    }
    // CLI11 reports a request for help by throwing as well. Both help types derive from
    // ParseError, so their handlers must come first, or --help would end as an error with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& e) {
        // An option typed before a command makes the parser complain about the missing command;
        // the option is named instead, since it is what the user has to move or correct.
        if (argc > 1 && argv[1][0] == '-' && dynamic_cast<const CLI::RequiredError*>(&e)) {
            Say(err,
                "unknown option \"" + Excerpt(argv[1]) +
                    "\"; give a command first: run, merge, check, tune, compare or report (see "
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
        // Any shard that cannot be read ends the merge before anything is written, because joined
        // figures without its runs would pass for the whole batch.
        for (const std::string& f : shards) {
            std::string error;
            std::optional<std::string> text = ReadWholeFile(f, &error, kMostReportBytes);
            std::pair<BatchInfo, std::vector<LevelStats>> part;
            if (!text) {
                Say(err, std::string("cannot read ").append(f).append(": ").append(error));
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
        // Being readable is not enough: the parts must also fit together, and the reason is
        // printed when they do not.
        if (!MergeReports(parts, info, stats, error)) {
            Say(err, error);
            return 2;
        }
        PrintTable(out, info, stats);
        bool ok = true;
        // Merge has no --data option, so the folder is searched for with an empty name.
        const std::optional<BandSet> curveBands =
            BandsForCurve(mergeBands, FindDataFolder({}, exeDir), err, ok);
        // A bad bands file does not keep the results from being written, as WriteOutputs is called
        // before `ok` is looked at; it only turns the exit code into 1.
        return WriteOutputs(info, stats, mergeJson, mergeSvg, curveBands, err) && ok ? 0 : 1;
    }

    if (*compare) {
        if (!(tolerance >= 0 && tolerance < 1)) {
            err << "velvet-sim: --tolerance must be a share from 0 to below 1, such as 0.05\n";
            return 2;
        }
        return RunCompare(compared[0], compared[1], tolerance, out, err);
    }
    // The count separates a typed aim from the starting value, so even a typed -1 reaches the
    // range check in Tune and is refused there.
    if (*tune)
        return Tune(tc, tune->count("--target") > 0 ? std::optional<double>(target) : std::nullopt,
                    tuneBands, starShares, tuneTolerance, tuneOut, exeDir, out, err);
    if (*report)
        return Report(rc, report->count("--runs") > 0, reportFrom, reportOut, exeDir, out, err);

    // Merge, compare, tune and report have returned by now, so what is left is run or check.
    const Common& chosen = *run ? c : cc;
    const std::filesystem::path dataDir = FindDataFolder(chosen.data, exeDir);
    if (dataDir.empty() && (*check || !chosen.levels.empty())) {
        // Files need no data folder; numbers do, and say so when they are resolved.
    }
    // Can only be asked after parsing. Check needs it to know whether the bands file's bot may
    // take over.
    cc.botGiven = check->count("--bot") > 0;
    if (*check) return Check(cc, check->count("--runs") > 0, dataDir, bands, out, err);

    RunSettings s;
    std::vector<LevelSource> levels;
    if (const int code = PrepareBatch(c, dataDir.empty() ? std::filesystem::path("data") : dataDir,
                                      s, levels, err);
        code != 0)
        return code;
    BatchInfo info;
    bool ok = true;
    const std::vector<LevelStats> stats = Measure(levels, s, info, ok, err);
    PrintTable(out, info, stats);
    // Bands serve only the curve, so without --svg no bands file is opened.
    const std::optional<BandSet> curveBands =
        c.svg.empty() ? std::nullopt : BandsForCurve(c.bands, dataDir, err, ok);
    // From Measure onwards a failure does not end the command: the table and files are still
    // written from what there is, and `ok` carries the failure to the exit code.
    ok = WriteOutputs(info, stats, c.json, c.svg, curveBands, err) && ok;
    return ok ? 0 : 1;
}

}  // namespace vo::sim
