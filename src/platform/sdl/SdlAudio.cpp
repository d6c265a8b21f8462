#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace vo {

SdlAudio::SdlAudio(Log& log) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        int channels = 2;
        Mix_QuerySpec(&frequency_, &format_, &channels);
        channels_ = std::max(channels, 1);
        // The device is asked for 16-bit samples and SDL_mixer allows no other format; the
        // float case is the same mix without the last step.
        if (format_ == AUDIO_S16SYS || format_ == AUDIO_F32SYS) {
            open_ = true;
            mixer_ = std::make_unique<SoundMixer>(frequency_);
            Mix_AllocateChannels(0);
            Mix_HookMusic(&SdlAudio::Feed, this);
            return;
        }
        Mix_CloseAudio();
        SDL_SetError("the device offers no 16-bit or float samples");
    }
    log.Write(std::string("Sound is off: the audio device could not be opened (") + SDL_GetError() +
              ")");
}

SdlAudio::~SdlAudio() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    {
        std::lock_guard<std::mutex> lock(streamMutex_);
        stopStreams_ = true;
    }
    streamWake_.notify_all();
    if (streamer_.joinable()) streamer_.join();
    streams_.clear();
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Feed(void* self, Uint8* stream, int len) {
    auto& a = *static_cast<SdlAudio*>(self);
    const int sampleBytes = SDL_AUDIO_BITSIZE(a.format_) / 8;
    const int frames = len / (sampleBytes * a.channels_);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(a.channels_);
    if (a.format_ == AUDIO_F32SYS) {
        std::lock_guard<std::mutex> lock(a.mixing_);
        a.mixer_->Render(reinterpret_cast<float*>(stream), frames, a.channels_);
        return;
    }
    if (a.block_.size() < count) a.block_.resize(count);
    {
        std::lock_guard<std::mutex> lock(a.mixing_);
        a.mixer_->Render(a.block_.data(), frames, a.channels_);
    }
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(a.block_[i], -1.f, 1.f) * 32767.f));
}

std::vector<float> SdlAudio::Convert(const ClipInfo& clip) const {
    std::vector<float> samples(
        static_cast<size_t>(std::max(0.f, clip.seconds) * static_cast<float>(clip.sampleRate)));
    if (clip.synth) clip.synth(samples);
    if (samples.empty() || clip.sampleRate <= 0) return {};
    for (float& x : samples)
        x = std::clamp(x, -1.f, 1.f);
    if (clip.sampleRate == frequency_) return samples;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, AUDIO_F32SYS, 1, frequency_);
    if (!stream) return {};
    std::vector<float> out;
    out.reserve(
        static_cast<size_t>(static_cast<double>(samples.size()) * frequency_ / clip.sampleRate) +
        1024);
    // Fed a slice at a time and drained after each, so the stream never holds a whole piece of
    // music in its own buffers.
    auto drain = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(available) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, out.data() + at, available);
        out.resize(at + static_cast<size_t>(std::max(got, 0)) / sizeof(float));
    };
    constexpr size_t kSlice = 16384;  // samples
    for (size_t at = 0; at < samples.size(); at += kSlice) {
        const size_t n = std::min(kSlice, samples.size() - at);
        SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(n * sizeof(float)));
        drain();
    }
    SDL_AudioStreamFlush(stream);
    drain();
    SDL_FreeAudioStream(stream);
    return out;
}

void SdlAudio::Prepare(const std::vector<std::pair<int, const ClipInfo*>>& clips) {
    if (!open_ || worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [id, info] : clips) {
            if (!info || id < 0) continue;
            if (static_cast<size_t>(id) < tried_.size() && tried_[static_cast<size_t>(id)])
                continue;
            jobs_.push_back({id, *info});
            // A tune made as it plays is not waited for: its worker job only writes its score,
            // at the worker's low priority, and the streaming thread leaves it until then.
            if (!info->stream) waiting_.push_back(id);
            if (info->stream) scoring_.push_back(id);
        }
        // Effects are short and wanted at once; the long tunes come last.
        std::sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.clip.seconds != b.clip.seconds ? a.clip.seconds < b.clip.seconds : a.id < b.id;
        });
    }
    worker_ = std::thread([this] { Work(); });
}

void SdlAudio::Work() {
    // Background work: on a machine with one free core the frames come first.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    for (size_t i = 0;; ++i) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_ || i >= jobs_.size()) {
                scoring_.clear();
                return;
            }
            job = std::move(jobs_[i]);
        }
        if (job.clip.stream) {
            // Its score is written and its finishing worked out now, so it starts at once.
            job.clip.stream();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                std::erase(scoring_, job.id);
            }
            streamWake_.notify_all();
            continue;
        }
        std::vector<float> samples = Convert(job.clip);
        std::lock_guard<std::mutex> lock(mutex_);
        made_.emplace_back(job.id, std::move(samples));
    }
}

SoundMixer::Samples SdlAudio::SamplesFor(const ClipInfo& clip, int id) {
    if (!open_ || id < 0) return nullptr;
    const auto index = static_cast<size_t>(id);
    if (index >= sounds_.size()) {
        sounds_.resize(index + 1);
        tried_.resize(index + 1, false);
    }
    if (tried_[index]) return sounds_[index];

    std::vector<float> samples;
    bool prepared = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto waiting = std::find(waiting_.begin(), waiting_.end(), id);
        if (waiting != waiting_.end()) {
            const auto made = std::find_if(made_.begin(), made_.end(),
                                           [id](const auto& m) { return m.first == id; });
            if (made == made_.end()) return nullptr;  // the worker is still making it
            samples = std::move(made->second);
            made_.erase(made);
            waiting_.erase(waiting);
            prepared = true;
        }
    }
    if (!prepared) samples = Convert(clip);
    // An empty or unconvertible clip is remembered as silence, so it is not synthesized again.
    tried_[index] = true;
    if (!samples.empty())
        sounds_[index] = std::make_shared<const std::vector<float>>(std::move(samples));
    return sounds_[index];
}

void SdlAudio::PlayOneShot(const ClipInfo& clip, int id, float volume) {
    SoundMixer::Samples samples = SamplesFor(clip, id);
    if (!samples) return;
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_->Play(id, std::move(samples), volume);
}

void SdlAudio::PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) {
    if (!open_) return;
    pendingMusic_ = {};
    {
        // Asking for the tune that is already playing keeps it going instead of starting it over.
        std::lock_guard<std::mutex> lock(mixing_);
        if (mixer_->musicPlaying(id)) {
            mixer_->SetMusicVolume(volume);
            return;
        }
    }
    if (clip.stream && clip.sampleRate > 0) {
        // About a second ahead of the mixer.
        auto feed = std::make_shared<SampleFeed>(static_cast<size_t>(frequency_));
        auto s = std::make_unique<Streaming>();
        s->feed = feed;
        s->id = id;
        s->make = clip.stream;
        s->rate = clip.sampleRate;
        s->loop = loop;
        {
            std::lock_guard<std::mutex> lock(streamMutex_);
            streams_.push_back(std::move(s));
            if (!streamer_.joinable()) streamer_ = std::thread([this] { Stream(); });
        }
        streamWake_.notify_one();
        std::lock_guard<std::mutex> lock(mixing_);
        mixer_->PlayMusic(id, std::move(feed), volume);
        return;
    }
    SoundMixer::Samples samples = SamplesFor(clip, id);
    std::lock_guard<std::mutex> lock(mixing_);
    if (!samples) {
        mixer_->StopMusic();
        if (clip.synth) pendingMusic_ = {id, clip, volume, loop};  // starts once it is made
        return;
    }
    mixer_->PlayMusic(id, std::move(samples), volume, loop);
}

SdlAudio::Streaming::~Streaming() {
    if (convert) SDL_FreeAudioStream(convert);
}

bool SdlAudio::Scoring(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::find(scoring_.begin(), scoring_.end(), id) != scoring_.end();
}

bool SdlAudio::MakeMore(Streaming& s) {
    // Read and converted in the pieces Convert uses, so the device gets the same samples.
    constexpr size_t kPiece = 16384;
    if (!s.pass) {
        s.pass = s.make();
        if (!s.pass) return false;
        if (s.rate != frequency_) {
            s.convert = SDL_NewAudioStream(AUDIO_F32SYS, 1, s.rate, AUDIO_F32SYS, 1, frequency_);
            if (!s.convert) return false;
        }
    }
    std::vector<float> piece(kPiece);
    const size_t got = s.pass->Read(piece.data(), kPiece);
    piece.resize(got);
    for (float& x : piece)
        x = std::clamp(x, -1.f, 1.f);
    s.made.erase(s.made.begin(), s.made.begin() + static_cast<long>(s.madeAt));
    s.madeAt = 0;
    if (!s.convert) {
        s.made.insert(s.made.end(), piece.begin(), piece.end());
    } else {
        if (got > 0)
            SDL_AudioStreamPut(s.convert, piece.data(), static_cast<int>(got * sizeof(float)));
        if (got < kPiece) SDL_AudioStreamFlush(s.convert);
        const int available = SDL_AudioStreamAvailable(s.convert);
        if (available > 0) {
            const size_t at = s.made.size();
            s.made.resize(at + static_cast<size_t>(available) / sizeof(float));
            const int taken = SDL_AudioStreamGet(s.convert, s.made.data() + at, available);
            s.made.resize(at + static_cast<size_t>(std::max(taken, 0)) / sizeof(float));
        }
    }
    if (got < kPiece) {
        // Round the loop: the next pass starts from the beginning.
        s.pass.reset();
        if (s.convert) SDL_FreeAudioStream(s.convert);
        s.convert = nullptr;
        if (!s.loop) return false;
    }
    return true;
}

void SdlAudio::Stream() {
    std::unique_lock<std::mutex> lock(streamMutex_);
    while (!stopStreams_) {
        // A tune the mixer let go of (stopped, or another one started) is not made further.
        std::erase_if(streams_, [](const std::unique_ptr<Streaming>& s) {
            return s->feed.use_count() <= 1 || (s->done && s->madeAt >= s->made.size());
        });
        // By index: PlayMusic may add a tune while one is being made (outside the lock).
        for (size_t i = 0; i < streams_.size(); ++i) {
            Streaming& t = *streams_[i];
            if (!t.pass && Scoring(t.id)) continue;  // the worker is still writing its score
            for (;;) {
                if (t.madeAt < t.made.size()) {
                    const size_t n = std::min(t.feed->Space(), t.made.size() - t.madeAt);
                    t.feed->Push(t.made.data() + t.madeAt, n);
                    t.madeAt += n;
                    if (t.madeAt < t.made.size()) break;  // the feed is full
                }
                if (t.done) {
                    t.feed->Finish();
                    break;
                }
                lock.unlock();
                const bool more = MakeMore(t);
                lock.lock();
                if (!more) t.done = true;
                if (stopStreams_) return;
            }
        }
        // A second is made ahead; topping it up a few times a second keeps it full.
        streamWake_.wait_for(lock, std::chrono::milliseconds(40));
    }
}

void SdlAudio::Pump() {
    if (pendingMusic_.id < 0) return;
    const PendingMusic wanted = pendingMusic_;
    if (SoundMixer::Samples samples = SamplesFor(wanted.clip, wanted.id)) {
        pendingMusic_ = {};
        std::lock_guard<std::mutex> lock(mixing_);
        mixer_->PlayMusic(wanted.id, std::move(samples), wanted.volume, wanted.loop);
    }
}

void SdlAudio::StopMusic() {
    if (!open_) return;
    pendingMusic_ = {};
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_->StopMusic();
}

void SdlAudio::SetMusicVolume(float volume) {
    pendingMusic_.volume = volume;
    if (!open_) return;
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_->SetMusicVolume(volume);
}

void SdlAudio::PauseAll(bool paused) {
    if (!open_) return;
    std::lock_guard<std::mutex> lock(mixing_);
    mixer_->SetPaused(paused);
}

}  // namespace vo
