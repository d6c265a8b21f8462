#include "platform/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vo {

namespace {
constexpr size_t kMostVoices = 48;  // effects, the ones fading out and two tunes
}

SoundMixer::SoundMixer(int rate) : rate_(std::max(rate, 1000)) {
    voices_.reserve(kMostVoices);
    mono_.resize(4096);
    const size_t ahead = std::max<size_t>(
        1, static_cast<size_t>(MixLevels::kLookaheadSeconds * static_cast<float>(rate_)));
    delay_.assign(ahead, 0.f);
    needed_.assign(ahead, 1.f);
    // The gain falls most of the way to what the loudest sample ahead needs within the lookahead,
    // and the last of it is caught by the ceiling itself.
    attack_ = 1 - std::exp(-5.f / static_cast<float>(ahead));
    release_ = 1 - std::exp(-1.f / (MixLevels::kReleaseSeconds * static_cast<float>(rate_)));
}

float SoundMixer::Step(float seconds) const {
    return 1.f / std::max(1.f, seconds * static_cast<float>(rate_));
}

void SoundMixer::Leave(Voice& v, float seconds) {
    if (!v.leaving()) v.fadeStep = -Step(seconds);
}

void SoundMixer::Play(int cue, Samples samples, float volume) {
    if (!samples || samples->empty() || volume <= 0) return;
    volume = std::min(volume, 1.f);
    const auto sameCueGap =
        static_cast<uint64_t>(MixLevels::kSameCueSeconds * static_cast<float>(rate_));
    Voice* oldest = nullptr;
    int ofCue = 0, effects = 0;
    Voice* oldestEffect = nullptr;
    for (Voice& v : voices_) {
        if (v.music || v.leaving()) continue;
        ++effects;
        if (!oldestEffect || v.startedAt < oldestEffect->startedAt) oldestEffect = &v;
        if (v.cue != cue) continue;
        if (clock_ - v.startedAt < sameCueGap) {
            v.gain = std::max(v.gain, volume * MixLevels::kEffects);
            return;
        }
        ++ofCue;
        if (!oldest || v.startedAt < oldest->startedAt) oldest = &v;
    }
    if (ofCue >= MixLevels::kVoicesPerCue && oldest) {
        Leave(*oldest, MixLevels::kStealSeconds);
        if (oldest == oldestEffect) oldestEffect = nullptr;
        --effects;
    }
    if (effects >= MixLevels::kEffectVoices && oldestEffect)
        Leave(*oldestEffect, MixLevels::kStealSeconds);
    if (voices_.size() >= kMostVoices) return;  // only voices fading out could be this many
    Voice v;
    v.samples = std::move(samples);
    v.gain = volume * MixLevels::kEffects;
    v.fadeStep = Step(MixLevels::kFadeInSeconds);
    v.cue = cue;
    v.startedAt = clock_;
    voices_.push_back(std::move(v));
}

void SoundMixer::PlayMusic(int cue, Samples samples, float volume, bool loop) {
    if (!samples || samples->empty()) samples = nullptr;
    StartMusic(cue, std::move(samples), nullptr, volume, loop);
}

void SoundMixer::PlayMusic(int cue, std::shared_ptr<SampleFeed> feed, float volume) {
    StartMusic(cue, nullptr, std::move(feed), volume, true);
}

void SoundMixer::StartMusic(int cue, Samples samples, std::shared_ptr<SampleFeed> feed,
                            float volume, bool loop) {
    SetMusicVolume(volume);
    if (musicPlaying(cue)) return;
    StopMusic();
    if ((!samples && !feed) || voices_.size() >= kMostVoices) return;
    Voice v;
    v.samples = std::move(samples);
    v.feed = std::move(feed);
    v.gain = MixLevels::kMusic;
    v.fadeStep = Step(MixLevels::kMusicFadeSeconds);
    v.cue = cue;
    v.startedAt = clock_;
    v.music = true;
    v.loop = loop;
    voices_.push_back(std::move(v));
}

void SoundMixer::StopMusic() {
    for (Voice& v : voices_)
        if (v.music) Leave(v, MixLevels::kMusicFadeSeconds);
}

void SoundMixer::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
}

void SoundMixer::SetPaused(bool paused) {
    paused_ = paused;
}

bool SoundMixer::musicPlaying(int cue) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [cue](const Voice& v) { return v.music && !v.leaving() && v.cue == cue; });
}

float SoundMixer::Limit(float x) {
    // The sample leaving the delay line is the one whose need was seen `ahead` samples ago; the
    // gain has been on its way down since.
    const float peak = std::fabs(x);
    const float need = peak > MixLevels::kCeiling ? MixLevels::kCeiling / peak : 1.f;
    if (needed_[head_] < 1.f) --cutting_;
    if (need < 1.f) ++cutting_;
    needed_[head_] = need;
    const float out = delay_[head_];
    delay_[head_] = x;
    head_ = (head_ + 1) % delay_.size();
    // Music under the ceiling (nearly always) needs no look at the samples ahead.
    const float target = cutting_ == 0 ? 1.f : *std::min_element(needed_.begin(), needed_.end());
    gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
    return std::clamp(out * gain_, -MixLevels::kCeiling, MixLevels::kCeiling);
}

void SoundMixer::Render(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    if (mono_.size() < static_cast<size_t>(frames)) mono_.resize(static_cast<size_t>(frames));
    const float pauseStep = Step(MixLevels::kPauseSeconds);
    const float volumeStep = Step(MixLevels::kVolumeSeconds);
    const float tailStep = Step(MixLevels::kTailSeconds);
    for (int i = 0; i < frames; ++i) {
        // Pausing fades everything out and then holds every voice where it was.
        pauseGain_ =
            paused_ ? std::max(0.f, pauseGain_ - pauseStep) : std::min(1.f, pauseGain_ + pauseStep);
        if (paused_ && pauseGain_ <= 0) {
            mono_[static_cast<size_t>(i)] = 0;
            continue;
        }
        if (musicGain_ < musicVolume_)
            musicGain_ = std::min(musicVolume_, musicGain_ + volumeStep);
        else if (musicGain_ > musicVolume_)
            musicGain_ = std::max(musicVolume_, musicGain_ - volumeStep);
        float sum = 0;
        for (Voice& v : voices_) {
            if (v.feed) {
                // A sample not made yet holds the tune where it is.
                float x = 0;
                if (!v.feed->Pop(x)) continue;
                v.fade = std::clamp(v.fade + v.fadeStep, 0.f, 1.f);
                sum += x * v.gain * v.fade * 1.f * musicGain_;
                continue;
            }
            const std::vector<float>& s = *v.samples;
            if (v.at >= s.size()) {
                if (!v.loop) continue;
                v.at = 0;
            }
            v.fade = std::clamp(v.fade + v.fadeStep, 0.f, 1.f);
            // A clip that ends mid-wave is faded over its last few milliseconds.
            const float tail =
                v.loop ? 1.f : std::min(1.f, static_cast<float>(s.size() - v.at) * tailStep);
            sum += s[v.at++] * v.gain * v.fade * tail * (v.music ? musicGain_ : 1.f);
        }
        mono_[static_cast<size_t>(i)] = sum * pauseGain_;
        ++clock_;
        // A voice that played to its end or faded out is done; the order of the rest stays.
        if ((clock_ & 63) == 0)
            std::erase_if(voices_, [](const Voice& v) {
                if (v.leaving() && v.fade <= 0) return true;
                return v.feed ? v.feed->over() : !v.loop && v.at >= v.samples->size();
            });
    }
    for (int i = 0; i < frames; ++i) {
        const float y = Limit(mono_[static_cast<size_t>(i)]);
        for (int c = 0; c < channels; ++c)
            out[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                y;
    }
}

}  // namespace vo
