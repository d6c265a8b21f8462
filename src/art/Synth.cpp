/*
 * Renders notes and plucked strings into a mono sample buffer, then treats the whole buffer with
 * echo, saturation and a peak scale. Adding a sound builds a run that computes its samples one at
 * a time; Lay pulls from it until it ends and hands each value to Put, which adds it at a moving
 * index. A track in scoring mode writes the same calls down in two lists and leaves its buffer
 * empty. Add and Pluck belong before Echo and Warm, with Finish last, since all of them can change
 * the peak that Finish measures.
 */
#include "art/Synth.h"

#include <algorithm>
#include <cmath>

namespace vo::art {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The fractional part, without a library call (phases run in turns, 0 .. 1).
inline float Wrap(float x) {
    // The cast truncates towards zero, so a negative x leaves a negative remainder: -0.25 gives
    // -0.25, and adding 1 makes it 0.75.
    const float i = static_cast<float>(static_cast<long>(x));
    const float f = x - i;
    return f < 0 ? f + 1 : f;
}

// sin(2 pi x) for x in turns, to within about 1e-4: far below anything audible.
inline float SinTurns(float x) {
    x = Wrap(x + 0.5f) - 0.5f;  // -0.5 .. 0.5
    // Odd polynomial on the half period, folded.
    float y = x * 2;  // -1 .. 1 covers one full period
    const float a = std::fabs(y);
    // The series below is accurate close to zero, hence the fold: x = 0.3 gives y = 0.6, folded to
    // 0.4, and sin(0.4 pi) = 0.951 is also sin(0.6 pi).
    if (a > 0.5f) y = (y > 0 ? 1 : -1) - y;  // fold into -0.5 .. 0.5 (sin symmetric about 0.25)
    const float z = y * kTwoPi * 0.5f;
    const float z2 = z * z;
    return z * (1 - z2 * (1.f / 6) *
                        (1 - z2 * (1.f / 20) * (1 - z2 * (1.f / 42) * (1 - z2 * (1.f / 72)))));
}

// Band-limited step correction for saw and square (PolyBLEP), so high notes do not alias.
inline float Blep(float t, float dt) {
    // t is the phase and dt its advance per sample. Only the sample on either side of the wrap is
    // corrected: the value climbs from 0 to 1 just before it and from -1 back to 0 just after it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

inline float Osc(Wave w, float phase, float dt, float pulse, uint32_t& noise) {
    switch (w) {
        case Wave::Sine:
            return SinTurns(phase);
        case Wave::Triangle:
            return 4 * std::fabs(phase - 0.5f) - 1;
        case Wave::Saw:
            // At the wrap the bare saw drops from 1 to -1; subtracting the correction brings both
            // sides to 0, so the step is spread over two samples.
            return 2 * phase - 1 - Blep(phase, dt);
        case Wave::Square: {
            float v = phase < pulse ? 1.f : -1.f;
            v += Blep(phase, dt);
            // The falling edge sits at phase == pulse, so the phase is shifted to put that edge at
            // 0, where Blep expects a step. Its sign is opposite to that of the rising edge.
            float q = phase - pulse;
            if (q < 0) q += 1;
            return v - Blep(q, dt);
        }
        case Wave::Noise:
            // A xorshift generator whose state lives with the caller. The state must not be 0, as
            // it would then stay 0 and give a constant -1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise & 0xFFFFFF) / static_cast<float>(0x800000) - 1;
    }
    return 0;
}

// A state-variable filter in its stable trapezoidal form.
struct Svf {
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void Set(float cutoff, float q) {
        // The upper limit, 19845 Hz, keeps the tangent below away from its pole at half the sample
        // rate. Set leaves ic1 and ic2 alone, so the cutoff can move in mid-note without resetting
        // the filter's memory.
        const float fc = std::clamp(cutoff, 20.f, Track::kRate * 0.45f);
        const float g = std::tan(3.14159265f * fc / Track::kRate);
        k = 1 / std::max(q, 0.05f);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Run(float v0, Filter mode) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (mode) {
            case Filter::LowPass:
                return v2;
            case Filter::BandPass:
                return v1;
            case Filter::HighPass:
                return v0 - k * v1 - v2;
            case Filter::None:
                break;
        }
        return v0;
    }
};

}  // namespace

float Envelope::At(float t, float gate) const {
    if (t < 0) return 0;
    auto held = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.f;
        // With the factor 2.3 about a tenth of the way to the sustain level is left after decay
        // seconds: for sustain 0 the level is then 0.1.
        const float d = u - attack;
        // Exponential fall towards the sustain level.
        return sustain + (1 - sustain) * std::exp(-d / std::max(decay, 1e-4f) * 2.3f);
    };
    if (t < gate) return held(t);
    const float r = t - gate;
    if (r >= release) return 0;
    // Release starts from the level reached at the gate, even in mid-attack: attack 0.004 with
    // gate 0.002 releases from 0.5. The linear factor brings it to exactly 0 at the end, which the
    // exponential alone would not.
    return held(gate) * (1 - r / std::max(release, 1e-4f)) *
           std::exp(-r / std::max(release, 1e-4f) * 1.5f);
}

float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69) / 12);
}

// At least one sample is kept, so the modulo in Wrapped has no zero divisor. n_ is read from s_,
// so s_ must stay declared before it.
Track::Track(float seconds, bool loop)
    : s_(static_cast<size_t>(std::max(1L, std::lround(seconds * kRate))), 0.f),
      n_(static_cast<long>(s_.size())),
      loop_(loop) {}

Track Track::Score(float seconds, bool loop) {
    Track t(0, loop);
    t.s_.clear();
    t.s_.shrink_to_fit();
    t.n_ = std::max(1L, std::lround(seconds * kRate));
    t.scoring_ = true;
    return t;
}

long Track::Wrapped(long i) const {
    const long n = n_;
    if (!loop_) return i;
    // The remainder keeps the sign of i: in a loop of 100 samples, -3 stays -3 and becomes 97.
    i %= n;
    return i < 0 ? i + n : i;
}

void Track::Put(long& at, float v) {
    const long n = static_cast<long>(s_.size());
    // Samples outside a one-shot are dropped here, so a run may start before 0 or ring past the
    // end.
    if (at >= 0 && at < n) s_[static_cast<size_t>(at)] += v;
    if (++at == n && loop_) at = 0;
}

namespace {

// One voice held for `gate` seconds, sample by sample.
class NoteRun : public Track::Run {
  public:
    NoteRun(const Voice& v, float gate, long count)
        : v_(v),
          gate_(gate),
          count_(count),
          noise_(v.seed * 747796405u + 2891336453u),
          cutoffEnd_(v.cutoffEnd > 0 ? v.cutoffEnd : v.cutoff),
          detuneRatio_(std::pow(2.f, v.detune / 1200)),
          partialPhase_(v.partials.size(), 0.f),
          partialAmp_(v.partials.size()),
          partialFall_(v.partials.size()),
          fmDepth_(v.fmIndex / kTwoPi),
          fmFall_(std::exp(-1.f / (std::max(v.fmDecay, 1e-4f) * Track::kRate))) {
        for (size_t k = 0; k < v.partials.size(); ++k) {
            partialAmp_[k] = v.partials[k].gain;
            partialFall_[k] =
                std::exp(-1.f / (std::max(v.partials[k].decay, 1e-4f) * Track::kRate));
        }
        level_ = v.env.At(0, gate);
        // The first block moves levelNext_ into level_, so it has to hold the level at time 0
        // already.
        levelNext_ = level_;
        f_ = v.freq;
    }

    bool Next(float& out) override {
        constexpr float kRate = Track::kRate;
        if (i_ >= count_) return false;
        const Voice& v = v_;
        const long i = i_;
        // Slow controls (envelope, pitch, filter) are worked out every block of samples and
        // eased in between; the oscillators run every sample.
        const int inBlock = static_cast<int>(i % kBlock);
        if (inBlock == 0) {
            const float t = static_cast<float>(i) / kRate;
            const float tNext = static_cast<float>(i + kBlock) / kRate;
            level_ = levelNext_;
            levelNext_ = v.env.At(tNext, gate_);
            // Stop once the note has faded below hearing (-70 dB).
            float loudness = std::max(level_, levelNext_);
            if (!v.partials.empty()) {
                float sum = 0;
                for (float a : partialAmp_)
                    sum += std::fabs(a);
                loudness *= sum;
            }
            // An oscillator voice may be quiet before the gate because its attack has barely
            // begun, so it is stopped only after the gate. Partials die away by themselves and may
            // end the note sooner. Setting count_ to 0 makes later calls return false too.
            if (loudness * v.gain < 3e-4f && (t > gate_ || !v.partials.empty())) {
                count_ = 0;
                return false;
            }
            f_ = v.freq;
            if (v.freqEnd > 0)
                f_ = v.freqEnd + (v.freq - v.freqEnd) * std::exp(-t / std::max(v.glide, 1e-4f) * 3);
            if (v.vibratoDepth > 0)
                f_ *= std::pow(2.f, v.vibratoDepth / 12 * SinTurns(v.vibratoRate * t));
            if (v.filter != Filter::None) {
                const float u = gate_ > 0 ? std::min(t / gate_, 1.f) : 1.f;
                // The sweep is geometric, so it moves evenly in pitch: 2000 to 500 Hz passes 1000
                // Hz halfway through the gate. Without a sweep target the ratio is 1.
                svf_.Set(v.cutoff * std::pow(cutoffEnd_ / v.cutoff, u), v.resonance);
            }
        }
        const float f = f_;
        // Only the envelope is interpolated within a block; pitch and filter coefficients hold
        // until the next one.
        const float env = level_ + (levelNext_ - level_) * static_cast<float>(inBlock) / kBlock;
        float s = 0;
        if (!v.partials.empty()) {
            for (size_t k = 0; k < v.partials.size(); ++k) {
                partialPhase_[k] += f * v.partials[k].ratio / kRate;
                if (partialPhase_[k] >= 1) partialPhase_[k] = Wrap(partialPhase_[k]);
                s += partialAmp_[k] * SinTurns(partialPhase_[k]);
                partialAmp_[k] *= partialFall_[k];
            }
        } else {
            const float dt = f / kRate;
            float ph = phase_;
            if (v.fmIndex > 0 && v.wave == Wave::Sine) {
                modPhase_ += f * v.fmRatio / kRate;
                modPhase_ = Wrap(modPhase_);
                // The offset goes into the local ph and not into phase_, so the modulation does
                // not build up in the carrier's phase. fmDepth_ is in turns, the index divided by
                // 2 pi.
                ph += fmDepth_ * SinTurns(modPhase_);
                fmDepth_ *= fmFall_;
                ph = Wrap(ph);
            }
            s = Osc(v.wave, ph, dt, v.pulseWidth, noise_);
            if (v.detune != 0) {
                s = 0.5f * (s + Osc(v.wave, phase2_, dt * detuneRatio_, v.pulseWidth, noise_));
                phase2_ += dt * detuneRatio_;
                phase2_ = Wrap(phase2_);
            }
            phase_ += dt;
            phase_ = Wrap(phase_);
        }
        if (v.filter != Filter::None) s = svf_.Run(s, v.filter);
        out = s * env * v.gain;
        ++i_;
        return true;
    }

  private:
    static constexpr int kBlock = 32;
    // Held by value, so the run does not depend on the caller's voice staying alive.
    Voice v_;
    float gate_;
    long count_, i_ = 0;
    float phase_ = 0, phase2_ = 0, modPhase_ = 0;
    uint32_t noise_;
    Svf svf_;
    float cutoffEnd_, detuneRatio_;
    std::vector<float> partialPhase_, partialAmp_, partialFall_;
    float fmDepth_, fmFall_;
    float level_ = 0, levelNext_ = 0, f_ = 0;
};

// A plucked string (Karplus-Strong), sample by sample.
class PluckRun : public Track::Run {
  public:
    PluckRun(float freq, float gain, float decaySeconds, float brightness, uint32_t seed)
        : gain_(gain) {
        constexpr float kRate = Track::kRate;
        // The line holds one period, which sets the pitch to a whole number of samples: 440 Hz
        // gives 100.
        const int period = std::max(2, static_cast<int>(std::lround(kRate / std::max(freq, 20.f))));
        line_.resize(static_cast<size_t>(period));
        uint32_t noise = seed * 2654435761u + 1;
        for (float& x : line_)
            x = Osc(Wave::Noise, 0, 0, 0, noise);
        // Smooth the burst a little so the attack is soft rather than scratchy.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 1; i < line_.size(); ++i)
                line_[i] = 0.5f * (line_[i] + line_[i - 1]);
        count_ = std::lround(decaySeconds * 1.5f * kRate);
        // Loss per trip round the string so the level falls by 60 dB over decaySeconds.
        loss_ = std::pow(0.001f, 1.f / (decaySeconds * freq));
        mixNext_ = 0.5f * (1 - brightness) + 0.02f;
    }

    bool Next(float& x) override {
        constexpr float kRate = Track::kRate;
        if (i_ >= count_) return false;
        const long i = i_++;
        const size_t next = pos_ + 1 == line_.size() ? 0 : pos_ + 1;
        const float out = line_[pos_];
        // Blending with the neighbour damps high harmonics faster than low ones, and a lower
        // brightness blends more. The old value must be read into out before this overwrites it.
        line_[pos_] = loss_ * ((1 - mixNext_) * line_[pos_] + mixNext_ * line_[next]);
        pos_ = next;
        const float fadeIn = std::min(1.f, static_cast<float>(i) / (kRate * 0.002f));
        const float fadeOut = std::min(1.f, static_cast<float>(count_ - i) / (kRate * 0.02f));
        x = out * gain_ * fadeIn * fadeOut;
        return true;
    }

  private:
    std::vector<float> line_;
    float gain_, loss_ = 1, mixNext_ = 0;
    long count_ = 0, i_ = 0;
    size_t pos_ = 0;
};

}  // namespace

void Track::Add(const Voice& v, float start, float gate) {
    if (scoring_) {
        events_.push_back({false, v, start, gate, 0, 0, 0, 0, 0});
        return;
    }
    Lay(NoteRunOf(v, start, gate));
}

void Track::Lay(std::unique_ptr<Run> run) {
    long at = run->first;
    float x = 0;
    while (run->Next(x))
        Put(at, x);
}

std::unique_ptr<Track::Run> Track::NoteRunOf(const Voice& v, float start, float gate) const {
    const long first = Wrapped(std::lround(start * kRate));
    const float length = gate + v.env.release;
    long count = std::lround(length * kRate);
    // A start past the end makes the count negative, and the run then ends at its first call.
    if (!loop_) count = std::min(count, n_ - first);
    // Capped at one lap, so a long note does not overlap itself in a loop.
    if (loop_) count = std::min(count, n_);
    auto run = std::make_unique<NoteRun>(v, gate, count);
    run->first = first;
    return run;
}

void Track::Pluck(float start, float freq, float gain, float decaySeconds, float brightness,
                  uint32_t seed) {
    if (scoring_) {
        events_.push_back({true, Voice{}, start, 0, freq, gain, decaySeconds, brightness, seed});
        return;
    }
    Lay(EventRun({true, Voice{}, start, 0, freq, gain, decaySeconds, brightness, seed}));
}

std::unique_ptr<Track::Run> Track::EventRun(const Event& e) const {
    if (!e.pluck) return NoteRunOf(e.voice, e.start, e.gate);
    auto run = std::make_unique<PluckRun>(e.freq, e.gain, e.decay, e.brightness, e.seed);
    run->first = Wrapped(std::lround(e.start * kRate));
    return run;
}

long Track::EchoDelay(float delaySeconds) const {
    // The delay is at least 1, so wet[i - d] is already computed, and short enough that adding n
    // once brings a negative index back into range.
    return std::clamp(std::lround(delaySeconds * kRate), 1L, std::max(1L, n_ - 1));
}

void Track::Echo(float delaySeconds, float feedback, float mix) {
    if (scoring_) {
        finishing_.push_back({Finishing::Echo, delaySeconds, feedback, mix});
        return;
    }
    const long n = static_cast<long>(s_.size());
    const long d = EchoDelay(delaySeconds);
    std::vector<float> wet(s_.size(), 0.f);
    auto back = [this, n](const std::vector<float>& v, long j) {
        if (j >= 0) return v[static_cast<size_t>(j)];
        return loop_ ? v[static_cast<size_t>(j + n)] : 0.f;
    };
    // A loop is run round twice so the echoes of its end land in its start.
    for (int lap = 0; lap < (loop_ ? 2 : 1); ++lap)
        for (long i = 0; i < n; ++i)
            wet[static_cast<size_t>(i)] = back(s_, i - d) + feedback * back(wet, i - d);
    for (long i = 0; i < n; ++i)
        s_[static_cast<size_t>(i)] += wet[static_cast<size_t>(i)] * mix;
}

void Track::Warm(float drive) {
    if (scoring_) {
        finishing_.push_back({Finishing::Warm, drive, 0, 0});
        return;
    }
    if (drive <= 0) return;
    // The scale keeps an input of 1 at 1 while quieter samples rise: with drive 2, 0.5 becomes
    // about 0.79.
    const float norm = 1 / std::tanh(drive);
    for (float& x : s_)
        x = std::tanh(x * drive) * norm;
}

void Track::Finish(float peak) {
    if (scoring_) {
        finishing_.push_back({Finishing::Finish, peak, 0, 0});
        return;
    }
    float top = 0;
    for (float x : s_)
        top = std::max(top, std::fabs(x));
    // A silent track is left as it is, which avoids dividing by zero.
    if (top > 1e-6f) {
        const float k = peak / top;
        for (float& x : s_)
            x *= k;
    }
    if (!loop_) {
        // Whatever still rings at the very end is faded out rather than cut.
        const size_t fade = std::min(s_.size(), static_cast<size_t>(kRate * 0.04f));
        for (size_t i = 0; i < fade; ++i)
            s_[s_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace vo::art
