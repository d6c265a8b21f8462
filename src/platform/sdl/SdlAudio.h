// Sound through SDL_mixer's device. The clips handed to Prepare are synthesized on a worker thread
// at start-up, short effects first, and resampled to the device's rate once; a clip played before
// it is ready is skipped (an effect) or started as soon as it is (the music), so the frame thread
// never waits for a synthesis. A clip nobody prepared is made on its first play. Everything is
// mixed by our own SoundMixer (levels with headroom, fades, a limiter), which feeds the device
// through SDL_mixer's music hook; SDL_mixer's own channels would add the clips up in 16 bits and
// clip. A tune that can be made a slice at a time (ClipInfo::stream) is never held whole: a
// thread of its own keeps about a second of it made ahead of the mixer, round and round for a
// loop. When no audio device can be opened the game says so once and plays silently.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/SoundMixer.h"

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
    SoundMixer::Samples SamplesFor(const ClipInfo& clip, int id);
    std::vector<float> Convert(const ClipInfo& clip) const;
    void Work();

    // A tune being made ahead of the mixer, a pass round it at a time.
    struct Streaming {
        int id = -1;
        std::shared_ptr<SampleFeed> feed;
        std::function<std::unique_ptr<SampleStream>()> make;
        int rate = 44100;
        bool loop = true;
        std::unique_ptr<SampleStream> pass;
        SDL_AudioStream* convert = nullptr;  // to the device's rate, when it differs
        std::vector<float> made;             // made and not yet in the feed
        size_t madeAt = 0;
        bool done = false;
        ~Streaming();
    };
    void Stream();
    // Makes the next piece of a tune; false once it has no more.
    bool MakeMore(Streaming& s);
    bool Scoring(int id);
    std::mutex streamMutex_;  // guards streams_ and stopStreams_
    std::condition_variable streamWake_;
    std::vector<std::unique_ptr<Streaming>> streams_;
    bool stopStreams_ = false;
    std::thread streamer_;
    static void Feed(void* self, Uint8* stream, int len);

    struct Job {
        int id = -1;
        ClipInfo clip;  // a copy: the worker never touches the game's registry
    };
    std::mutex mutex_;  // guards jobs_, made_, waiting_ and scoring_
    std::vector<Job> jobs_;
    std::vector<std::pair<int, std::vector<float>>> made_;  // finished by the worker
    std::vector<int> waiting_;  // ids handed to the worker and not yet taken from made_
    std::vector<int> scoring_;  // tunes whose scores the worker is still to write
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
    std::vector<SoundMixer::Samples> sounds_;  // by clip id; empty for a silent clip
    std::vector<bool> tried_;                  // by clip id: made, silent or not
    std::mutex mixing_;                        // guards mixer_ between frames and the device
    std::unique_ptr<SoundMixer> mixer_;
    std::vector<float> block_;  // one device buffer, mixed before it is converted
};

}  // namespace vo
