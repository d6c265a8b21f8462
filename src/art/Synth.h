// A small synthesizer for the game's sounds and music. A Voice describes one note (oscillator or
// sum of decaying partials, pitch glide, vibrato, envelope, filter, FM); a Track mixes voices at
// their start times into a mono 44.1 kHz buffer. A looping track wraps every tail around to its
// start, so a tune rendered into it repeats without a seam.
//
//   Track t(0.4f);
//   Voice v;
//   v.freq = 880;
//   v.env = {0.002f, 0.15f, 0, 0.05f};
//   t.Add(v, 0, 0.1f);
//   t.Finish(0.8f);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vo::art {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// Attack, decay to the sustain level while the note is held, then release after the gate.
struct Envelope {
    float attack = 0.004f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.05f;
    float At(float t, float gate) const;
};

// A sine partial of a struck sound: frequency ratio, level and its own decay time.
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0.3f;
};

struct Voice {
    Wave wave = Wave::Sine;
    float freq = 440;
    float freqEnd = 0;  // glide target (0: none), reached exponentially over `glide` s
    float glide = 0.1f;
    float detune = 0;  // cents of a second, detuned oscillator (0: a single one)
    float pulseWidth = 0.5f;
    float vibratoRate = 0, vibratoDepth = 0;         // Hz, semitones
    float fmRatio = 0, fmIndex = 0, fmDecay = 0.3f;  // phase modulation of the sine
    std::vector<Partial> partials;  // when given, the voice is a sum of decaying sines
    Envelope env;
    float gain = 0.5f;
    Filter filter = Filter::None;
    float cutoff = 2000, cutoffEnd = 0;  // sweep target (0: none) over the gate
    float resonance = 0.7f;              // filter Q
    uint32_t seed = 1;                   // for noise
};

// Midi note number to Hz (69 = A 440).
float NoteHz(float midi);

class Track {
  public:
    static constexpr int kRate = 44100;
    explicit Track(float seconds, bool loop = false);
    // A track that writes down what is added to it instead of rendering it, to be made a slice
    // at a time (TrackSlices): a tune need not be held whole.
    static Track Score(float seconds, bool loop);
    bool scoring() const { return scoring_; }

    // Renders a voice held for `gate` seconds, starting at `start` seconds.
    void Add(const Voice& v, float start, float gate);
    // A plucked string (Karplus-Strong): bright, with a natural decay.
    void Pluck(float start, float freq, float gain, float decaySeconds, float brightness = 0.5f,
               uint32_t seed = 7);
    // A feedback echo; in a looping track the repeats wrap around too.
    void Echo(float delaySeconds, float feedback, float mix);
    // Gentle saturation that rounds the loudest peaks.
    void Warm(float drive);
    // Scales to the given peak, and for one-shots fades the very end so it stops without a click.
    void Finish(float peak);

    std::vector<float>& samples() { return s_; }
    float seconds() const { return static_cast<float>(n_) / kRate; }

    // The samples one note or pluck adds, in order, made as they are asked for: the first lands
    // at `first` and each next one a sample later (round to 0 in a loop).
    class Run {
      public:
        virtual ~Run() = default;
        virtual bool Next(float& x) = 0;  // false once the note is over
        long first = 0;
    };

  private:
    friend class TrackSlices;
    // One voice or pluck added, as written down by a score.
    struct Event {
        bool pluck = false;
        Voice voice;
        float start = 0, gate = 0;
        float freq = 0, gain = 0, decay = 0, brightness = 0;  // of a pluck
        uint32_t seed = 0;
    };
    // What is done to the whole track once everything is added, in order.
    struct Finishing {
        enum Kind { Echo, Warm, Finish } kind;
        float a = 0, b = 0, c = 0;
    };
    std::unique_ptr<Run> NoteRunOf(const Voice& v, float start, float gate) const;
    std::unique_ptr<Run> EventRun(const Event& e) const;
    void Lay(std::unique_ptr<Run> run);
    long EchoDelay(float delaySeconds) const;
    long Wrapped(long i) const;   // a sample index folded into a looping track
    void Put(long& at, float v);  // adds at `at` and steps on (round to 0 in a loop)
    std::vector<float> s_;
    long n_ = 0;  // samples of the track, also of a score
    bool loop_;
    bool scoring_ = false;
    std::vector<Event> events_;
    std::vector<Finishing> finishing_;
};

}  // namespace vo::art
