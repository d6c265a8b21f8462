// Sound through SDL_mixer. A clip's samples are synthesized by the game the first time it is
// played, converted to the device's format once and kept. Music is one looping clip on a channel
// of its own. When no audio device can be opened the game says so once and plays silently.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace vo {

class SdlAudio : public AudioBackend {
  public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }

    void PlayOneShot(const ClipInfo& clip, int id, float volume) override;
    void PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PauseAll(bool paused) override;

  private:
    struct Sound {
        std::vector<uint8_t> bytes;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const ClipInfo& clip, int id);

    bool open_ = false;
    bool subsystem_ = false;
    int frequency_ = 44100, channels_ = 2;
    uint16_t format_ = AUDIO_S16SYS;
    std::vector<std::unique_ptr<Sound>> sounds_;  // by clip id
    int musicId_ = -1;
};

}  // namespace vo
