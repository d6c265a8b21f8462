/*
 * Plays synthesized clips through SDL_mixer, with music on a reserved channel and effects on the
 * others. Clips are converted to the device format once and kept in sounds_ by id. Prepare lets a
 * worker thread convert a batch ahead of time; jobs_, waiting_ and made_ carry the work between
 * the threads under mutex_. ChunkFor collects finished clips, or converts on the spot those that
 * were not given to the worker. Music that is not ready is parked in pendingMusic_ until a call to
 * Pump can start it.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Math.h"

namespace vo {

namespace {
constexpr int kMusicChannel = 0;  // reserved, so effects never cut the music
constexpr int kChannels = 24;
// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int MixVolume(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(Log& log) {
    // Kept apart from open_, because the subsystem can start while the device fails, and the
    // destructor must then still shut it down.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        open_ = true;
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(1);
        int channels = 2;
        // The device may differ from what was asked for, and Convert must produce what it really
        // plays.
        Mix_QuerySpec(&frequency_, &format_, &channels);
        channels_ = channels;
        return;
    }
    log.Write(std::string("Sound is off: the audio device could not be opened (") + SDL_GetError() +
              ")");
}

SdlAudio::~SdlAudio() {
    stop_ = true;
    // The worker goes first, since it uses this object's members. It checks stop_ between jobs, so
    // the join waits for the clip in hand.
    if (worker_.joinable()) worker_.join();
    if (open_) {
        // Playback stops before the chunks are freed, and they are freed before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& s : sounds_)
            if (s) Mix_FreeChunk(s->chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Turns the clip's mono float samples into bytes in the device format, or returns none if that is
// impossible. It reads only members fixed since the constructor, so the worker and the caller's
// thread can both be in it.
std::vector<uint8_t> SdlAudio::Convert(const ClipInfo& clip) const {
    std::vector<uint8_t> bytes;
    std::vector<float> samples(
        static_cast<size_t>(std::max(0.f, clip.seconds) * static_cast<float>(clip.sampleRate)));
    if (clip.synth) clip.synth(samples);
    if (samples.empty() || clip.sampleRate <= 0) return bytes;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    if (!stream) return bytes;
    // Fed a slice at a time and drained after each, so the stream never holds a whole piece of
    // music in its own buffers (several megabytes of peak memory for a 16-second tune).
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format_) / 8) *
                              static_cast<size_t>(std::max(channels_, 1));
    // An estimate that spares regrowing: one second at 22050 Hz for a 44100 Hz, 16-bit stereo
    // device is 44100 frames of 4 bytes, 176400 bytes, plus 4096 to spare.
    bytes.reserve(
        static_cast<size_t>(static_cast<double>(samples.size()) * frequency_ / clip.sampleRate) *
            frameBytes +
        4096);
    auto drain = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return;
        const size_t at = bytes.size();
        bytes.resize(at + static_cast<size_t>(available));
        const int got = SDL_AudioStreamGet(stream, bytes.data() + at, available);
        // Trims the buffer to what really arrived; an error returns a negative count and adds
        // nothing.
        bytes.resize(at + static_cast<size_t>(std::max(got, 0)));
    };
    constexpr size_t kSlice = 16384;  // samples
    for (size_t at = 0; at < samples.size(); at += kSlice) {
        const size_t n = std::min(kSlice, samples.size() - at);
        SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(n * sizeof(float)));
        drain();
    }
    // The resampler holds back a tail while it expects more input; flushing releases it for the
    // last drain.
    SDL_AudioStreamFlush(stream);
    drain();
    SDL_FreeAudioStream(stream);
    return bytes;
}

void SdlAudio::Prepare(const std::vector<std::pair<int, const ClipInfo*>>& clips) {
    // Works once per object: the thread stays joinable until the destructor joins it, so later
    // batches are ignored.
    if (!open_ || worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [id, info] : clips) {
            if (!info || id < 0) continue;
            if (static_cast<size_t>(id) < sounds_.size() && sounds_[static_cast<size_t>(id)])
                continue;
            jobs_.push_back({id, *info});
            // Being listed here tells ChunkFor to wait for the worker instead of converting the
            // clip a second time.
            waiting_.push_back(id);
        }
        // Effects are short and wanted at once; the long tunes come last.
        std::sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.clip.seconds != b.clip.seconds ? a.clip.seconds < b.clip.seconds : a.id < b.id;
        });
    }
    // Started after the sort, since Work walks jobs_ by index and relies on the list staying as it
    // is.
    worker_ = std::thread([this] { Work(); });
}

void SdlAudio::Work() {
    // Background work: on a machine with one free core the frames come first.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    for (size_t i = 0;; ++i) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_ || i >= jobs_.size()) return;
            job = std::move(jobs_[i]);
        }
        // Converted without the lock, so ChunkFor on another thread is held up just for short
        // moves.
        std::vector<uint8_t> bytes = Convert(job.clip);
        std::lock_guard<std::mutex> lock(mutex_);
        // An empty result is handed over too; otherwise its id would stay in waiting_ for good.
        made_.emplace_back(job.id, std::move(bytes));
    }
}

// Returns null when sound is off, the id is negative, the clip is still being made or it is
// silent. sounds_ needs no lock because the worker does not touch it.
Mix_Chunk* SdlAudio::ChunkFor(const ClipInfo& clip, int id) {
    if (!open_ || id < 0) return nullptr;
    const auto index = static_cast<size_t>(id);
    if (index >= sounds_.size()) sounds_.resize(index + 1);
    if (sounds_[index]) return sounds_[index]->chunk;

    auto sound = std::make_unique<Sound>();
    bool prepared = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto waiting = std::find(waiting_.begin(), waiting_.end(), id);
        if (waiting != waiting_.end()) {
            const auto made = std::find_if(made_.begin(), made_.end(),
                                           [id](const auto& m) { return m.first == id; });
            // Nothing is stored in this case, so a later call asks again, unlike for a silent
            // clip.
            if (made == made_.end()) return nullptr;  // the worker is still making it
            sound->bytes = std::move(made->second);
            made_.erase(made);
            waiting_.erase(waiting);
            prepared = true;
        }
    }
    if (!prepared) sound->bytes = Convert(clip);
    // An empty or unconvertible clip is remembered as silence, so it is not synthesized again.
    if (!sound->bytes.empty())
        sound->chunk =
            Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    // The chunk points into sound->bytes and has no copy of its own, so the two are kept together.
    // Moving the unique_ptr leaves the buffer where it is.
    sounds_[index] = std::move(sound);
    return sounds_[index]->chunk;
}

void SdlAudio::PlayOneShot(const ClipInfo& clip, int id, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip, id);
    // An effect that is not ready is dropped, not played late.
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);  // -1 when every channel is busy: skipped
    // The channel is known only now, and it would otherwise keep the volume of its previous sound.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) {
    if (!open_) return;
    // Set before the check for the same tune, so a repeated request still changes the volume.
    Mix_Volume(kMusicChannel, MixVolume(volume));
    // Asking for the tune that is already playing keeps it going instead of starting it over.
    if (id == musicId_ && Mix_Playing(kMusicChannel)) return;
    Mix_Chunk* chunk = ChunkFor(clip, id);
    Mix_HaltChannel(kMusicChannel);
    // Forgotten before the new tune is tried, so a failed start does not pass for a playing one.
    musicId_ = -1;
    pendingMusic_ = {};
    if (!chunk) {
        if (clip.synth) pendingMusic_ = {id, clip, volume, loop};  // starts once it is made
        return;
    }
    if (Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) >= 0) musicId_ = id;
}

void SdlAudio::Pump() {
    if (pendingMusic_.id < 0) return;
    // A copy, because pendingMusic_ is reset before the volume and loop flag are used.
    const PendingMusic wanted = pendingMusic_;
    if (Mix_Chunk* chunk = ChunkFor(wanted.clip, wanted.id)) {
        pendingMusic_ = {};
        Mix_Volume(kMusicChannel, MixVolume(wanted.volume));
        if (Mix_PlayChannel(kMusicChannel, chunk, wanted.loop ? -1 : 0) >= 0) musicId_ = wanted.id;
    }
}

void SdlAudio::StopMusic() {
    if (!open_) return;
    // Otherwise a later Pump would start the tune that was just stopped.
    pendingMusic_ = {};
    Mix_HaltChannel(kMusicChannel);
    musicId_ = -1;
}

void SdlAudio::SetMusicVolume(float volume) {
    // Kept for a tune still waiting too, so Pump starts it at the latest volume.
    pendingMusic_.volume = volume;
    if (open_) Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::PauseAll(bool paused) {
    if (!open_) return;
    // Channel -1 addresses all channels, so music and effects halt and resume together.
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace vo
