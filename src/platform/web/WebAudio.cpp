/*
 * Turns clips into sample buffers and plays them through state kept on the page in Module.voAudio.
 * The C++ side decides when a clip is made: Prepare fills a queue and Pump empties it within a
 * time budget, while a play request for a clip that is neither made nor queued makes it on the
 * spot. The page side holds the audio context, the buffers by clip id and the music last asked
 * for, so music can be requested before its buffer or the context exists. The constructor sets
 * this state up, and the other calls rely on it.
 */
#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(void, vo_audio_setup, (), {
    const a = Module.voAudio = {ctx: null, buffers: [], music: null, musicGain: null,
                                musicVolume: 1, pendingMusic: null, paused: false};
    const unlock = () => {
        if (a.ctx) return;
        const Ctor = window.AudioContext || window.webkitAudioContext;
        if (!Ctor) return;
        a.ctx = new Ctor();
        a.musicGain = a.ctx.createGain();
        a.musicGain.gain.value = a.musicVolume;
        a.musicGain.connect(a.ctx.destination);
        if (a.pendingMusic) Module.voStartMusic(a.pendingMusic.id, a.pendingMusic.loop);
        for (const kind of ['pointerup', 'touchend', 'keydown'])
            window.removeEventListener(kind, unlock, true);
    };
    for (const kind of ['pointerup', 'touchend', 'keydown'])
        window.addEventListener(kind, unlock, true);
    Module.voStartMusic = (id, loop) => {
        const b = a.buffers[id];
        if (a.music) { try { a.music.stop(); } catch (e) {} a.music = null; }
        a.pendingMusic = {id: id, loop: loop};
        if (!a.ctx || !b) return;
        const s = a.ctx.createBufferSource();
        s.buffer = b;
        s.loop = loop;
        s.connect(a.musicGain);
        s.start();
        a.music = s;
    };
});
// An AudioBuffer can be built without an audio context, so clips are made even before the player's
// first touch. The samples are copied, which leaves the caller free to reuse its vector. A buffer
// needs at least one sample frame, hence the lower limit on the length.
EM_JS(void, vo_audio_buffer, (int id, const float* samples, int count, int rate), {
    const b = new AudioBuffer({length: Math.max(1, count), numberOfChannels: 1, sampleRate: rate});
    b.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const a = Module.voAudio;
    a.buffers[id] = b;
    // The music asked for before its samples were made starts now.
    if (a.pendingMusic && a.pendingMusic.id === id && !a.music)
        Module.voStartMusic(id, a.pendingMusic.loop);
});
// A source node can be started only once, so each play gets a new one, with its own gain; plays of
// the same clip may therefore overlap.
EM_JS(void, vo_audio_play, (int id, float volume), {
    const a = Module.voAudio, b = a.buffers[id];
    if (!a.ctx || a.paused || !b) return;
    const s = a.ctx.createBufferSource(), g = a.ctx.createGain();
    s.buffer = b;
    g.gain.value = volume;
    s.connect(g);
    g.connect(a.ctx.destination);
    s.start();
});
// The volume is stored as well as applied: with no context yet there is no gain node, and the
// unlock handler reads the stored value when it makes one.
EM_JS(void, vo_audio_music, (int id, float volume, int loop), {
    const a = Module.voAudio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.value = volume;
    Module.voStartMusic(id, !!loop);
});
// The pending request is cleared too, or the unlock handler or a buffer arriving later would start
// the stopped music.
EM_JS(void, vo_audio_stop_music, (), {
    const a = Module.voAudio;
    a.pendingMusic = null;
    if (a.music) { try { a.music.stop(); } catch (e) {} a.music = null; }
});
EM_JS(void, vo_audio_music_volume, (float volume), {
    const a = Module.voAudio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.value = volume;
});
// Suspending the context freezes its clock, so music goes on from where it stopped. With no
// context only the flag is kept. The empty catch absorbs a refused suspend or resume, which would
// otherwise surface as an unhandled rejection.
EM_JS(void, vo_audio_pause, (int paused), {
    const a = Module.voAudio;
    a.paused = !!paused;
    if (!a.ctx) return;
    (paused ? a.ctx.suspend() : a.ctx.resume()).catch(() => {});
});
// clang-format on

namespace vo {

namespace {
constexpr double kBudgetMs = 6;  // of a 16 ms frame, for making clips
}

WebAudio::WebAudio() {
    vo_audio_setup();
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
    // The upper limit of 4 lets an effect be amplified, while music is held to 1.
    vo_audio_play(id, std::clamp(volume, 0.f, 4.f));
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
