// Mixes the game's sounds into one output that never reaches full scale and never clicks. A
// cascade asks for a dozen effects in the same few frames; added up at their own levels they
// would pass the top of the output and clip into crackle. So every effect sounds at a level with
// room for a few at once, a cue asked for again while it is just starting joins the voice already
// sounding, one cue holds at most a couple of voices (the oldest fades out for a new one), and a
// limiter on the sum takes down what is left before it reaches the ceiling. Every start and stop
// that could fall mid-wave is faded over a few milliseconds.
//
// The back ends share the levels below: the desktop mixes with this class on its audio thread,
// the browser builds the same graph from Web Audio nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/SampleFeed.h"

namespace vo {

struct MixLevels {
    // An effect played at volume 1 sounds at this level: a clip peaks at 0.8, so two or three can
    // meet at their peaks before the limiter has to act.
    static constexpr float kEffects = 0.42f;
    // The music under the effects; it stays audible under a cascade without covering it.
    static constexpr float kMusic = 0.55f;
    // Voices one cue may hold at once; a new one fades the oldest out.
    static constexpr int kVoicesPerCue = 2;
    // Effect voices sounding at once, of all cues together.
    static constexpr int kEffectVoices = 10;
    // A cue asked for again this soon after its last start joins that voice: the same wave
    // started twice in a frame only adds up to a louder copy of itself.
    static constexpr float kSameCueSeconds = 0.035f;
    static constexpr float kFadeInSeconds = 0.002f;    // every start, in case it is mid-wave
    static constexpr float kTailSeconds = 0.004f;      // the end of a clip, in case it is mid-wave
    static constexpr float kStealSeconds = 0.012f;     // a voice made to give way
    static constexpr float kMusicFadeSeconds = 0.12f;  // a tune stopped or changed
    static constexpr float kPauseSeconds = 0.01f;      // the whole output paused or resumed
    static constexpr float kVolumeSeconds = 0.02f;     // a volume change of the music
    // The limiter keeps the sum below -1 dBFS; it looks this far ahead so its gain is down
    // before a peak arrives, and lets go slowly enough not to pump.
    static constexpr float kCeiling = 0.89f;
    static constexpr float kLookaheadSeconds = 0.0015f;
    static constexpr float kReleaseSeconds = 0.15f;
};

class SoundMixer {
  public:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, at the output's rate

    explicit SoundMixer(int rate);

    // An effect at `volume` (1: its normal level). `cue` tells voices of one sound apart.
    void Play(int cue, Samples samples, float volume);
    // The tune; another tune fades out as this one fades in. The same tune keeps playing.
    void PlayMusic(int cue, Samples samples, float volume, bool loop);
    // The same for a tune made while it plays: its samples are taken from `feed` as they come
    // (its writer goes round again for a loop), and it waits where it is for any not yet made.
    void PlayMusic(int cue, std::shared_ptr<SampleFeed> feed, float volume);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetPaused(bool paused);
    bool musicPlaying(int cue) const;
    // Voices sounding or fading out now.
    int voices() const { return static_cast<int>(voices_.size()); }

    // Writes `frames` frames of `channels` interleaved channels in -1..1.
    void Render(float* out, int frames, int channels);

  private:
    struct Voice {
        Samples samples;
        std::shared_ptr<SampleFeed> feed;  // instead of samples, for a tune made as it plays
        size_t at = 0;
        float gain = 1;
        float fade = 0,
              fadeStep = 0;  // envelope and its change a sample; a voice ends at 0 going down
        int cue = -1;
        uint64_t startedAt = 0;
        bool music = false, loop = false;
        bool leaving() const { return fadeStep < 0; }
    };
    void StartMusic(int cue, Samples samples, std::shared_ptr<SampleFeed> feed, float volume,
                    bool loop);
    float Step(float seconds) const;
    void Leave(Voice& v, float seconds);
    float Limit(float x);

    int rate_;
    std::vector<Voice> voices_;
    uint64_t clock_ = 0;  // samples rendered
    float musicVolume_ = 1, musicGain_ = 1;
    float pauseGain_ = 1;
    bool paused_ = false;
    std::vector<float> mono_;
    // The limiter: a delay line of the samples ahead, the gain each needs, the gain applied.
    std::vector<float> delay_, needed_;
    size_t head_ = 0;
    size_t cutting_ = 0;  // entries of needed_ under 1: none, and nothing ahead needs a cut
    float gain_ = 1;
    float attack_ = 1, release_ = 0;
};

}  // namespace vo
