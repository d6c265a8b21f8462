// The game: parses the command line, opens the window and runs the frame loop.
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "art/Art.h"
#include "board/LevelData.h"
#include "platform/sdl/SdlPlatform.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"
#include "screens/MainScreen.h"
#include "screens/Screens.h"

namespace {

std::filesystem::path ExeDir(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path();
}

int Run(int argc, char** argv) {
    using namespace vo;
    app::CommandLine cl;
    if (const int code = app::ParseCommandLine(argc, argv, cl); code >= 0) return code;

    std::string problem;
    const auto data =
        app::FindDataFolder(cl, ExeDir(argc > 0 ? argv[0] : "velvet-orchard"), problem);
    if (data.empty()) {
        std::fprintf(stderr, "velvet-orchard: %s\n", problem.c_str());
        return 1;
    }

    const bool picture = !cl.screenshot.empty();
    // A picture run is reproducible: the same flags give the same picture.
    const uint64_t seed = cl.seed   ? *cl.seed
                          : picture ? 1
                                    : static_cast<uint64_t>(std::time(nullptr));
    SdlPlatform platform(seed);
    platform.world.log.echo = true;
    platform.world.resources.dataDir = data;

    SdlOptions options;
    options.windowWidth = cl.windowWidth;
    options.windowHeight = cl.windowHeight;
    options.offscreen = picture;
    options.fixedStep = picture ? 1.f / 60.f : 0.f;
    options.prefsFolder = cl.prefs;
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

    art::RegisterArt(platform.world);
    screens::RegisterScreens(platform.world);
    if (cl.level > 0) {
        const std::string level = std::to_string(cl.level);
        const auto text = platform.world.resources.LoadText("Levels/" + level);
        if (!text) {
            std::error_code ec;
            const bool there = std::filesystem::exists(data / "Levels" / (level + ".txt"), ec);
            std::fprintf(stderr, "velvet-orchard: there is no level %s: %s %s Levels/%s.txt.\n",
                         level.c_str(), data.string().c_str(),
                         there ? "cannot read its file" : "has no", level.c_str());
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
    const std::string first = cl.level > 0        ? screens::GameScreen::kName
                              : cl.screen.empty() ? screens::MainScreen::kName
                                                  : cl.screen;
    platform.world.LoadScreenNow(first);
    if (cl.autoplay) platform.world.CreateObject("AutoPlayer")->AddComponent<app::AutoPlayer>();
    platform.Run(cl.frames);

    if (picture && !platform.SaveScreenshot(cl.screenshot, error)) {
        std::fprintf(stderr, "velvet-orchard: %s.\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velvet-orchard: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "velvet-orchard: stopped by an unexpected error\n");
    }
    return 1;
}
