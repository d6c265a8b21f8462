/*
 * Turns the program's arguments into a checked CommandLine and answers questions about the result.
 * ParseCommandLine lets CLI11 split the arguments, then checks the values and their combinations
 * itself, stopping at the first problem with one line on stderr. Its result is -1 to go on, or the
 * exit code to leave with: 0 after help, 2 after an error. SavesProgress, ShowsFirstMeetings and
 * FindDataFolder then work from the filled structure.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/WindowOpener.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"

namespace vo::app {

namespace {

// Only digits: "-1", "+1", "3.5", "12abc" and "" are no numbers.
constexpr NumberForm kDigits{{}, false, false};

// A whole number of only digits in [lo, hi].
template <class T, class Out>
bool ParseWhole(const std::string& text, T lo, T hi, Out& out) {
    // `out` is written only on success, so a refused text leaves the caller's earlier value in
    // place.
    const NumberResult<T> v = ReadNumber(text, lo, hi, kDigits);
    if (v) out = static_cast<Out>(v.value);
    return static_cast<bool>(v);
}

bool ParseWindow(const std::string& text, int& w, int& h) {
    // Either letter x may separate the sides, and both must lie in 64 to 16384: "540x960" gives
    // 540 and 960, while "540x20" is refused and leaves w and h alone.
    const PairResult<int> size = ReadPair(text, "xX", 64, 16384, kDigits);
    if (!size) return false;
    w = size.first;
    h = size.second;
    return true;
}

// Returns the exit code, so a check can report and leave in a single statement.
int Bad(const std::string& line) {
    std::fprintf(stderr, "velvet-orchard: %s\n", line.c_str());
    return 2;
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Velvet Orchard: a match-3 puzzle game in an orchard.", "velvet-orchard"};
    // These are taken as plain text and converted below, so that the messages and limits are this
    // program's own. An empty text counts as not given.
    std::string data, prefs, seed, window, frames, level;
    cli.add_option("--data", data, "Folder of the game's data (levels and settings)")
        ->type_name("DIR");
    cli.add_option("--prefs", prefs, "Folder for the saved progress")->type_name("DIR");
    cli.add_option("--seed", seed, "Seed of the random draws, for a game that can be replayed")
        ->type_name("N");
    cli.add_option("--window", window, "Window size in pixels, for example 540x960")
        ->type_name("WxH");
    cli.add_option("--screenshot", out.screenshot,
                   "Render without a display and save the picture as PNG after --frames frames "
                   "(default 60), at the --window size (default 720x1280)")
        ->type_name("FILE.png");
    cli.add_option("--frames", frames, "Number of frames to run, then quit")->type_name("N");
    cli.add_option("--level", level,
                   "Open level N directly, or play the level file FILE (any value that is not a "
                   "number)")
        ->type_name("N|FILE");
    cli.add_flag("--watch", out.watch,
                 "With --level FILE: start the level again each time the file is saved (a save "
                 "the loader refuses is reported and the last good board stays)");
    cli.add_flag("--autoplay", out.autoplay,
                 "Let the move search play: every hint becomes a move, a continue is turned down");
    cli.add_flag("--offline", out.offline,
                 "Play as a device without internet: no ads, no ad buttons");
    cli.add_option("--replay", out.replay,
                   "Play a run recorded by velvet-sim --record again, at the speed it was played")
        ->type_name("FILE");
    cli.add_option("--screen", out.screen,
                   "Open this screen first: main (the start screen, the default) or game (the "
                   "level map)")
        ->type_name("NAME");
    cli.add_flag("--dev", out.dev,
                 "Level designer's tools: board keys (F5 saves the board to levelstate.txt, F9 "
                 "loads it) and a test panel on the map; see docs/dev-tools.md");
    cli.add_flag("--dev-panel", out.devPanel, "As --dev, with the map's test panel open at start");
    cli.add_option("--open", out.open,
                   "Open a window for a picture: MenuPlay on the map; MenuPause, PreFailed, "
                   "MenuFailed or MenuComplete reached by playing the level (--level, default 1); "
                   "or any other window by name, e.g. Tutorial, BoostInfo or Rate")
        ->type_name("WINDOW");
    cli.add_flag("--save-progress", out.saveProgress,
                 "Keep what a --replay, --screenshot or --open run does in the saved progress; "
                 "without it they play on a copy and leave the save as it was (--autoplay and "
                 "ordinary play always save)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help arrives as an exception derived from ParseError, as does ExtrasError, so both must
        // be caught before the general handler or it would report help as an error.
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ExtrasError& e) {
        // One line, as for any other bad option: the whole list of options is --help's.
        std::fprintf(stderr, "velvet-orchard: %s (see velvet-orchard --help)\n", e.what());
        return 2;
    } catch (const CLI::ParseError& e) {
        return Bad(e.what());
    }

    out.data = data;
    // The panel is one of the designer's tools, so asking for it switches the others on too.
    if (out.devPanel) out.dev = true;
    out.prefs = prefs;
    if (!seed.empty()) {
        uint64_t s = 0;
        // The whole unsigned 64-bit range is accepted, 0 included; a larger number is refused
        // rather than wrapped round.
        if (!ParseWhole<uint64_t>(seed, 0, UINT64_MAX, s))
            return Bad("--seed expects a whole number of 0 or more, not \"" + seed + "\"");
        out.seed = s;
    }
    if (!window.empty() && !ParseWindow(window, out.windowWidth, out.windowHeight))
        return Bad(
            "--window expects WIDTHxHEIGHT in pixels (64 to 16384 each), for example 540x960, not "
            "\"" +
            window + "\"");
    // Accepts 0 and up, so a negative out.frames further down can only mean that the option was
    // not given.
    if (!frames.empty() && !ParseWhole<int64_t>(frames, 0, 100'000'000, out.frames))
        return Bad("--frames expects a number of frames of 0 or more, not \"" + frames + "\"");
    // A number is a level number; anything else names a level file.
    // ("-3" is a mistyped number, not a file.)
    const size_t digits = !level.empty() && (level[0] == '-' || level[0] == '+') ? 1 : 0;
    // "12" is a number. "-3" also counts as one, because the sign is skipped here, and is then
    // refused below, where signs are not allowed. "12abc" has other characters and a lone "-" has
    // no digits, so both become file names.
    const bool number =
        level.size() > digits && level.find_first_not_of("0123456789", digits) == std::string::npos;
    // "0" stops here with an error. Since accepted levels start at 1, the test for out.level > 0
    // below means that a level number was given.
    if (number && !ParseWhole(level, 1, 100'000, out.level))
        return Bad("--level expects a level number of 1 or more, not \"" + level + "\"");
    if (!level.empty() && !number) out.levelFile = level;
    if (out.watch && out.levelFile.empty())
        return Bad("--watch follows a level file: give it with --level FILE");
    // A level file and a level number are held in different fields, so a replay is checked against
    // each of them in turn.
    if (!out.levelFile.empty() && !out.replay.empty())
        return Bad("--replay plays its own level and moves: leave out --level");
    if (!out.replay.empty() && (out.level > 0 || out.autoplay))
        return Bad("--replay plays its own level and moves: leave out --level and --autoplay");
    if (!out.screen.empty() && out.screen != "main" && out.screen != "game")
        return Bad("--screen expects main or game, not \"" + out.screen + "\"");
    if (!out.open.empty() && !WindowOpener::Known(out.open)) {
        std::string names;
        // Joins the known names with commas; the first gets no comma because `names` is still
        // empty.
        for (const std::string& w : WindowOpener::Windows())
            names += (names.empty() ? "" : ", ") + w;
        return Bad("--open: there is no window \"" + Printable(Excerpt(out.open)) +
                   "\"; the windows are " + names);
    }
    // With an error code the file queries do not throw: a path that cannot be examined simply
    // answers false.
    std::error_code ec;
    // A folder that does not exist yet is made at the first save; a file in its place never works.
    if (!out.prefs.empty() && std::filesystem::exists(out.prefs, ec) &&
        !std::filesystem::is_directory(out.prefs, ec))
        return Bad("--prefs expects a folder for the saved progress, but " + out.prefs.string() +
                   " is a file");
    if (!out.screenshot.empty()) {
        const auto folder = std::filesystem::path(out.screenshot).parent_path();
        // A bare name such as "shot.png" has an empty parent, which stands for the current folder
        // and needs no check.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            return Bad("--screenshot: the folder " + folder.string() + " does not exist");
        if (std::filesystem::is_directory(out.screenshot, ec))
            return Bad("--screenshot expects the name of a PNG file, but " + out.screenshot +
                       " is a folder");
        // Without a limit a run with no display would have no window to close. An explicit
        // --frames 0 is kept, as only a negative count is replaced.
        if (out.frames < 0) out.frames = 60;
    }
    return -1;
}

// Replays, screenshots and opened windows leave the save alone unless told otherwise. --replay by
// itself gives false and --replay with --save-progress gives true; --screenshot with --autoplay
// also gives true, since autoplay outweighs the picture.
bool SavesProgress(const CommandLine& cl) {
    const bool lookingOn = !cl.replay.empty() || !cl.screenshot.empty() || !cl.open.empty();
    return cl.saveProgress || cl.autoplay || !lookingOn;
}

// One of the four options is enough to turn this off. Unlike in SavesProgress, autoplay counts
// against it and --save-progress makes no difference.
bool ShowsFirstMeetings(const CommandLine& cl) {
    return cl.screenshot.empty() && cl.replay.empty() && !cl.autoplay && cl.open.empty();
}

// Returns an empty path on failure and puts the text for the player in `problem`, which is left
// untouched on success.
std::filesystem::path FindDataFolder(const CommandLine& cl, const std::filesystem::path& exeDir,
                                     std::string& problem) {
    std::error_code ec;
    // A folder named by the player is final: if it is unsuitable the search stops with an error
    // instead of quietly using another one. The two messages tell a missing folder from one
    // without Levels.
    if (!cl.data.empty()) {
        if (std::filesystem::is_directory(cl.data / "Levels", ec)) return cl.data;
        if (std::filesystem::is_directory(cl.data, ec)) {
            problem = "The data folder " + cl.data.string() +
                      " has no Levels folder; pass --data with the path of the game's data folder "
                      "(the one that holds Levels).";
            return {};
        }
        problem = "The data folder " + cl.data.string() +
                  " does not exist; pass --data with the path of the game's data folder (the one "
                  "that holds "
                  "Levels).";
        return {};
    }
    // The nearest folder wins. From /opt/game/bin the candidates are /opt/game/bin/data,
    // /opt/game/data and /opt/data; the normalising removes the ".." steps from the text of the
    // path, without looking at the disk.
    for (const char* up : {"data", "../data", "../../data"}) {
        auto candidate = (exeDir / up).lexically_normal();
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    problem =
        "No data folder was found next to the program (looked in " + exeDir.string() +
        "/data and the two folders above it); pass --data with the path of the game's data folder.";
    return {};
}

}  // namespace vo::app
