// The mixer under the worst a level asks of it: many loud effects at once, the same cue again and
// again, a tune cut off or changed mid-wave, the whole output paused. Its output stays below the
// ceiling and moves from sample to sample no more than its sounds do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/SoundMixer.h"

namespace vo::test {

namespace {

constexpr int kRate = 44100;

// A tone at full scale that starts and ends at its crest: every start and stop is mid-wave.
SoundMixer::Samples Tone(float hz, float seconds, float level = 1) {
    auto s = std::make_shared<std::vector<float>>(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s->size(); ++i)
        (*s)[i] = level * std::cos(6.2831853f * hz * static_cast<float>(i) / kRate);
    return s;
}

struct Output {
    std::vector<float> mono;
    float peak = 0, step = 0;
};

Output Render(SoundMixer& m, float seconds) {
    Output o;
    std::vector<float> stereo(2 * 512);
    for (int done = 0; done < static_cast<int>(seconds * kRate); done += 512) {
        m.Render(stereo.data(), 512, 2);
        for (int i = 0; i < 512; ++i) {
            EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
            o.mono.push_back(stereo[2 * i]);
        }
    }
    for (size_t i = 0; i < o.mono.size(); ++i) {
        o.peak = std::max(o.peak, std::fabs(o.mono[i]));
        if (i > 0) o.step = std::max(o.step, std::fabs(o.mono[i] - o.mono[i - 1]));
    }
    return o;
}

// A 440 Hz tone at full scale steps 2 pi 440 / 44100 = 0.063 a sample at most.
constexpr float kToneStep = 0.07f;

TEST(SoundMixer, ManyLoudEffectsAtOnceStayUnderTheCeilingWithoutAStep) {
    SoundMixer m(kRate);
    for (int cue = 0; cue < 16; ++cue)
        m.Play(cue, Tone(440, 0.5f), 1);
    const Output o = Render(m, 0.6f);
    EXPECT_LE(o.peak, MixLevels::kCeiling + 1e-6f);
    EXPECT_GT(o.peak, 0.5f) << "the limiter took the sound down to nothing";
    EXPECT_LT(o.step, kToneStep) << "a voice started, stopped or was limited with a jump";
    EXPECT_LE(m.voices(), MixLevels::kEffectVoices);
}

TEST(SoundMixer, OneCueHoldsAFewVoicesAndJoinsARepeatInTheSameMoment) {
    SoundMixer m(kRate);
    // Asked for in one frame, five times: one voice, at the loudest volume asked.
    for (float v : {0.2f, 1.f, 0.5f, 0.7f, 0.3f})
        m.Play(7, Tone(440, 1), v);
    EXPECT_EQ(m.voices(), 1);
    const Output once = Render(m, 0.1f);
    EXPECT_NEAR(once.peak, MixLevels::kEffects, 0.01f);
    // Asked for again and again across frames: the oldest gives way, fading, for the newest.
    for (int i = 0; i < 6; ++i) {
        m.Play(7, Tone(440, 1), 1);
        const Output o = Render(m, 0.05f);
        EXPECT_LT(o.step, kToneStep);
    }
    Render(m, 0.05f);  // the ones that gave way have faded out
    EXPECT_LE(m.voices(), MixLevels::kVoicesPerCue);
}

TEST(SoundMixer, MusicStopsChangesAndPausesWithoutAClick) {
    SoundMixer m(kRate);
    m.PlayMusic(100, Tone(440, 0.25f), 1, true);  // starts at its crest: mid-wave
    EXPECT_TRUE(m.musicPlaying(100));
    Render(m, 0.5f);
    m.PlayMusic(100, Tone(220, 1), 1, true);  // the same tune keeps going
    EXPECT_TRUE(m.musicPlaying(100));
    m.PlayMusic(101, Tone(330, 1), 1, true);  // another one fades in as the first fades out
    EXPECT_FALSE(m.musicPlaying(100));
    Output o = Render(m, 0.3f);
    EXPECT_LT(o.step, kToneStep);
    m.SetMusicVolume(0);
    m.SetPaused(true);
    o = Render(m, 0.1f);
    EXPECT_LT(o.step, kToneStep);
    EXPECT_EQ(o.mono.back(), 0.f);
    m.SetPaused(false);
    m.SetMusicVolume(1);
    o = Render(m, 0.1f);
    EXPECT_LT(o.step, kToneStep);
    EXPECT_GT(o.peak, 0.3f);
    m.StopMusic();
    o = Render(m, 0.3f);
    EXPECT_LT(o.step, kToneStep);
    EXPECT_EQ(o.mono.back(), 0.f);
}

TEST(SoundMixer, ATuneFedAsItIsMadeSoundsAsTheSameTuneWhole) {
    const SoundMixer::Samples tone = Tone(440, 0.4f, 0.8f);
    SoundMixer whole(kRate), fed(kRate);
    whole.PlayMusic(7, tone, 0.7f, true);
    auto feed = std::make_shared<SampleFeed>(kRate);
    feed->Push(tone->data(), tone->size());
    fed.PlayMusic(7, feed, 0.7f);
    EXPECT_TRUE(fed.musicPlaying(7));
    EXPECT_EQ(Render(whole, 0.3f).mono, Render(fed, 0.3f).mono);
}

TEST(SoundMixer, ATuneWhoseSamplesAreLateHoldsWhereItIsAndEndsWithThem) {
    const SoundMixer::Samples tone = Tone(440, 0.2f, 0.8f);
    SoundMixer m(kRate);
    auto feed = std::make_shared<SampleFeed>(kRate);
    m.PlayMusic(7, feed, 1);
    EXPECT_EQ(Render(m, 0.05f).peak, 0.f);
    EXPECT_TRUE(m.musicPlaying(7)) << "it waits for its samples";
    feed->Push(tone->data(), tone->size());
    feed->Finish();
    const Output o = Render(m, 0.3f);
    EXPECT_GT(o.peak, 0.3f);
    EXPECT_EQ(m.voices(), 0) << "its samples ran out after the last one came";
}

}  // namespace

}  // namespace vo::test
