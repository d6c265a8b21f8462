// Sound: clips are named sample buffers that the game synthesizes itself; a back end plays them.
// Headless worlds register clips without ever rendering their samples.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace vo {

struct AudioClip {
    int id = -1;
    bool valid() const { return id >= 0; }
    bool operator==(const AudioClip&) const = default;
};

// A clip's samples made a slice at a time from its start, so a long tune is never held whole.
class SampleStream {
  public:
    virtual ~SampleStream() = default;
    // Writes the next samples (mono, -1..1) to `out`, at most `count`; fewer only at the end.
    virtual size_t Read(float* out, size_t count) = 0;
};

struct ClipInfo {
    std::string name;
    int sampleRate = 44100;
    float seconds = 0;
    std::function<void(std::vector<float>&)> synth;  // fills mono samples in -1..1
    // When given, the same samples as `synth` a slice at a time: each stream starts at the
    // beginning. Safe to call from any thread.
    std::function<std::unique_ptr<SampleStream>()> stream;
};

// What the back end does with sound (SDL_mixer in the window, nothing headless).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void PlayOneShot(const ClipInfo& clip, int id, float volume) = 0;
    virtual void PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PauseAll(bool paused) = 0;
    // Clips the game will play, handed over once they are all registered so the back end can make
    // their samples ahead of time (off the frame thread) instead of on first play.
    virtual void Prepare(const std::vector<std::pair<int, const ClipInfo*>>& /*clips*/) {}
};

class AudioSystem {
  public:
    AudioClip Register(std::string name, float seconds,
                       std::function<void(std::vector<float>&)> synth, int sampleRate = 44100,
                       std::function<std::unique_ptr<SampleStream>()> stream = {});
    AudioClip Find(std::string_view name) const;
    const ClipInfo* Info(AudioClip c) const;

    void PlayOneShot(AudioClip c, float volume = 1);
    void PlayMusic(AudioClip c, float volume = 1, bool loop = true);
    void StopMusic();
    void SetMusicVolume(float v);
    void PauseAll(bool paused);
    // Hands every registered clip to the back end to make ahead of time (see AudioBackend).
    void PrepareAll();
    AudioBackend* backend = nullptr;

    // What was played, for tests: clip names in order (kept short).
    std::vector<std::string> played;
    std::string currentMusic;

  private:
    std::vector<ClipInfo> clips_;
    std::unordered_map<std::string, int> byName_;
};

// An object's sound player: one-shot clips and an optional looping clip, with volume and mute.
class AudioSource : public Component {
  public:
    AudioClip clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool isMusic = false;  // the looping clip is the world's music track
    void PlayOneShot(AudioClip c, float volumeScale = 1);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    void OnDisable() override;

  private:
    bool playing_ = false;
};

}  // namespace vo
