// The game's sound effects, each made from the shared instruments. Every clip is short, starts
// and ends at silence and is scaled to its own peak below 0.9.
#include <functional>
#include <string>

#include "art/ArtKit.h"
#include "art/Instruments.h"
#include "platform/World.h"

namespace vo::art {

namespace {

// Registers one clip under a name. The callback owns copies of the length, builder and peak, so it
// needs nothing from the caller's stack when it runs, and it doesn't hold on to the world. The
// same length goes to the registry and to the track, which keeps the two in step.
void Clip(World& world, const std::string& name, float seconds, std::function<void(Track&)> make,
          float peak = 0.8f) {
    world.audio.Register(name, seconds,
                         [seconds, make = std::move(make), peak](std::vector<float>& out) {
                             // Inside the callback, so this counts runs of the synthesis and not
                             // registrations.
                             CountSynthesized();
                             Track t(seconds);
                             make(t);
                             // Must follow the builder: the peak applies to the finished mix, so
                             // gains inside a builder only set the balance between its layers. The
                             // loudness of the whole clip is chosen by the peak in RegisterSounds.
                             t.Finish(peak);
                             out = std::move(t.samples());
                         });
}

void Click(Track& t) {
    t.Pluck(0, NoteHz(86), 0.7f, 0.09f, 0.3f);
    Voice tick = Marimba(91, 0.25f);
    Play(t, tick, 0, 0.05f);
}

// Opening and closing are mirror images: the air sweeps 500 to 4200 or back, and a thinner
// high-passed hiss follows 0.02 s later between 3000 and 9000 in the same direction.
void Swish(Track& t, bool opening) {
    Voice air = Whoosh(opening ? 500 : 4200, opening ? 4200 : 500, 0.9f);
    air.env = {0.1f, 0.25f, 0.5f, 0.16f};
    Play(t, air, 0, 0.2f);
    Voice hiss = Whoosh(opening ? 3000 : 9000, opening ? 9000 : 3000, 0.25f, Filter::HighPass, 4);
    hiss.env = {0.12f, 0.2f, 0.3f, 0.1f};
    Play(t, hiss, 0.02f, 0.16f);
}

// An item through a portal: a soft rising whoosh with a glassy shimmer as it comes out.
void PortalWhoosh(Track& t) {
    Voice air = Whoosh(700, 2600, 0.55f);
    air.env = {0.06f, 0.12f, 0.45f, 0.14f};
    Play(t, air, 0, 0.16f);
    Play(t, Glass(100, 0.22f), 0.12f, 0.04f);
    Play(t, Glass(107, 0.14f), 0.18f, 0.03f);
}

// The pitch factor multiplies both ends of the upward glide, so its interval stays the same: 1
// gives 420 to 1350, and 1.19 gives about 500 to 1607.
void Drop(Track& t, float pitch) {
    Voice drop;
    drop.freq = 420 * pitch;
    drop.freqEnd = 1350 * pitch;
    drop.glide = 0.035f;
    drop.env = {0.001f, 0.05f, 0, 0.04f};
    drop.gain = 0.8f;
    Play(t, drop, 0, 0.04f);
    // Here the factor becomes a note offset of 36 * (pitch - 1): 1 gives note 96, 1.19 about 102.8
    // and 1.41 about 110.8. A factor below 1 would lower the note.
    Voice ripple = Glass(96 + 3 * (pitch - 1) * 12, 0.12f);
    Play(t, ripple, 0.035f, 0.02f);
}

// Strikes the same pair of bells twice, 0.2 s apart; the notes 81 and 88 are a fifth apart.
void Alert(Track& t) {
    for (float at : {0.f, 0.2f}) {
        Play(t, Bell(81, 0.5f), at, 0.15f);
        Play(t, Bell(88, 0.35f), at, 0.15f);
    }
}

void TimeOut(Track& t) {
    Play(t, WoodBlock(86, 0.8f), 0, 0.05f);
    Play(t, WoodBlock(81, 0.8f), 0.22f, 0.05f);
    Play(t, Bell(93, 0.35f), 0.42f, 0.1f);
}

// Index 0, 1 or 2 picks the root 84, 88 or 91, so the three clips climb a major chord; any other
// index gets 91. The glass notes sit one octave, an octave and a fifth, and two octaves above the
// root: for index 2 they are 103, 110 and 115.
void StarNote(Track& t, int i) {
    const float root = 84 + static_cast<float>(i == 0 ? 0 : (i == 1 ? 4 : 7));
    Play(t, Glass(root + 12, 0.3f), 0, 0.05f);
    Play(t, Bell(root, 0.6f), 0.03f, 0.3f);
    Play(t, Glass(root + 19, 0.22f), 0.09f, 0.05f);
    Play(t, Glass(root + 24, 0.18f), 0.15f, 0.05f);
}

// One voice is reused for all the notes, and a field keeps its value until it is set again.
// Settings meant for the last note alone must therefore come after the earlier Play calls.
void GameOver(Track& t, bool final) {
    Voice v;
    v.wave = Wave::Triangle;
    v.filter = Filter::LowPass;
    v.cutoff = 1600;
    v.cutoffEnd = 700;
    v.env = {0.01f, 0.3f, 0.6f, 0.2f};
    v.gain = 0.7f;
    if (!final) {
        v.freq = NoteHz(67);
        Play(t, v, 0, 0.18f);
        v.freq = NoteHz(64);
        // Set only now, so the first note stays plain and the longer, lower one wavers.
        v.vibratoRate = 6;
        v.vibratoDepth = 0.15f;
        Play(t, v, 0.24f, 0.4f);
        return;
    }
    // Three steps down by semitones, at 0, 0.32 and 0.64 s. The closing note at 0.96 s is the
    // fourth beat of the same spacing, so a change to the step has to be made there too.
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        v.freq = NoteHz(notes[i]);
        Play(t, v, 0.32f * static_cast<float>(i), 0.24f);
    }
    v.freq = NoteHz(64);
    // The last note sags by one and a half semitones. Setting this before the loop would give the
    // three short notes the slide as well.
    v.freqEnd = NoteHz(62.5f);
    v.glide = 0.9f;
    v.vibratoRate = 5;
    v.vibratoDepth = 0.25f;
    Play(t, v, 0.96f, 0.6f);
}

void Cash(Track& t) {
    Voice blip;
    blip.wave = Wave::Square;
    blip.filter = Filter::LowPass;
    blip.cutoff = 6000;
    blip.env = {0.001f, 0.06f, 0.5f, 0.02f};
    blip.gain = 0.35f;
    blip.freq = NoteHz(83);
    Play(t, blip, 0, 0.06f);
    blip.freq = NoteHz(88);
    // The second blip starts 0.07 s in, just after the first one's 0.06 s, and gets a longer
    // envelope so that it rings while the first stays a tick.
    blip.env = {0.001f, 0.25f, 0.2f, 0.15f};
    Play(t, blip, 0.07f, 0.2f);
    Play(t, Bell(100, 0.15f), 0.07f, 0.1f);
}

void Destroy(Track& t, float midi) {
    Play(t, Marimba(midi, 0.75f), 0, 0.3f);
    Play(t, Marimba(midi + 12, 0.18f), 0.004f, 0.2f);
    Voice pop = Hat(0.25f, false, 11);
    pop.cutoff = 3000;
    Play(t, pop, 0, 0.01f);
}

// A kick with a noise rumble closing down over it, both starting at `at`. Size raises the kick's
// starting pitch and stretches the times, but leaves the gains alone: 1.3 starts the kick at 143
// and holds it for 0.39 s, with the rumble at about 0.46 s.
void Boom(Track& t, float at, float size) {
    Play(t, Kick(0.9f, 110 * size, 34), at, 0.3f * size);
    Voice rumble = Whoosh(2400, 160, 0.7f, Filter::LowPass, 21);
    rumble.env = {0.002f, 0.35f * size, 0.2f, 0.25f * size};
    rumble.resonance = 0.7f;
    Play(t, rumble, at, 0.35f * size);
}

void BoostBomb(Track& t) {
    Voice fuse = Whoosh(6000, 5000, 0.2f, Filter::HighPass, 31);
    fuse.env = {0.02f, 0.3f, 0.8f, 0.05f};
    Play(t, fuse, 0, 0.3f);
    // Starts 0.02 s after the fuse's 0.3 s hold, so the bang seems to be set off by it.
    Boom(t, 0.32f, 1.3f);
}

// Spreads the notes evenly over the span, each pushed late by up to 0.02 s so they don't sound
// mechanical. The last one starts one step before the end: 6 notes over 0.5 s from 0.45 begin at
// 0.45, about 0.53 and so on to about 0.87, plus the push. With zero notes the loop, and the
// division in it, never runs.
void Glitter(Track& t, float from, float span, int notes, uint32_t seed) {
    static const float kScale[] = {0, 2, 4, 7, 9};  // major pentatonic
    Scatter s(seed);
    for (int i = 0; i < notes; ++i) {
        const float at =
            from + span * static_cast<float>(i) / static_cast<float>(notes) + s.Range(0, 0.02f);
        // The upper limit is 4.99 and not 5 because the cast cuts off the fraction: the index
        // stays within 0 to 4, the five entries of the scale. Notes run from 84 to 93, or from 96
        // to 105 when the octave is added.
        const float midi =
            84 + kScale[static_cast<int>(s.Range(0, 4.99f))] + 12 * (s.Next() < 0.4f ? 1.f : 0.f);
        Play(t, Glass(midi, s.Range(0.12f, 0.25f)), at, 0.03f);
    }
}

void ColorReplace(Track& t) {
    const float up[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        Play(t, Glass(up[i], 0.3f), 0.05f * static_cast<float>(i), 0.04f);
    // The rising noise lies under the whole run of seven notes, whose last starts at 0.3 s; the
    // bell then lands on the next 0.05 s step and repeats that top note, 96.
    Voice shimmer = Whoosh(2000, 9000, 0.2f, Filter::HighPass, 12);
    Play(t, shimmer, 0, 0.4f);
    Play(t, Bell(96, 0.3f), 0.35f, 0.2f);
}

// Two sweeps cross: the saw tone dives from 2400 to 110 as its filter closes, while the noise beam
// climbs from 1200 to 7000.
void Zap(Track& t) {
    Voice zap;
    zap.wave = Wave::Saw;
    zap.freq = 2400;
    zap.freqEnd = 110;
    zap.glide = 0.28f;
    zap.filter = Filter::LowPass;
    zap.cutoff = 6000;
    zap.cutoffEnd = 900;
    zap.env = {0.002f, 0.25f, 0.3f, 0.12f};
    zap.gain = 0.45f;
    Play(t, zap, 0, 0.22f);
    Voice beam = Whoosh(1200, 7000, 0.45f, Filter::BandPass, 2);
    beam.env = {0.01f, 0.2f, 0.4f, 0.15f};
    Play(t, beam, 0, 0.25f);
}

void PackageBlast(Track& t) {
    Play(t, Kick(0.8f, 140, 50), 0, 0.15f);
    Voice pop = Snare(0.7f, 17);
    pop.cutoff = 900;
    pop.cutoffEnd = 500;
    Play(t, pop, 0, 0.08f);
    Scatter s(41);
    // Nine small hits scattered between 0.05 and 0.4 s, after the thump. Each gets its own level,
    // cutoff and number from 50 to 58, so they don't repeat one sound.
    for (int i = 0; i < 9; ++i) {
        Voice crackle = Hat(s.Range(0.15f, 0.35f), false, 50 + static_cast<uint32_t>(i));
        crackle.cutoff = s.Range(2500, 6000);
        Play(t, crackle, 0.05f + s.Range(0, 0.35f), 0.005f);
    }
}

void ColorBomb(Track& t) {
    Boom(t, 0, 1.1f);
    Glitter(t, 0.05f, 0.9f, 16, 77);
    Voice rise = Whoosh(800, 8000, 0.3f, Filter::BandPass, 13);
    rise.env = {0.3f, 0.6f, 0.4f, 0.3f};
    Play(t, rise, 0.05f, 0.7f);
}

void AppearStriped(Track& t) {
    Voice shing = Whoosh(1200, 7000, 0.5f, Filter::BandPass, 15);
    shing.env = {0.05f, 0.2f, 0.3f, 0.15f};
    Play(t, shing, 0, 0.2f);
    Play(t, Glass(88, 0.35f), 0.12f, 0.05f);
    Play(t, Glass(95, 0.3f), 0.16f, 0.05f);
    Play(t, Bell(100, 0.15f), 0.18f, 0.1f);
}

// The spring comes from a fast, deep vibrato on top of a rising glide; the marimba note only marks
// the moment of impact.
void Boing(Track& t) {
    Voice b;
    b.wave = Wave::Triangle;
    b.freq = 170;
    b.freqEnd = 330;
    b.glide = 0.12f;
    b.vibratoRate = 13;
    b.vibratoDepth = 1.2f;
    b.env = {0.003f, 0.28f, 0, 0.1f};
    b.gain = 0.8f;
    Play(t, b, 0, 0.3f);
    Play(t, Marimba(84, 0.3f), 0, 0.1f);
}

void BlockBreak(Track& t) {
    Play(t, Kick(0.9f, 120, 55), 0, 0.12f);
    Scatter s(61);
    // All six bursts start within the first 0.09 s, close enough to merge into one crunch on top
    // of the kick.
    for (int i = 0; i < 6; ++i) {
        Voice crunch = Snare(s.Range(0.25f, 0.5f), 70 + static_cast<uint32_t>(i));
        crunch.cutoff = s.Range(1200, 3200);
        crunch.env = {0.001f, 0.025f, 0, 0.02f};
        Play(t, crunch, s.Range(0, 0.09f), 0.01f);
    }
}

// A hollow wooden knock: a low thump under a short woody tone.
void CrateKnock(Track& t) {
    Play(t, Kick(0.7f, 180, 90), 0, 0.06f);
    Voice wood = Marimba(55, 0.5f);
    wood.env = {0.001f, 0.07f, 0, 0.02f};
    Play(t, wood, 0, 0.05f);
    Voice tap = Snare(0.2f, 17);
    tap.cutoff = 1800;
    tap.env = {0.001f, 0.02f, 0, 0.01f};
    Play(t, tap, 0.002f, 0.01f);
}

// The crate gives way: a heavier knock, then boards splitting and splinters falling.
void CrateBreak(Track& t) {
    Play(t, Kick(0.9f, 140, 50), 0, 0.1f);
    Voice wood = Marimba(50, 0.45f);
    wood.env = {0.001f, 0.1f, 0, 0.03f};
    Play(t, wood, 0, 0.06f);
    Scatter s(43);
    // Looser than the crunch in BlockBreak: nine bursts start anywhere from 0.02 to 0.18 s, so
    // single cracks can be heard after the knock.
    for (int i = 0; i < 9; ++i) {
        Voice split = Snare(s.Range(0.2f, 0.45f), 90 + static_cast<uint32_t>(i));
        split.cutoff = s.Range(900, 2600);
        split.env = {0.001f, 0.03f, 0, 0.02f};
        Play(t, split, 0.02f + s.Range(0, 0.16f), 0.012f);
    }
}

// A wet squelch: a falling, wobbling low tone inside a short gush of filtered noise.
void JamSquelch(Track& t) {
    Voice blob;
    blob.freq = 420;
    blob.freqEnd = 110;
    blob.glide = 0.08f;
    blob.fmRatio = 1.5f;
    blob.fmIndex = 2;
    blob.fmDecay = 0.1f;
    blob.env = {0.003f, 0.12f, 0, 0.04f};
    blob.gain = 0.6f;
    Play(t, blob, 0, 0.12f);
    Voice gush = Whoosh(1500, 300, 0.35f);
    gush.env = {0.005f, 0.1f, 0, 0.04f};
    Play(t, gush, 0.01f, 0.1f);
}

// The jam creeps on: a soft, rising blop.
void JamSpread(Track& t) {
    Voice blop;
    blop.freq = 160;
    blop.freqEnd = 320;
    blop.glide = 0.1f;
    blop.env = {0.01f, 0.14f, 0, 0.05f};
    blop.gain = 0.45f;
    Play(t, blop, 0, 0.14f);
}

void WrongMatch(Track& t) {
    Voice buzz;
    buzz.wave = Wave::Square;
    buzz.detune = 30;
    buzz.filter = Filter::LowPass;
    buzz.cutoff = 1400;
    buzz.env = {0.004f, 0.1f, 0.7f, 0.04f};
    buzz.gain = 0.5f;
    buzz.freq = NoteHz(52);
    Play(t, buzz, 0, 0.1f);
    // The same buzz four semitones lower and held longer. It starts at 0.15 s, after the first
    // one's 0.1 s hold, so the two are heard as separate notes.
    buzz.freq = NoteHz(48);
    Play(t, buzz, 0.15f, 0.14f);
}

void NoMatch(Track& t) {
    Voice womp;
    womp.wave = Wave::Saw;
    womp.freq = 320;
    womp.freqEnd = 95;
    womp.glide = 0.55f;
    womp.filter = Filter::LowPass;
    womp.cutoff = 1800;
    womp.cutoffEnd = 350;
    womp.vibratoRate = 4;
    womp.vibratoDepth = 0.2f;
    womp.env = {0.02f, 0.5f, 0.6f, 0.2f};
    womp.gain = 0.5f;
    Play(t, womp, 0, 0.6f);
}

// The plain version climbs five notes 0.09 s apart, the last at 0.36 s, and the glitter enters at
// 0.45 s, where a sixth would fall. The final version returns from none of that and builds its own
// fanfare.
void Complete(Track& t, bool final) {
    if (!final) {
        const float up[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) {
            Play(t, Marimba(up[i], 0.6f), 0.09f * static_cast<float>(i), 0.3f);
            Play(t, Bell(up[i] + 12, 0.12f), 0.09f * static_cast<float>(i), 0.2f);
        }
        Glitter(t, 0.45f, 0.5f, 6, 5);
        return;
    }
    // A little fanfare: da-da-daaa, then the chord rings with sparkle.
    Voice brass = Lead(67, 0.35f);
    brass.wave = Wave::Saw;
    brass.cutoff = 2200;
    brass.cutoffEnd = 1400;
    Play(t, brass, 0, 0.1f);
    Play(t, brass, 0.14f, 0.1f);
    // The chord falls on the third beat of the 0.14 s spacing set by the two brass notes. Each of
    // its notes is doubled by an electric piano held slightly longer, 1.0 s against 0.9.
    for (float n : {72.f, 76.f, 79.f}) {
        Voice chord = Lead(n, 0.28f);
        chord.wave = Wave::Saw;
        chord.cutoff = 2400;
        chord.cutoffEnd = 1200;
        Play(t, chord, 0.28f, 0.9f);
        Play(t, ElectricPiano(n, 0.3f), 0.28f, 1.0f);
    }
    Play(t, Bell(96, 0.25f), 0.3f, 0.5f);
    Glitter(t, 0.4f, 1.2f, 12, 9);
}

// The belts' step: a soft motor whirr that rises and settles, with the faint clack of the belt's
// links running over the rollers.
void BeltWhirr(Track& t) {
    Voice motor;
    motor.wave = Wave::Saw;
    motor.freq = 95;
    motor.freqEnd = 140;
    motor.glide = 0.12f;
    motor.vibratoRate = 26;
    motor.vibratoDepth = 0.5f;
    motor.filter = Filter::LowPass;
    motor.cutoff = 520;
    motor.cutoffEnd = 900;
    motor.env = {0.04f, 0.2f, 0.6f, 0.12f};
    motor.gain = 0.5f;
    Play(t, motor, 0, 0.22f);
    Voice air = Whoosh(900, 1600, 0.22f, Filter::BandPass, 2);
    air.env = {0.05f, 0.2f, 0.4f, 0.1f};
    Play(t, air, 0.01f, 0.2f);
    // Four quiet plucks at 0.03, 0.09, 0.15 and 0.21 s, within the motor's hold, each with its own
    // last argument from 11 to 14.
    for (int i = 0; i < 4; ++i)
        t.Pluck(0.03f + 0.06f * static_cast<float>(i), NoteHz(62), 0.12f, 0.03f, 0.2f,
                static_cast<uint32_t>(11 + i));
}

}  // namespace

// The strings are the keys the clips are registered under, so a changed spelling must be matched
// wherever a clip is asked for by name. Numbered names carry a variant: swish_0 opens and swish_1
// closes, while gameOver_1 and complete_1 are the final versions. Clips that give no peak use 0.8.
void RegisterSounds(World& world) {
    Clip(world, "click", 0.14f, Click, 0.7f);
    Clip(
        world, "swish_0", 0.45f, [](Track& t) { Swish(t, true); }, 0.6f);
    Clip(
        world, "swish_1", 0.45f, [](Track& t) { Swish(t, false); }, 0.6f);
    // A local array, so each lambda copies its own element; a reference to the array or the loop
    // index would dangle once this function returns.
    const float drops[] = {1.f, 1.19f, 1.41f};
    for (int i = 0; i < 3; ++i)
        Clip(
            world, "drop_" + std::to_string(i), 0.2f, [p = drops[i]](Track& t) { Drop(t, p); },
            0.6f);
    Clip(world, "alert", 0.9f, Alert, 0.7f);
    Clip(world, "timeOut", 0.9f, TimeOut, 0.75f);
    for (int i = 0; i < 3; ++i)
        Clip(world, "star_" + std::to_string(i), 1.2f, [i](Track& t) { StarNote(t, i); });
    Clip(world, "gameOver_0", 1.0f, [](Track& t) { GameOver(t, false); });
    Clip(world, "gameOver_1", 2.0f, [](Track& t) { GameOver(t, true); });
    Clip(world, "cash", 0.6f, Cash, 0.7f);
    const float notes[] = {76, 79, 84};
    for (int i = 0; i < 3; ++i)
        Clip(
            world, "destroy_" + std::to_string(i), 0.5f,
            [n = notes[i]](Track& t) { Destroy(t, n); }, 0.75f);
    Clip(world, "boostBomb", 1.4f, BoostBomb, 0.85f);
    Clip(world, "boostColorReplace", 1.1f, ColorReplace, 0.75f);
    Clip(
        world, "explosion", 1.0f, [](Track& t) { Boom(t, 0, 1); }, 0.85f);
    // Reuses the highest star note, index 2, and lays five glitter notes over it, starting from
    // 0.1 s.
    Clip(world, "getStarIngr", 1.0f, [](Track& t) {
        StarNote(t, 2);
        Glitter(t, 0.1f, 0.4f, 5, 3);
    });
    Clip(world, "strippedExplosion", 0.6f, Zap, 0.8f);
    Clip(world, "destroyPackage", 0.7f, PackageBlast, 0.85f);
    Clip(world, "colorBombExpl", 1.5f, ColorBomb, 0.85f);
    Clip(world, "appearStipedColorBomb", 0.6f, AppearStriped, 0.7f);
    Clip(world, "appearPackage", 0.55f, Boing, 0.7f);
    Clip(world, "block_destroy", 0.5f, BlockBreak, 0.85f);
    Clip(world, "crate_knock", 0.25f, CrateKnock, 0.8f);
    Clip(world, "crate_break", 0.5f, CrateBreak, 0.85f);
    Clip(world, "jam_squelch", 0.35f, JamSquelch, 0.75f);
    Clip(world, "jam_spread", 0.3f, JamSpread, 0.5f);
    Clip(world, "wrongMatch", 0.4f, WrongMatch, 0.6f);
    Clip(world, "portal", 0.42f, PortalWhoosh, 0.5f);
    Clip(world, "noMatch", 0.95f, NoMatch, 0.6f);
    Clip(world, "belt", 0.4f, BeltWhirr, 0.55f);
    Clip(world, "complete_0", 1.3f, [](Track& t) { Complete(t, false); });
    Clip(world, "complete_1", 2.4f, [](Track& t) { Complete(t, true); });
}

}  // namespace vo::art
