#include "app/Game.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelFileWatch.h"
#include "app/ReplayWatch.h"
#include "app/WindowOpener.h"
#include "art/Art.h"
#include "board/LevelData.h"
#include "dev/DevTools.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"
#include "screens/MainScreen.h"
#include "screens/Screens.h"
#include "sim/LevelList.h"
#include "sim/MovePlayer.h"
#include "sim/ReplayPlayback.h"
#include "ui/FirstMeeting.h"

namespace vo::app {

int Game::Start(CommandLine given, const std::filesystem::path& exeDir) {
    cl_ = std::move(given);
    CommandLine& cl = cl_;

    std::string problem;
    const auto data = app::FindDataFolder(cl, exeDir, problem);
    if (data.empty()) {
        std::fprintf(stderr, "velvet-orchard: %s\n", problem.c_str());
        return 1;
    }

    // A level file is read before any window opens: a broken one is its line and an exit.
    std::optional<std::string> levelText;
    if (!cl.levelFile.empty()) {
        std::string why;
        levelText = ReadPlayableLevel(cl.levelFile, why);
        if (!levelText) {
            std::fprintf(stderr, "velvet-orchard: %s\n", why.c_str());
            return 1;
        }
        // Named like a level ("27.txt"), the file plays as that level; any other as level 2, the
        // first with no tutorial hand over its board (level 1 teaches the first swap).
        const std::string stem = std::filesystem::path(cl.levelFile).stem().string();
        cl.level = 2;
        if (!stem.empty() && stem.size() <= 5 &&
            stem.find_first_not_of("0123456789") == std::string::npos && std::stoi(stem) >= 1)
            cl.level = std::stoi(stem);
    }

    std::optional<sim::Replay> replay;
    if (!cl.replay.empty()) {
        std::string error;
        std::string problem;
        const std::optional<std::string> text = ReadWholeFile(cl.replay, &problem);
        if (text) replay = sim::ReadReplay(*text, error);
        if (!replay) {
            std::fprintf(stderr, "velvet-orchard: --replay %s: %s.\n", Printable(cl.replay).c_str(),
                         text ? error.c_str() : problem.c_str());
            return 2;
        }
        // The recorded run's world: its seed and its level.
        cl.seed = replay->seed;
        cl.level = replay->level;
    }

    const bool picture = !cl.screenshot.empty();
    // A picture run is reproducible: the same flags give the same picture.
    const uint64_t seed = cl.seed   ? *cl.seed
                          : picture ? 1
                                    : static_cast<uint64_t>(std::time(nullptr));
    platform_ = std::make_unique<SdlPlatform>(seed);
    SdlPlatform& platform = *platform_;
    platform.world.log.echo = true;
    platform.world.resources.dataDir = data;

    SdlOptions options;
    options.windowWidth = cl.windowWidth;
    options.windowHeight = cl.windowHeight;
    // A picture is taken of the window at the size asked for, or at the screen's own size.
    if (picture && (cl.windowWidth <= 0 || cl.windowHeight <= 0)) {
        options.windowWidth = 720;
        options.windowHeight = 1280;
    }
    options.offscreen = picture;
    options.fixedStep = picture ? 1.f / 60.f : 0.f;
    // A replay runs on the clock it was recorded on, frame by frame.
    if (replay) options.fixedStep = replay->step;
    options.prefsFolder = cl.prefs;
    options.saveProgress = SavesProgress(cl);
    if (!picture)  // a picture always has the size it was asked for
        options.remember = {std::string(PrefKeys::WindowWidth), std::string(PrefKeys::WindowHeight),
                            std::string(PrefKeys::Fullscreen)};
    std::string error;
    if (!platform.Start(options, error)) {
        std::fprintf(
            stderr,
            "velvet-orchard: the game could not start because %s; check that a display is "
            "available "
            "(DISPLAY or WAYLAND_DISPLAY), or render without one with --screenshot FILE.png.\n",
            error.c_str());
        return 1;
    }

    if (!options.saveProgress)
        platform.world.log.Write(
            "This run plays on a copy of the saved progress and leaves the save as it was "
            "(--save-progress keeps what it does)");

    // "OpenLevelTest" is the shortcut of this run's --level and nothing else: one found in the
    // saved progress was left by a run killed before its level cleared it, and must not send
    // this start into that level.
    if (platform.world.prefs.GetInt(PrefKeys::OpenLevelTest) != 0)
        platform.world.prefs.SetInt(PrefKeys::OpenLevelTest, 0);

    // Desktop builds carry simulated ad networks; the settings file says how they behave.
    std::vector<std::string> adProblems;
    SimAdsConfig ads = LoadSimAdsConfig(data / "settings" / "ads.json", adProblems);
    for (const std::string& p : adProblems)
        platform.world.log.Write("Ads: " + p);
    // A window opened for a picture is shown on its own, with no ad over it.
    if (cl.offline || !cl.open.empty()) ads.reachable = false;
    InstallSimulatedAdNetworks(platform.world, std::move(ads));

    art::RegisterArt(platform.world);
    // Sounds are made off the frame thread from here on (a picture run plays none).
    if (!picture) platform.world.audio.PrepareAll();
    screens::RegisterScreens(platform.world);
    FirstMeeting::Allow(platform.world, ShowsFirstMeetings(cl));
    if (replay && !replay->file.empty()) {
        sim::LevelSource level;
        std::string error;
        if (!sim::ReplayLevel(*replay, data, level, error)) {
            std::fprintf(stderr, "velvet-orchard: --replay %s: %s.\n", cl.replay.c_str(),
                         error.c_str());
            return 2;
        }
        platform.world.resources.SetText("Levels/" + std::to_string(level.number), level.text);
    }
    // A window that is reached by playing opens on level 1 unless a level is named.
    if (app::WindowOpener::NeedsLevel(cl.open) && cl.level == 0) cl.level = 1;
    if (levelText) OpenLevelText(platform.world, cl.level, *levelText);
    if (cl.level > 0) {
        const std::string level = std::to_string(cl.level);
        std::string problem;
        const auto text = platform.world.resources.LoadText("Levels/" + level, &problem);
        if (!text) {
            std::error_code ec;
            const bool there = std::filesystem::exists(data / "Levels" / (level + ".txt"), ec);
            if (there)
                std::fprintf(stderr,
                             "velvet-orchard: level %s cannot be played: %s/Levels/%s.txt: %s.\n",
                             level.c_str(), Printable(data.string()).c_str(), level.c_str(),
                             problem.c_str());
            else
                std::fprintf(stderr,
                             "velvet-orchard: there is no level %s: %s has no Levels/%s.txt.\n",
                             level.c_str(), Printable(data.string()).c_str(), level.c_str());
            return 1;
        }
        // Asked for by number, a level that cannot be read is an error to stop at, with its line.
        LevelData parsed;
        const bool read = ReadLevelData(*text, parsed);
        if (!read || !parsed.sized) {
            const std::string why =
                read ? "there is no SIZE line, so it is not a level file" : parsed.loadError;
            std::fprintf(stderr,
                         "velvet-orchard: level %s cannot be played: %s/Levels/%s.txt:%d: %s\n",
                         level.c_str(), data.string().c_str(), level.c_str(), parsed.loadErrorLine,
                         why.c_str());
            return 1;
        }
        // As if the level had been chosen on the map, then the shortcut straight into it.
        PreferenceStore& prefs = platform.world.prefs;
        prefs.SetInt(PrefKeys::OpenLevel, cl.level);
        prefs.SetInt(PrefKeys::LastUnlock, cl.level);
        prefs.SetInt(PrefKeys::OpenLevelTest, cl.level);
        prefs.Save();
    }
    const std::string first = cl.level > 0 || !cl.open.empty() ? screens::GameScreen::kName
                              : cl.screen.empty()              ? screens::MainScreen::kName
                                                               : cl.screen;
    platform.world.LoadScreenNow(first);
    if (cl.autoplay)
        sim::SetUpAutoplay(
            *platform.world.CreateObject("AutoPlayer")->AddComponent<sim::MovePlayer>());
    if (cl.dev) DevTools::Enable(platform.world, platform.prefsFolder(), cl.devPanel);
    if (replay) {
        // Made as the simulator makes it, so the moves come on the same frames.
        GameObject* obj = platform.world.CreateObject("MovePlayer");
        platform.world.DontDestroyOnLoad(obj);
        auto* player = obj->AddComponent<sim::MovePlayer>();
        player->thinkSeconds = replay->think;
        player->nextMove = sim::MoveFeed(replay->moves, replay->waits);
        auto* watch = obj->AddComponent<app::ReplayWatch>();
        watch->recorded = replay->result;
        watch->player = player;
        watch->pace = !picture;
    }
    if (cl.watch) {
        GameObject* obj = platform.world.CreateObject("LevelFileWatch");
        platform.world.DontDestroyOnLoad(obj);
        auto* watch = obj->AddComponent<LevelFileWatch>();
        watch->file = cl.levelFile;
        watch->level = cl.level;
    }
    if (!cl.open.empty())
        platform.world.CreateObject("WindowOpener")->AddComponent<app::WindowOpener>()->window =
            cl.open;
    // A picture run shows no frame but its last: the frames before it make every texture a
    // player's frames would, but draw no pixel.
    if (picture) platform.DrawFrames(false);
    return -1;
}

int Game::Run() {
    platform_->Run(cl_.frames);
    if (const std::string& why = platform_->finalSaveProblem(); !why.empty()) {
        // The player would otherwise find the progress of this session gone next time.
        std::fprintf(stderr,
                     "velvet-orchard: the progress could not be saved as the game closed (%s); "
                     "what was played since the last save that worked is lost.\n",
                     Printable(why).c_str());
        return 1;
    }
    std::string error;
    if (!cl_.screenshot.empty() && !platform_->SaveScreenshot(cl_.screenshot, error)) {
        std::fprintf(stderr, "velvet-orchard: %s.\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace vo::app
