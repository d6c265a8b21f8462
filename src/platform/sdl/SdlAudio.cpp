#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "platform/Math.h"

namespace vo {

namespace {
constexpr int kMusicChannel = 0;  // reserved, so effects never cut the music
constexpr int kChannels = 24;
int MixVolume(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(Log& log) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        open_ = true;
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(1);
        int channels = 2;
        Mix_QuerySpec(&frequency_, &format_, &channels);
        channels_ = channels;
        return;
    }
    log.Write(std::string("Sound is off: the audio device could not be opened (") + SDL_GetError() +
              ")");
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& s : sounds_)
            if (s) Mix_FreeChunk(s->chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const ClipInfo& clip, int id) {
    if (!open_ || id < 0) return nullptr;
    const auto index = static_cast<size_t>(id);
    if (index >= sounds_.size()) sounds_.resize(index + 1);
    if (sounds_[index]) return sounds_[index]->chunk;

    auto sound = std::make_unique<Sound>();
    std::vector<float> samples(
        static_cast<size_t>(std::max(0.f, clip.seconds) * static_cast<float>(clip.sampleRate)));
    if (clip.synth) clip.synth(samples);
    if (!samples.empty() && clip.sampleRate > 0) {
        SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format_,
                                                     static_cast<Uint8>(channels_), frequency_);
        if (stream) {
            SDL_AudioStreamPut(stream, samples.data(),
                               static_cast<int>(samples.size() * sizeof(float)));
            SDL_AudioStreamFlush(stream);
            sound->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
            const int got = SDL_AudioStreamGet(stream, sound->bytes.data(),
                                               static_cast<int>(sound->bytes.size()));
            sound->bytes.resize(static_cast<size_t>(std::max(got, 0)));
            SDL_FreeAudioStream(stream);
        }
    }
    // An empty or unconvertible clip is remembered as silence, so it is not synthesized again.
    if (!sound->bytes.empty())
        sound->chunk =
            Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    sounds_[index] = std::move(sound);
    return sounds_[index]->chunk;
}

void SdlAudio::PlayOneShot(const ClipInfo& clip, int id, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip, id);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);  // -1 when every channel is busy: skipped
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) {
    if (!open_) return;
    Mix_Volume(kMusicChannel, MixVolume(volume));
    // Asking for the tune that is already playing keeps it going instead of starting it over.
    if (id == musicId_ && Mix_Playing(kMusicChannel)) return;
    Mix_Chunk* chunk = ChunkFor(clip, id);
    Mix_HaltChannel(kMusicChannel);
    musicId_ = -1;
    if (!chunk) return;
    if (Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0) >= 0) musicId_ = id;
}

void SdlAudio::StopMusic() {
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
    musicId_ = -1;
}

void SdlAudio::SetMusicVolume(float volume) {
    if (open_) Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::PauseAll(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace vo
