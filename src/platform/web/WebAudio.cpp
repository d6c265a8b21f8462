#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/SoundMixer.h"

// clang-format off
// The same mix as the desktop's (platform/SoundMixer.h): effects and music on buses with
// headroom into a limiter, a few voices per cue, and every start and stop faded.
EM_JS(void, vo_audio_setup, (float effects, float music, int perCue, int most, float sameCue,
                             float fadeIn, float steal, float musicFade, float pause, float ceiling,
                             float release), {
    const a = Module.voAudio = {ctx: null, buffers: [], music: null, musicGain: null,
                                musicVolume: 1, pendingMusic: null, paused: false, voices: [],
                                levels: {effects, music, perCue, most, sameCue, fadeIn, steal,
                                         musicFade, pause, ceiling, release}};
    const unlock = () => {
        if (a.ctx) return;
        const Ctor = window.AudioContext || window.webkitAudioContext;
        if (!Ctor) return;
        const c = a.ctx = new Ctor();
        const L = a.levels;
        // A compressor at its hardest is the browser's limiter: it holds the sum at the ceiling.
        const limiter = c.createDynamicsCompressor();
        limiter.threshold.value = 20 * Math.log10(L.ceiling) - 1;
        limiter.knee.value = 0;
        limiter.ratio.value = 20;
        limiter.attack.value = 0.001;
        limiter.release.value = L.release;
        a.master = c.createGain();
        limiter.connect(a.master);
        a.master.connect(c.destination);
        a.effects = c.createGain();
        a.effects.gain.value = L.effects;
        a.effects.connect(limiter);
        a.musicBus = c.createGain();
        a.musicBus.gain.value = L.music;
        a.musicBus.connect(limiter);
        a.musicGain = c.createGain();
        a.musicGain.gain.value = a.musicVolume;
        a.musicGain.connect(a.musicBus);
        if (a.pendingMusic) Module.voStartMusic(a.pendingMusic.id, a.pendingMusic.loop);
        for (const kind of ['pointerup', 'touchend', 'keydown'])
            window.removeEventListener(kind, unlock, true);
    };
    for (const kind of ['pointerup', 'touchend', 'keydown'])
        window.addEventListener(kind, unlock, true);
    // Fades a voice out from where its gain is now and stops it when it is silent.
    a.leave = (v, seconds) => {
        if (v.leaving) return;
        v.leaving = true;
        const now = a.ctx.currentTime;
        v.gain.gain.cancelScheduledValues(now);
        v.gain.gain.setValueAtTime(v.gain.gain.value, now);
        v.gain.gain.linearRampToValueAtTime(0, now + seconds);
        try { v.source.stop(now + seconds + 0.01); } catch (e) {}
    };
    a.start = (buffer, level, fade, loop, into) => {
        const now = a.ctx.currentTime;
        const s = a.ctx.createBufferSource(), g = a.ctx.createGain();
        s.buffer = buffer;
        s.loop = loop;
        g.gain.setValueAtTime(0, now);
        g.gain.linearRampToValueAtTime(level, now + fade);
        s.connect(g);
        g.connect(into);
        s.start(now);
        return {source: s, gain: g, level: level, at: now, leaving: false};
    };
    Module.voStartMusic = (id, loop) => {
        const b = a.buffers[id];
        if (a.music) { a.leave(a.music, a.levels.musicFade); a.music = null; }
        a.pendingMusic = {id: id, loop: loop};
        if (!a.ctx || !b) return;
        a.music = a.start(b, 1, a.levels.musicFade, loop, a.musicGain);
        a.music.id = id;
    };
});
EM_JS(void, vo_audio_buffer, (int id, const float* samples, int count, int rate), {
    const b = new AudioBuffer({length: Math.max(1, count), numberOfChannels: 1, sampleRate: rate});
    b.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const a = Module.voAudio;
    a.buffers[id] = b;
    // The music asked for before its samples were made starts now.
    if (a.pendingMusic && a.pendingMusic.id === id && !a.music)
        Module.voStartMusic(id, a.pendingMusic.loop);
});
EM_JS(void, vo_audio_play, (int id, float volume), {
    const a = Module.voAudio, b = a.buffers[id];
    if (!a.ctx || a.paused || !b) return;
    const L = a.levels, now = a.ctx.currentTime;
    a.voices = a.voices.filter(v => !v.leaving && !v.ended);
    const ofCue = a.voices.filter(v => v.id === id);
    // The same wave asked for again in the same moment only adds up to a louder copy of itself.
    const last = ofCue[ofCue.length - 1];
    if (last && now - last.at < L.sameCue) {
        if (volume > last.level) {
            last.level = volume;
            last.gain.gain.linearRampToValueAtTime(volume, now + L.fadeIn);
        }
        return;
    }
    if (ofCue.length >= L.perCue) a.leave(ofCue[0], L.steal);
    const sounding = a.voices.filter(v => !v.leaving);
    if (sounding.length >= L.most) a.leave(sounding[0], L.steal);
    const v = a.start(b, volume, L.fadeIn, false, a.effects);
    v.id = id;
    v.source.onended = () => { v.ended = true; };
    a.voices.push(v);
});
EM_JS(void, vo_audio_music, (int id, float volume, int loop), {
    const a = Module.voAudio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.setTargetAtTime(volume, a.ctx.currentTime, 0.01);
    // The tune that is already playing keeps going instead of starting over.
    if (a.music && a.music.id === id) return;
    Module.voStartMusic(id, !!loop);
});
EM_JS(void, vo_audio_stop_music, (), {
    const a = Module.voAudio;
    a.pendingMusic = null;
    if (a.music) { a.leave(a.music, a.levels.musicFade); a.music = null; }
});
EM_JS(void, vo_audio_music_volume, (float volume), {
    const a = Module.voAudio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.setTargetAtTime(volume, a.ctx.currentTime, 0.01);
});
EM_JS(void, vo_audio_pause, (int paused), {
    const a = Module.voAudio;
    a.paused = !!paused;
    if (!a.ctx) return;
    // Faded out before the context stops, and in again once it runs, so neither cuts a wave.
    const g = a.master.gain, fade = a.levels.pause;
    if (paused) {
        g.cancelScheduledValues(a.ctx.currentTime);
        g.setValueAtTime(g.value, a.ctx.currentTime);
        g.linearRampToValueAtTime(0, a.ctx.currentTime + fade);
        setTimeout(() => { if (a.paused) a.ctx.suspend().catch(() => {}); }, fade * 1000 + 20);
    } else {
        a.ctx.resume().then(() => {
            g.cancelScheduledValues(a.ctx.currentTime);
            g.setValueAtTime(0, a.ctx.currentTime);
            g.linearRampToValueAtTime(1, a.ctx.currentTime + fade);
        }).catch(() => {});
    }
});
// clang-format on

namespace vo {

namespace {
constexpr double kBudgetMs = 6;  // of a 16 ms frame, for making clips
}

WebAudio::WebAudio() {
    using L = MixLevels;
    vo_audio_setup(L::kEffects, L::kMusic, L::kVoicesPerCue, L::kEffectVoices, L::kSameCueSeconds,
                   L::kFadeInSeconds, L::kStealSeconds, L::kMusicFadeSeconds, L::kPauseSeconds,
                   L::kCeiling, L::kReleaseSeconds);
}

// Makes a clip at most once per id: a later call returns true without running the synth, even if
// given a different clip. It works synchronously, so a long clip holds up the caller. A negative
// id is refused, as ids index made_.
bool WebAudio::Make(const ClipInfo& clip, int id) {
    if (id < 0) return false;
    if (size_t(id) >= made_.size()) made_.resize(size_t(id) + 1, false);
    if (made_[size_t(id)]) return true;
    // Half a second at 44100 gives 22050 samples; a length of zero still gives one.
    const int count =
        std::max(1, static_cast<int>(clip.seconds * static_cast<float>(clip.sampleRate)));
    samples_.assign(size_t(count), 0.f);
    if (clip.synth) clip.synth(samples_);
    // The synth gets the vector itself and could leave it empty, so a silent sample is put back.
    if (samples_.empty()) samples_.push_back(0.f);
    for (float& s : samples_)
        s = std::clamp(s, -1.f, 1.f);
    // Web Audio requires browsers to accept rates from 8000 to 96000, so the rate is held to that
    // range.
    vo_audio_buffer(id, samples_.data(), static_cast<int>(samples_.size()),
                    std::clamp(clip.sampleRate, 8000, 96000));
    made_[size_t(id)] = true;
    return true;
}

// Adds to whatever is still waiting and sorts the whole queue; clips of equal length keep their
// order. An id queued twice does no harm, because Make returns at once for the second.
void WebAudio::Prepare(const std::vector<std::pair<int, const ClipInfo*>>& clips) {
    for (const auto& [id, info] : clips)
        if (info && !Made(id)) queue_.emplace_back(id, *info);
    // Short effects first: the music is long to make and is needed last.
    std::stable_sort(queue_.begin(), queue_.end(), [](const auto& a, const auto& b) {
        return a.second.seconds < b.second.seconds;
    });
}

void WebAudio::Pump() {
    // The first frames are the page appearing: nothing is made before they are shown.
    if (++frames_ < 3 || queue_.empty()) return;
    const double start = emscripten_get_now();
    // The budget is checked only before a clip is begun, so at least one is made and the last may
    // overrun: with clips of 4 ms, the second starts at 4, ends at 8 and the loop stops.
    while (!queue_.empty() && emscripten_get_now() - start < kBudgetMs) {
        // The entry is moved out before the erase, which would destroy it while Make still needs
        // it.
        auto [id, clip] = std::move(queue_.front());
        queue_.erase(queue_.begin());
        Make(clip, id);
    }
}

void WebAudio::PlayOneShot(const ClipInfo& clip, int id, float volume) {
    if (!Made(id)) {
        const bool queued = std::any_of(queue_.begin(), queue_.end(),
                                        [id](const auto& q) { return q.first == id; });
        if (queued) return;  // still to be made: this one play is skipped, as on the desktop
        Make(clip, id);      // nobody asked for it ahead of time
    }
    vo_audio_play(id, std::clamp(volume, 0.f, 1.f));
}

void WebAudio::PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) {
    auto queued =
        std::find_if(queue_.begin(), queue_.end(), [id](const auto& q) { return q.first == id; });
    if (!Made(id)) {
        // Moves the clip to the front and keeps the rest in order: A, B, M, C becomes M, A, B, C.
        if (queued != queue_.end()) {
            // Made next; the page starts it once its buffer is there.
            std::rotate(queue_.begin(), queued, queued + 1);
        } else {
            Make(clip, id);
        }
    }
    // Sent even when the buffer is still missing: the page notes the request, and vo_audio_buffer
    // starts the music when the samples arrive.
    vo_audio_music(id, std::clamp(volume, 0.f, 1.f), loop ? 1 : 0);
}

void WebAudio::StopMusic() {
    vo_audio_stop_music();
}
void WebAudio::SetMusicVolume(float volume) {
    vo_audio_music_volume(std::clamp(volume, 0.f, 1.f));
}
void WebAudio::PauseAll(bool paused) {
    vo_audio_pause(paused ? 1 : 0);
}

}  // namespace vo
