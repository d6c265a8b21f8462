// What a player hears through the speakers during the busiest part of a level: the game binary
// plays level 2 by itself with a fixed seed while SDL's disk audio driver records every sample the
// device is given. Cascades ask for a dozen sounds in a few frames; the mix must hold them under
// full scale and without a click (common/Clicks.h says what that is), and must not get there by
// going quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Clicks.h"
#include "common/RunProgram.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100, kChannels = 2;  // what the game asks the device for

struct Figures {
    double seconds = 0;
    long fullScale = 0, clicks = 0;
    float peak = 0, biggestStep = 0;
    float busiestRms = 0;  // of the loudest second
};

Figures Measure(const std::vector<int16_t>& s) {
    Figures f;
    const size_t frames = s.size() / kChannels;
    f.seconds = static_cast<double>(frames) / kRate;
    for (size_t i = 0; i < frames * kChannels; ++i) {
        const float x = static_cast<float>(s[i]) / 32768.f;
        f.peak = std::max(f.peak, std::fabs(x));
        if (s[i] >= 32767 || s[i] <= -32767) ++f.fullScale;
        if (i >= kChannels) {
            const float step = std::fabs(x - static_cast<float>(s[i - kChannels]) / 32768.f);
            f.biggestStep = std::max(f.biggestStep, step);
            if (step > kClickStep) ++f.clicks;
        }
    }
    for (size_t at = 0; at + kRate <= frames; at += kRate / 4) {
        double sum = 0;
        for (size_t i = at * kChannels; i < (at + kRate) * kChannels; ++i)
            sum += static_cast<double>(s[i]) * s[i];
        f.busiestRms = std::max(f.busiestRms,
                                static_cast<float>(std::sqrt(sum / (kRate * kChannels)) / 32768.0));
    }
    return f;
}

TEST(MixedSound, TheBusiestCascadesOfAnAutoplayNeitherClipNorClick) {
    std::string templ = (fs::temp_directory_path() / "vo-sound-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    const fs::path dir = templ, file = dir / "recording.raw";
    // The recording replaces the dummy driver for this one run of the binary only.
    const std::string before = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const ProgramRun run =
        RunProgram(VO_BINARY_DIR "/velvet-orchard",
                   {"--data", VO_SOURCE_DIR "/data", "--prefs", (dir / "prefs").string(), "--level",
                    "2", "--autoplay", "--seed", "7", "--offline", "--frames", "900"},
                   180);
    if (before.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Sound is off"), std::string::npos) << run.err;

    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t x = 0;
    while (in.read(reinterpret_cast<char*>(&x), sizeof x))
        samples.push_back(x);
    std::error_code ec;
    fs::remove_all(dir, ec);

    const Figures f = Measure(samples);
    std::printf(
        "recorded %.1f s: peak %.2f dBFS, %ld samples at full scale, %ld clicks, biggest step "
        "%.3f, loudest second at %.3f RMS\n",
        f.seconds, 20 * std::log10(std::max(f.peak, 1e-6f)), f.fullScale, f.clicks, f.biggestStep,
        f.busiestRms);
    ASSERT_GE(f.seconds, 8) << "the recording is too short to hold the level's cascades";
    // A cascade plays at a level a player hears over the music, not faded to nothing.
    EXPECT_GT(f.busiestRms, 0.05f);
    EXPECT_EQ(f.fullScale, 0);
    EXPECT_EQ(f.clicks, 0) << "the biggest step was " << f.biggestStep << " of full scale";
}

}  // namespace

}  // namespace vo::test
