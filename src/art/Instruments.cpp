/*
 * Builds sound voices from a note or frequency and a gain, by filling in the fields of a Voice and
 * returning it by value; nothing is played here and no state is kept between calls. Struck serves
 * the sounds made of separate partials, while the others set up frequency modulation, a filtered
 * wave, a pitch glide or filtered noise themselves. Fields a function leaves alone keep the
 * defaults of Voice.
 */
#include "art/Instruments.h"

#include <algorithm>

namespace vo::art {

namespace {
// A struck sound rings on its partials; after the gate it is damped over about its ring time.
Voice Struck(float midi, float gain, std::vector<Partial> partials) {
    Voice v;
    v.freq = NoteHz(midi);
    // The longest decay among the partials becomes the last envelope value; for Bell that is 1.2.
    // An empty list would leave it at 0.
    float ring = 0;
    for (const Partial& p : partials)
        ring = std::max(ring, p.decay);
    // The list is moved only after the loop has read it, since a moved-from vector can no longer
    // be relied on for its contents.
    v.partials = std::move(partials);
    v.env = {0.002f, 10, 1, ring};
    v.gain = gain;
    return v;
}
}  // namespace

// The main partial rings .55 at midi 60 and .55 - 12 * .008 = .454 at midi 72. Above midi 120 it
// drops below the second partial's .07, which then sets the ring time in Struck.
Voice Marimba(float midi, float gain) {
    // Lower bars ring longer.
    const float ring = 0.55f - (midi - 60) * 0.008f;
    return Struck(midi, gain, {{1, 1, ring}, {3.93f, .32f, .07f}, {9.4f, .09f, .025f}});
}

Voice Bell(float midi, float gain) {
    return Struck(midi, gain,
                  {{1, 1, 1.2f},
                   {2.0f, .25f, .7f},
                   {2.76f, .4f, .45f},
                   {5.4f, .2f, .22f},
                   {8.93f, .1f, .1f}});
}

Voice Chime(float midi, float gain) {
    return Struck(midi, gain, {{1, 1, .6f}, {2.76f, .3f, .25f}, {5.4f, .12f, .1f}});
}

// The modulation decays in 0.08, well before the 0.25 of the envelope, so the bright edge goes
// first and a plainer tone remains.
Voice Glass(float midi, float gain) {
    Voice v;
    v.freq = NoteHz(midi);
    v.fmRatio = 3.5f;
    v.fmIndex = 2.2f;
    v.fmDecay = 0.08f;
    v.env = {0.001f, 0.25f, 0, 0.08f};
    v.gain = gain;
    return v;
}

Voice ElectricPiano(float midi, float gain) {
    Voice v;
    v.freq = NoteHz(midi);
    v.fmRatio = 1;
    v.fmIndex = 1.6f;
    v.fmDecay = 0.45f;
    v.env = {0.003f, 0.9f, 0.25f, 0.45f};
    v.gain = gain;
    return v;
}

Voice Pad(float midi, float gain) {
    Voice v;
    v.wave = Wave::Saw;
    v.freq = NoteHz(midi);
    v.detune = 11;
    v.filter = Filter::LowPass;
    v.cutoff = 700;
    v.cutoffEnd = 1300;
    v.resonance = 0.8f;
    v.env = {0.45f, 1.5f, 0.7f, 1.1f};
    v.gain = gain;
    return v;
}

Voice Bass(float midi, float gain) {
    Voice v;
    v.wave = Wave::Triangle;
    v.freq = NoteHz(midi);
    v.filter = Filter::LowPass;
    v.cutoff = 900;
    v.cutoffEnd = 500;
    v.env = {0.006f, 0.35f, 0.55f, 0.08f};
    v.gain = gain;
    return v;
}

Voice Lead(float midi, float gain) {
    Voice v;
    v.wave = Wave::Square;
    v.pulseWidth = 0.32f;
    v.freq = NoteHz(midi);
    v.filter = Filter::LowPass;
    v.cutoff = 3200;
    v.cutoffEnd = 1800;
    v.vibratoRate = 5.5f;
    v.vibratoDepth = 0.06f;
    v.env = {0.006f, 0.25f, 0.45f, 0.09f};
    v.gain = gain;
    return v;
}

Voice WoodBlock(float midi, float gain) {
    return Struck(midi, gain, {{1, 1, .045f}, {2.57f, .45f, .025f}, {4.1f, .2f, .012f}});
}

// The two pitches go straight into the voice without NoteHz, so they are frequencies and not midi
// notes.
Voice Kick(float gain, float from, float to) {
    Voice v;
    v.freq = from;
    v.freqEnd = to;
    v.glide = 0.07f;
    v.env = {0.0015f, 0.22f, 0, 0.06f};
    v.gain = gain;
    return v;
}

Voice Snare(float gain, uint32_t seed) {
    Voice v;
    v.wave = Wave::Noise;
    v.filter = Filter::BandPass;
    v.cutoff = 2200;
    v.cutoffEnd = 1500;
    v.resonance = 0.6f;
    v.env = {0.001f, 0.1f, 0, 0.05f};
    v.gain = gain;
    v.seed = seed;
    return v;
}

// Open and closed differ in a single envelope value, .14 against .03; filter and level are the
// same.
Voice Hat(float gain, bool open, uint32_t seed) {
    Voice v;
    v.wave = Wave::Noise;
    v.filter = Filter::HighPass;
    v.cutoff = 7500;
    v.resonance = 0.7f;
    v.env = {0.001f, open ? 0.14f : 0.03f, 0, 0.03f};
    v.gain = gain;
    v.seed = seed;
    return v;
}

Voice Whoosh(float from, float to, float gain, Filter mode, uint32_t seed) {
    Voice v;
    v.wave = Wave::Noise;
    v.filter = mode;
    v.cutoff = from;
    v.cutoffEnd = to;
    v.resonance = 1.4f;
    v.env = {0.08f, 0.3f, 0.6f, 0.12f};
    v.gain = gain;
    v.seed = seed;
    return v;
}

}  // namespace vo::art
