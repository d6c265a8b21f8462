/*
 * Reads the velvet-levels command line and hands the work to the check, show, play or generate
 * tool. CLI11 stores the options in local variables; what it is not asked to convert or limit is
 * checked here by hand, so that a bad value gives a message and the usage exit code. The generate
 * options pass through one more stage, which turns raw text into a request of typed settings and
 * has those judged as a whole. Messages go to the two streams passed in, and the returned number
 * is the exit code.
 */
#include "tools/LevelTool.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "sim/LevelList.h"
#include "sim/ReplayPlayback.h"
#include "tools/BoardLab.h"
#include "tools/BoardPicture.h"
#include "tools/GenerateCommand.h"
#include "tools/LevelCheck.h"
#include "tools/LevelShow.h"

namespace vo::tools {

namespace {

// Also stands in for the parser library's own error codes, so a rejected command line ends with 2
// whether the library or this code rejected it.
constexpr int kBadUsage = 2;
// Both ceilings are inclusive, and the messages in Generate are built from them, so a change here
// changes the text too.
constexpr int kMostGenerated = 1000;
constexpr int kMostRuns = 100000;

// Only digits, and no more than a seed holds: "-1" must not wrap round to a huge seed.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    // The seed is written only on success, so the caller's value survives a bad text.
    const NumberResult<uint64_t> v = ReadNumber<uint64_t>(text, 0, UINT64_MAX, {{}, false, false});
    if (v) seed = v.value;
    return static_cast<bool>(v);
}

// "CxR", as in 9x9 (the generator bounds the sides).
bool ParseSize(const std::string& text, int& cols, int& rows) {
    // The whole int range is let through, so this judges only the form. Both sides are stored
    // together or not at all. The picture size is checked with it as well: 720x1280 gives 720 and
    // 1280.
    const PairResult<int> v =
        ReadPair(text, "x", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v) return false;
    cols = v.first;
    rows = v.second;
    return true;
}

// "A" or "A/B": goal counts per slot.
bool ParseCounts(const std::string& text, std::array<int, 2>& counts) {
    // Without a slash the first number takes the whole text. In "30/20" the slash is at offset 2,
    // so the first number must end exactly there and the second is read from offset 3 to the end.
    const size_t slash = text.find('/');
    const size_t firstEnd = slash == std::string::npos ? text.size() : slash;
    const char* b = text.data();
    const auto [e1, ec1] = std::from_chars(b, b + firstEnd, counts[0]);
    // from_chars stops quietly at the first character that does not fit, so the end pointer has to
    // be compared too: "30x" would otherwise pass as 30.
    if (ec1 != std::errc() || e1 != b + firstEnd || firstEnd == 0) return false;
    // Cleared before the early return, so that "30" leaves 0 in the second slot whatever it held
    // before.
    counts[1] = 0;
    if (slash == std::string::npos) return true;
    const auto [e2, ec2] = std::from_chars(b + slash + 1, b + text.size(), counts[1]);
    // A slash with nothing after it is refused, not read as 0. The counts may be partly written by
    // then, so they are of no use after a false.
    return ec2 == std::errc() && e2 == b + text.size() && slash + 1 < text.size();
}

// What the parser fills in for generate. The initial values are the defaults of options left out,
// and the help texts repeat them in words, so the two have to be changed together. Goal, size,
// seed and counts stay strings because Generate reads them itself and quotes the user's text in
// its messages.
struct GenerateArgs {
    std::string goal, size = "9x9", obstacles, seed = "1", counts, outline = "mirrored";
    std::string bot = "greedy";
    double skill = 0.5;
    int colours = 5, count = 1, runs = 400, threads = 0, belts = 0, portals = 0;
    double target = 0.6;
    bool noTune = false, timed = false;
    std::string out;
    std::vector<std::string> against;
};

// The shipped levels, found as the simulator finds them: next to the program or in ./data.
std::vector<std::string> ShippedLevels() {
    std::error_code ec;
    // On Linux this link leads to the running program. With an error code passed in, a failed read
    // throws nothing and the search goes on without a program folder.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path data = sim::FindDataFolder({}, ec ? "" : exe.parent_path());
    // A missing data folder is no error: the list is empty, and there are no shipped levels to
    // compare with.
    if (data.empty()) return {};
    return {(data / "Levels").string()};
}

// Stops at the first option that cannot be used, so no level is made from a half-understood
// command. The settings are filled in one by one and then judged together by SettingsProblem, so
// that call has to stay behind the lines that set size, colours, outline, belts, portals,
// obstacles and counts.
int Generate(const GenerateArgs& a, std::ostream& out, std::ostream& err) {
    GenerateRequest r;
    // Prints the message and yields the exit code, so each check can be a single return.
    const auto bad = [&err](const std::string& message) {
        err << "velvet-levels: " << message << "\n";
        return kBadUsage;
    };
    if (a.goal == "score")
        r.settings.goal = Target::SCORE;
    else if (a.goal == "collect")
        r.settings.goal = Target::COLLECT;
    else if (a.goal == "ingredients")
        r.settings.goal = Target::INGREDIENT;
    else if (a.goal == "layers")
        r.settings.goal = Target::BLOCKS;
    else
        return bad("unknown goal \"" + a.goal + "\": use score, collect, ingredients or layers");
    if (!ParseSize(a.size, r.settings.cols, r.settings.rows))
        return bad("bad --size \"" + a.size + "\": write COLUMNSxROWS, e.g. 9x9");
    r.settings.colours = a.colours;
    const std::optional<OutlineFamily> outline = ParseOutline(a.outline);
    if (!outline) {
        // Collected from the table of names, so an outline added there turns up in this message by
        // itself.
        std::string names;
        for (std::string_view n : kOutlineNames)
            names += (names.empty() ? "" : ", ") + std::string(n);
        return bad("unknown outline \"" + a.outline + "\": use " + names);
    }
    r.settings.outline = *outline;
    r.settings.belts = a.belts;
    r.settings.portals = a.portals;
    // Random is a kind of bot the simulator has, but tuning refuses it with the same message as a
    // misspelt name.
    const std::optional<sim::BotKind> bot = sim::BotByName(a.bot);
    if (!bot || *bot == sim::BotKind::Random)
        return bad("unknown bot \"" + a.bot + "\": tune with greedy, lookahead or player");
    // The negated range test also refuses a NaN, since each comparison with one is false; "skill <
    // 0 or skill > 1" would let it pass. The same holds for --target below.
    if (!(a.skill >= 0 && a.skill <= 1)) return bad("--skill must be from 0 to 1, such as 0.5");
    r.bot = *bot;
    r.skill = a.skill;
    std::string error;
    const std::optional<ObstacleMix> mix = ParseObstacles(a.obstacles, error);
    if (!mix) return bad("bad --obstacles: " + error);
    r.settings.obstacles = *mix;
    r.settings.timed = a.timed;
    // Left out, the option keeps the counts the settings start with. When given, the first slot
    // must be 1 or more, while the second may be 0 for a single kind.
    if (!a.counts.empty() && !ParseCounts(a.counts, r.settings.counts))
        return bad("bad --counts \"" + a.counts +
                   "\": write N or N/M, the goal's count for each slot, e.g. 30/20");
    if (!a.counts.empty() && r.settings.counts[0] <= 0)
        return bad("--counts: the first slot's count must be 1 or more");
    if (const std::string problem = SettingsProblem(r.settings); !problem.empty())
        return bad(problem);
    if (!ParseSeed(a.seed, r.seed))
        return bad("--seed expects a whole number of 0 or more, not \"" + a.seed + "\"");
    if (a.count < 1 || a.count > kMostGenerated)
        return bad("--count must be from 1 to " + std::to_string(kMostGenerated));
    if (!(a.target >= 0 && a.target <= 1))
        return bad("--target must be a share of runs from 0 to 1, such as 0.6");
    if (a.runs < 1 || a.runs > kMostRuns)
        return bad("--runs must be from 1 to " + std::to_string(kMostRuns));
    // 0 has to pass, as it is the value of an option left out.
    if (a.threads < 0 || a.threads > 1024) return bad("--threads must be from 1 to 1024");
    r.count = a.count;
    r.target = a.target;
    r.tune = !a.noTune;
    r.runs = a.runs;
    r.threads = a.threads;
    r.outDir = a.out;
    // The shipped levels are looked up only when --against is missing. The word none has its
    // meaning only when it stands alone; beside other entries it is taken as one more path.
    r.against = a.against.empty() ? ShippedLevels() : a.against;
    // "--against none": a batch need not differ from anything but itself.
    if (a.against.size() == 1 && a.against[0] == "none") r.against.clear();
    return RunGenerate(r, out, err);
}

}  // namespace

// Works in three stages: declare the options, parse, then dispatch to the subcommand that was met.
// The parser keeps references to the variables declared beside the options, so these have to live
// in this scope until parsing is done.
int RunLevelTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Velvet Orchard level tools: check level files and print their boards.",
                 "velvet-levels"};
    app.require_subcommand(1);

    std::vector<std::string> checkPaths;
    CLI::App* check = app.add_subcommand("check",
                                         "Load level files with the game's loader and report "
                                         "errors and warnings as FILE:LINE: message.");
    check
        ->add_option("PATH", checkPaths,
                     "Level files, or folders of them (every *.txt, in level order)")
        ->required();

    std::string showPath;
    CLI::App* show = app.add_subcommand(
        "show", "Build a level's board and print it with its goal, limit and stars.");
    show->add_option("FILE", showPath, "A level file")->required();
    // The window stays a string because it is handed on as written; ParseSize is used only to
    // check its form.
    std::string showPng, showData, showWindow = "720x1280";
    show->add_option("--png", showPng,
                     "Also draw the board as the game shows it into this PNG (the game, "
                     "velvet-orchard, takes the picture offscreen)");
    show->add_option("--window", showWindow, "The picture's size, WIDTHxHEIGHT (default 720x1280)");
    show->add_option("--data", showData,
                     "The game's data folder for the picture (default: the game finds its own)");

    std::string playPath;
    std::string playSeed = "1";
    bool noRefill = false;
    CLI::App* play = app.add_subcommand(
        "play", "Play a board-lab scenario headless and print the outcome as one JSON object.");
    play->add_option("scenario", playPath,
                     "A level file, then ITEMS, the board rows, then SWAP and BOOST lines");
    // Excluding the scenario makes the parser refuse two sources for one run. Neither is marked as
    // required, because one of them is enough; the dispatch below catches the case of neither.
    std::string replayPath, replayData;
    play->add_option("--replay", replayPath,
                     "Play a run recorded by velvet-sim --record instead, and check its outcome")
        ->excludes("scenario");
    play->add_option("--data", replayData,
                     "With --replay: the data folder with Levels/ (default: found next to the "
                     "program)");
    play->add_option("--seed", playSeed, "Seed of every random draw (refill colours, specials)")
        ->type_name("N");
    play->add_flag("--no-refill", noRefill, "Let nothing new drop in from the top");
    std::vector<std::string> preBoosts;
    // Held to one value per --boost: an option that fills a vector would otherwise go on taking
    // words and swallow the scenario file behind it.
    play->add_option("--boost", preBoosts,
                     "A pre-level boost chosen before the board fills (Packages, Stripes or "
                     "Colorful_bomb); repeat it to choose more")
        ->allow_extra_args(false)
        ->check(CLI::IsMember({"Packages", "Stripes", "Colorful_bomb"}));

    GenerateArgs gen;
    CLI::App* generate = app.add_subcommand(
        "generate", "Make new level files from a seed and tune each to an aimed win rate.");
    generate->add_option("--goal", gen.goal, "score, collect, ingredients or layers")->required();
    generate->add_option("--size", gen.size, "COLUMNSxROWS, 5x5 to 9x11 (default 9x9)");
    generate->add_option("--colours", gen.colours, "Fruit colours in play, 4 to 6 (default 5)");
    generate->add_option("--obstacles", gen.obstacles,
                         "NAME:DENSITY,... with the names layer, layer2 (two layers), cage, "
                         "solid, undestroyable, thriving, crate and jam; a density is the share "
                         "of the board's squares, e.g. cage:0.1,layer:0.3 (default none; a layers "
                         "goal without layers or jam gets layer:0.4)");
    generate->add_option("--seed", gen.seed, "The same seed makes the same files (default 1)")
        ->type_name("N");
    generate->add_option("--count", gen.count, "How many levels (default 1)");
    generate->add_option("--target", gen.target,
                         "The share of the greedy bot's runs to win (default 0.6)");
    generate->add_flag("--no-tune", gen.noTune,
                       "Keep the first guess at the limit and stars: no simulator runs");
    generate->add_option("--runs", gen.runs, "Runs of a full probe of the tuner (default 400)");
    generate->add_option("--threads", gen.threads, "Worker threads (default: one per core)");
    generate->add_option("--out", gen.out, "The folder to write the levels to")->required();
    generate->add_flag("--timed", gen.timed, "A limit in seconds instead of moves");
    generate->add_option("--outline", gen.outline,
                         "The board's outline: mirrored (the default: corners, holes or a notch, "
                         "mirrored left to right), diagonal, ring, islands, stepped, asymmetric "
                         "or columns");
    generate->add_option("--belts", gen.belts,
                         "Loops of six conveyor belts (two rows of three) near the middle, 0 to 4 "
                         "(default 0)");
    generate->add_option("--portals", gen.portals,
                         "Portal pairs, each from the foot of one column to the head of another, "
                         "0 to 3 (default 0; not on an ingredients level)");
    generate->add_option("--bot", gen.bot,
                         "The bot the tuner aims with: greedy (the default), lookahead or player "
                         "(a person's pace and choices)");
    generate->add_option("--skill", gen.skill,
                         "The player model's skill, from 0 to 1 (default 0.5), with --bot player");
    generate->add_option("--counts", gen.counts,
                         "N or N/M: a collect level's fruits per slot (M 0 or left out: one kind "
                         "of fruit), an ingredients level's ingredients per slot (default: drawn "
                         "to fit the board)");
    generate->add_option("--against", gen.against,
                         "Levels (folders or files) no new board and goal may repeat (default: "
                         "the shipped levels; \"none\" for none); the batch never repeats itself");

    // Said by name: otherwise a misspelt command reads as a missing one.
    const auto isCommand = [&](std::string_view word) {
        // The empty filter asks for the subcommands as defined. The call without an argument
        // returns those already parsed, and before parsing there are none.
        for (const CLI::App* sub : app.get_subcommands({}))
            if (sub->get_name() == word) return true;
        return false;
    };
    if (argc > 1 && argv[1][0] != '-' && !isCommand(argv[1])) {
        err << "velvet-levels: unknown command \"" << argv[1]
            << "\"; the commands are check, show, play and generate (see --help)\n";
        return kBadUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // With an unknown option and no command, the parser complains of the missing command
        // first, so the option is named here instead.
        if (argc > 1 && argv[1][0] == '-' && dynamic_cast<const CLI::RequiredError*>(&e) &&
            std::string_view(argv[1]) != "--help" && std::string_view(argv[1]) != "-h") {
            err << "velvet-levels: unknown option \"" << argv[1]
                << "\"; give a command first: check, show, play or generate (see --help)\n";
            return kBadUsage;
        }
        // A request for help arrives as an exception too, with code 0, and exit prints the text to
        // out. The library's other codes are folded into the one for bad usage.
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : kBadUsage;
    }
    // A subcommand converts to true once the parser has met it on the command line.
    if (*check) return RunCheck(checkPaths, out);
    if (*generate) return Generate(gen, out, err);
    if (*show) {
        int cols = 0, rows = 0;
        // Checked before the board is printed, so a mistyped size leaves no half-finished output.
        // Without --png the window is not looked at.
        if (!showPng.empty() && !ParseSize(showWindow, cols, rows)) {
            err << "velvet-levels: bad --window \"" << showWindow
                << "\": write WIDTHxHEIGHT, e.g. 540x960\n";
            return kBadUsage;
        }
        const int code = RunShow(showPath, out);
        // The text board comes first even with --png, and a level that does not load ends the
        // command before a picture is tried.
        if (code != 0 || showPng.empty()) return code;
        PictureRequest picture;
        picture.level = showPath;
        picture.png = showPng;
        picture.game = GameBesideMe();
        picture.data = showData;
        picture.window = showWindow;
        std::string problem;
        // A picture that cannot be made gives 1 and not 2: the command was well formed, and the
        // text board is already out.
        if (!DrawBoardPicture(picture, problem)) {
            err << "velvet-levels: " << problem << "\n";
            return 1;
        }
        out << "wrote " << showPng << "\n";
        return 0;
    }
    // Has to come before the test for an empty scenario path, which a replay leaves empty as well.
    // The run comes from the recording, so the seed, refill and boost options are not read on this
    // path.
    if (*play && !replayPath.empty()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path data =
            sim::FindDataFolder(replayData, ec ? std::filesystem::path() : exe.parent_path());
        // When no data folder was found, the relative path "data" is passed on in place of an
        // empty one.
        return sim::RunReplayFile(replayPath, data.empty() ? "data" : data, out, err);
    }
    if (*play && playPath.empty()) {
        err << "play needs a scenario file, or --replay FILE\n";
        return kBadUsage;
    }
    if (*play) {
        LabOptions options;
        if (!ParseSeed(playSeed, options.seed)) {
            err << "velvet-levels: --seed expects a whole number of 0 or more, not \"" << playSeed
                << "\"\n";
            return kBadUsage;
        }
        options.refill = !noRefill;
        // The parser has already limited the names to the three listed with the option. A name
        // BoostByName does not know is left out without a message, so the two have to agree.
        for (const std::string& name : preBoosts)
            if (auto kind = BoostByName(name)) options.preBoosts.push_back(*kind);
        return RunBoardLab(playPath, options, out, err);
    }
    return kBadUsage;
}

}  // namespace vo::tools
