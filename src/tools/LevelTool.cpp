#include "tools/LevelTool.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sim/LevelList.h"
#include "sim/ReplayPlayback.h"
#include "tools/BoardLab.h"
#include "tools/LevelCheck.h"
#include "tools/LevelShow.h"

namespace vo::tools {

namespace {

constexpr int kBadUsage = 2;

}  // namespace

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

    std::string playPath;
    uint64_t playSeed = 1;
    bool noRefill = false;
    CLI::App* play = app.add_subcommand(
        "play", "Play a board-lab scenario headless and print the outcome as one JSON object.");
    play->add_option("scenario", playPath,
                     "A level file, then ITEMS, the board rows, then SWAP and BOOST lines");
    std::string replayPath, replayData;
    play->add_option("--replay", replayPath,
                     "Play a run recorded by velvet-sim --record instead, and check its outcome")
        ->excludes("scenario");
    play->add_option("--data", replayData,
                     "With --replay: the data folder with Levels/ (default: found next to the "
                     "program)");
    play->add_option("--seed", playSeed, "Seed of every random draw (refill colours, specials)");
    play->add_flag("--no-refill", noRefill, "Let nothing new drop in from the top");
    std::vector<std::string> preBoosts;
    play->add_option("--boost", preBoosts,
                     "A pre-level boost chosen before the board fills (Packages, Stripes or "
                     "Colorful_bomb); repeat it to choose more")
        ->allow_extra_args(false)
        ->check(CLI::IsMember({"Packages", "Stripes", "Colorful_bomb"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : kBadUsage;
    }
    if (*check) return RunCheck(checkPaths, out);
    if (*show) return RunShow(showPath, out);
    if (*play && !replayPath.empty()) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path data =
            sim::FindDataFolder(replayData, ec ? std::filesystem::path() : exe.parent_path());
        return sim::RunReplayFile(replayPath, data.empty() ? "data" : data, out, err);
    }
    if (*play && playPath.empty()) {
        err << "play needs a scenario file, or --replay FILE\n";
        return kBadUsage;
    }
    if (*play) {
        LabOptions options;
        options.seed = playSeed;
        options.refill = !noRefill;
        for (const std::string& name : preBoosts)
            if (auto kind = BoostByName(name)) options.preBoosts.push_back(*kind);
        return RunBoardLab(playPath, options, out, err);
    }
    return kBadUsage;
}

}  // namespace vo::tools
