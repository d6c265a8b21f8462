// What a player feels of the game's speed, measured in the window build: the offscreen video
// driver and the software renderer run the same drawing code as on screen. It prints
//   - the time from the start of the process to the first frame shown,
//   - the CPU time of each frame (median, 99th percentile, worst) while the move search plays a
//     busy 9 x 9 level of four colours (long cascades, stripes, packages and colour bombs),
//   - how many of those frames were drawn (a frame that looks like the last one drawn is not),
//   - the peak resident memory of the run.
// scripts/measure.sh builds the release preset and runs it on one core.
//
//   frame_bench [--frames N] [--data DIR]
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "platform/Text.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"
#include "sim/MovePlayer.h"

using namespace vo;

namespace {

// Score and move targets out of reach: the level plays on for as long as the run lasts.
constexpr const char* kBusyLevel =
    "MODE 0\nSIZE 9/9\nLIMIT 0/999\nCOLOR LIMIT 4\nSTARS 90000000/95000000/99000000\n"
    "COLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds since the process started: from the launch moment the script passes in (exact),
// or else from the kernel's start time of the process (to 10 ms).
double SinceProcessStart() {
    if (const char* launch = std::getenv("VO_LAUNCH_NS")) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double nowNs =
            static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
        return (nowNs - std::atof(launch)) / 1e6;
    }
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::string field;
    std::istringstream rest(text.substr(close + 2));
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    double up = 0;
    uptime >> up;
    return (up - std::atof(field.c_str()) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1e3;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

std::filesystem::path MakeDataCopy(const std::filesystem::path& data) {
    std::string templ = (std::filesystem::temp_directory_path() / "vo-frame-XXXXXX").string();
    if (!mkdtemp(templ.data())) return {};
    const std::filesystem::path dir = templ;
    std::filesystem::copy(data, dir / "data", std::filesystem::copy_options::recursive);
    std::ofstream level(dir / "data" / "Levels" / "1.txt");
    level << kBusyLevel;
    for (int r = 0; r < 9; ++r)
        level << "10 10 10 10 10 10 10 10 10\n";
    std::filesystem::create_directories(dir / "prefs");
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 1800;  // 30 seconds of play at 60 frames a second
    std::filesystem::path data = std::filesystem::path(VO_SOURCE_DIR) / "data";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames")
            frames = std::max(
                60L, static_cast<long>(ReadNumber<int64_t>(argv[i + 1], 0, 100000000).value));
        else if (flag == "--data")
            data = argv[i + 1];
    }

    // Start-up exactly as the game does it, up to the first frame on screen.
    const double mainAt = SinceProcessStart();
    const std::filesystem::path dir = MakeDataCopy(data);
    if (dir.empty()) {
        std::fprintf(stderr, "frame_bench: no temporary folder\n");
        return 1;
    }
    SdlPlatform platform(1);
    platform.world.resources.dataDir = dir / "data";
    SdlOptions options;
    options.offscreen = true;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.prefsFolder = dir / "prefs";
    std::string error;
    if (!platform.Start(options, error)) {
        std::fprintf(stderr, "frame_bench: %s\n", error.c_str());
        return 1;
    }
    art::RegisterArt(platform.world);
    // As the game does: the sounds are made off the frame thread while the first frames run.
    platform.world.audio.PrepareAll();
    screens::RegisterScreens(platform.world);
    platform.world.LoadScreenNow("main");
    platform.StepFrame(1.f / 60);
    const double firstFrame = SinceProcessStart();

    // Straight into the busy level, as --level does, and let it settle in.
    PreferenceStore& prefs = platform.world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, 1);
    prefs.SetInt(PrefKeys::LastUnlock, 1);
    prefs.SetInt(PrefKeys::OpenLevelTest, 1);
    platform.world.LoadScreen("game");
    for (int i = 0; i < 600; ++i) {
        platform.StepFrame(1.f / 60);
        if (LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing) break;
    }
    if (!LevelManager::THIS || LevelManager::THIS->gameStatus() != GameState::Playing) {
        std::fprintf(stderr, "frame_bench: the level did not start\n");
        return 1;
    }
    auto* player = platform.world.CreateObject("AutoPlayer")->AddComponent<sim::MovePlayer>();
    sim::SetUpAutoplay(*player);
    player->thinkFrames = 1;  // a move as soon as the board is quiet: always busy

    std::vector<double> cpu;
    cpu.reserve(static_cast<size_t>(frames));
    const uint64_t drawnBefore = platform.renderer()->drawnFrames();
    const uint64_t partBefore = platform.renderer()->partialFrames();
    long specialFrames = 0, moves = 0;
    int lastMove = LevelManager::THIS->moveID;
    for (long f = 0; f < frames; ++f) {
        const double before = ThreadCpuMs();
        if (!platform.StepFrame(1.f / 60)) break;
        cpu.push_back(ThreadCpuMs() - before);
        LevelManager* lm = LevelManager::THIS;
        if (!lm) continue;
        for (Item* it : lm->GetItems())
            if (it && it->IsSpecial()) {
                ++specialFrames;
                break;
            }
        moves += lm->moveID != lastMove;
        lastMove = lm->moveID;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first frame:        %.0f ms after the process started (%.0f ms in main)\n",
                firstFrame, firstFrame - mainAt);
    std::printf("frame CPU time:     median %.2f ms, p99 %.2f ms, max %.2f ms over %zu frames\n",
                Percentile(cpu, 0.5), Percentile(cpu, 0.99),
                cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()), cpu.size());
    std::printf("busy level:         %ld moves, specials on the board in %ld of the frames\n",
                moves, specialFrames);
    std::printf("frames drawn:       %llu, %llu of them only where the screen changed\n",
                static_cast<unsigned long long>(platform.renderer()->drawnFrames() - drawnBefore),
                static_cast<unsigned long long>(platform.renderer()->partialFrames() - partBefore));
    std::printf("peak memory:        %.1f MB resident\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
