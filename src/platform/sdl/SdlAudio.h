// Sound through SDL_mixer. The clips handed to Prepare are synthesized on a worker thread at
// start-up, short effects first, and converted to the device's format once; a clip played before
// it is ready is skipped (an effect) or started as soon as it is (the music), so the frame thread
// never waits for a synthesis. A clip nobody prepared is made on its first play. Music is one
// looping clip on a channel of its own. When no audio device can be opened the game says so once
// and plays silently.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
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
    void Prepare(const std::vector<std::pair<int, const ClipInfo*>>& clips) override;
    // Once a frame: starts music that waited for its samples.
    void Pump();

  private:
    struct Sound {
        std::vector<uint8_t> bytes;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const ClipInfo& clip, int id);
    std::vector<uint8_t> Convert(const ClipInfo& clip) const;
    void Work();

    struct Job {
        int id = -1;
        ClipInfo clip;  // a copy: the worker never touches the game's registry
    };
    std::mutex mutex_;  // guards jobs_, made_ and waiting_
    std::vector<Job> jobs_;
    std::vector<std::pair<int, std::vector<uint8_t>>> made_;  // finished by the worker
    std::vector<int> waiting_;  // ids handed to the worker and not yet taken from made_
    std::thread worker_;
    std::atomic<bool> stop_{false};
    struct PendingMusic {
        int id = -1;
        ClipInfo clip;
        float volume = 1;
        bool loop = true;
    } pendingMusic_;

    bool open_ = false;
    bool subsystem_ = false;
    int frequency_ = 44100, channels_ = 2;
    uint16_t format_ = AUDIO_S16SYS;
    std::vector<std::unique_ptr<Sound>> sounds_;  // by clip id
    int musicId_ = -1;
};

}  // namespace vo
