// The game's command line: what was asked for, checked, with one clear line for anything wrong.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vo::app {

struct CommandLine {
    std::filesystem::path data;   // empty: look next to the program
    std::filesystem::path prefs;  // empty: the user's folder for saved games
    std::optional<uint64_t> seed;
    int windowWidth = 0, windowHeight = 0;
    std::string screenshot;  // non-empty: render offscreen and save this PNG
    long frames = -1;        // -1: until the player quits
    int level = 0;           // 0: start on the start screen
    std::string levelFile;   // non-empty: play this level file (as level `level`, from its name)
    bool watch = false;      // with levelFile: start the level again whenever the file is saved
    bool autoplay = false;   // the move search plays the level
    std::string replay;      // non-empty: play this run recorded by velvet-sim --record
    std::string screen;      // the screen to open first: empty for "main", or "game" (the map)
    bool offline = false;    // the device reports no internet: no ads are asked for
    bool dev = false;        // the level designer's keys and test panels
    bool devPanel = false;   // and the map's test panel open at start (implies dev)
    std::string open;        // a window to open for a picture (see WindowOpener), or empty
    // A replay or a picture run plays on a copy of the saved progress unless this is set.
    bool saveProgress = false;
};

// Whether the run writes the saved progress: a replay and a picture run (--screenshot, --open)
// leave it as it was unless --save-progress is given; --autoplay saves as play does.
bool SavesProgress(const CommandLine& cl);

// Parses argv into `out`. Returns -1 to go on, or the exit code to leave with: 0 after --help,
// 2 for an unknown flag or a bad value (the message is already printed).
int ParseCommandLine(int argc, char** argv, CommandLine& out);

// Whether the run is a player's, which shows the first-meeting hints: not a picture, a replay,
// autoplay or a window opened with --open, whose frames and moves must not wait on a window the
// run did not ask for.
bool ShowsFirstMeetings(const CommandLine& cl);

// The data folder to use: --data when given, otherwise the first of <exe>/data, <exe>/../data,
// <exe>/../../data that exists. Empty with a sentence in `problem` when there is none.
std::filesystem::path FindDataFolder(const CommandLine& cl, const std::filesystem::path& exeDir,
                                     std::string& problem);

}  // namespace vo::app
