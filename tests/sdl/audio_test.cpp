// Sound through SDL_mixer on the dummy audio driver: a clip is synthesized once however often it
// plays, clips handed over at start-up are made off the frame thread, and a device that cannot
// open costs one log line and nothing else.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace vo::test {

namespace {

// Sets an environment variable for the length of a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            old_ = old;
            had_ = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

ClipInfo Tone(int* synths) {
    ClipInfo clip;
    clip.name = "click";
    clip.seconds = 0.05f;
    clip.sampleRate = 22050;
    clip.synth = [synths](std::vector<float>& s) {
        ++*synths;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = (i / 20) % 2 ? 0.3f : -0.3f;
    };
    return clip;
}

TEST(SdlAudio, AClipIsSynthesizedOnceAndKept) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.open()) << (log.Lines().empty() ? "" : log.Lines().back());
    int synths = 0;
    const ClipInfo clip = Tone(&synths);
    for (int i = 0; i < 40; ++i)
        audio.PlayOneShot(clip, 3, 0.8f);  // more than there are channels
    audio.PlayMusic(clip, 3, 0.5f, true);
    audio.PlayMusic(clip, 3, 0.5f, true);
    audio.PauseAll(true);
    audio.PauseAll(false);
    audio.StopMusic();
    EXPECT_EQ(synths, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudio, NoDeviceMeansOneLineAndSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log log;
    SdlAudio audio(log);
    EXPECT_FALSE(audio.open());
    int synths = 0;
    const ClipInfo clip = Tone(&synths);
    audio.PlayOneShot(clip, 0, 1);
    audio.PlayMusic(clip, 0, 1, true);
    audio.SetMusicVolume(0.2f);
    audio.PauseAll(true);
    EXPECT_EQ(synths, 0) << "nothing is synthesized for a device that is not there";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Sound is off"), std::string::npos);
}

}  // namespace

TEST(SdlAudio, PreparedClipsAreMadeOffTheFrameThreadOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.open());
    std::atomic<int> synths{0};
    std::atomic<bool> release{false};
    std::thread::id madeOn;
    ClipInfo tune;
    tune.name = "music_0";
    tune.seconds = 0.2f;
    tune.sampleRate = 22050;
    tune.synth = [&](std::vector<float>& s) {
        while (!release)
            std::this_thread::yield();
        madeOn = std::this_thread::get_id();
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = (i / 30) % 2 ? 0.2f : -0.2f;
        ++synths;
    };
    audio.Prepare({{0, &tune}});
    audio.PlayMusic(tune, 0, 1, true);  // returns at once: the worker is still making the tune
    EXPECT_EQ(synths, 0);
    release = true;
    for (int i = 0; i < 400 && synths == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < 50; ++i) {
        audio.Pump();  // the waiting tune starts once its samples are there
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    audio.PlayMusic(tune, 0, 1, true);
    audio.PlayOneShot(tune, 0, 1);
    EXPECT_EQ(synths, 1);
    EXPECT_NE(madeOn, std::this_thread::get_id());
}

// A tune long enough to be worth it is never made whole: a second or so of it is made ahead of
// the device, on a thread of its own, and round again from its start for a loop.
TEST(SdlAudio, AStreamedTuneIsMadeASliceAheadOfTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.open());
    struct Counting : SampleStream {
        std::atomic<long>* made;
        long left = 44100 * 30;  // a 30-second tune
        size_t Read(float* out, size_t count) override {
            const size_t n = std::min<size_t>(count, static_cast<size_t>(left));
            for (size_t i = 0; i < n; ++i)
                out[i] = ((left - static_cast<long>(i)) / 40) % 2 ? 0.2f : -0.2f;
            left -= static_cast<long>(n);
            *made += static_cast<long>(n);
            return n;
        }
    };
    std::atomic<long> made{0};
    std::atomic<int> streams{0};
    std::atomic<bool> onFrameThread{false};
    const auto frameThread = std::this_thread::get_id();
    ClipInfo tune;
    tune.name = "music_1";
    tune.seconds = 30;
    tune.stream = [&]() -> std::unique_ptr<SampleStream> {
        if (std::this_thread::get_id() == frameThread) onFrameThread = true;
        ++streams;
        auto s = std::make_unique<Counting>();
        s->made = &made;
        return s;
    };
    audio.PlayMusic(tune, 1, 1, true);
    for (int i = 0; i < 100 && made == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_GT(made.load(), 0) << "the tune is being made";
    EXPECT_LT(made.load(), 44100 * 3) << "only about a second ahead of the device";
    EXPECT_FALSE(onFrameThread);
    audio.PlayMusic(tune, 1, 1, true);
    EXPECT_EQ(streams, 1) << "the tune already playing keeps going";
    audio.StopMusic();
}

}  // namespace vo::test
