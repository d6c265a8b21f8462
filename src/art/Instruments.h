// The instruments the effects and the music share, as ready-made voices. Pitches are midi notes.
#pragma once

#include <cstdint>

#include "art/Synth.h"

namespace vo::art {

Voice Marimba(float midi, float gain);
Voice Bell(float midi, float gain);
Voice Chime(float midi, float gain);  // a lighter bell for tunes
Voice Glass(float midi, float gain);  // a short, glittering chime
Voice ElectricPiano(float midi, float gain);
Voice Pad(float midi, float gain);
Voice Bass(float midi, float gain);
Voice Lead(float midi, float gain);
Voice WoodBlock(float midi, float gain);
Voice Kick(float gain, float from = 150, float to = 48);
Voice Snare(float gain, uint32_t seed = 3);
Voice Hat(float gain, bool open = false, uint32_t seed = 5);
// Filtered noise whose band moves from `from` to `to` Hz over the note.
Voice Whoosh(float from, float to, float gain, Filter mode = Filter::BandPass, uint32_t seed = 9);

// Adds one voice to a track at `start` for `gate` seconds (shorthand for Track::Add).
inline void Play(Track& t, const Voice& v, float start, float gate) {
    t.Add(v, start, gate);
}

}  // namespace vo::art
