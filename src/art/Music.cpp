// The two music loops, 16 seconds each: a calm tune for the map and menus and a livelier one
// for levels. Notes sit on the beat grid of a looping track, so every tail that runs past the
// end sounds again at the start and the loop has no seam.
#include <string>
#include <vector>

#include "art/ArtKit.h"
#include "art/Instruments.h"
#include "art/TrackSlices.h"
#include "platform/World.h"

namespace vo::art {

namespace {

// Beat and length are in beats, counted from the start of the loop rather than of the bar. Pitch
// is a MIDI number, so adding 12 raises a note one octave.
struct Note {
    float beat, length, midi;
};

// One bar of harmony in MIDI numbers. The bass note is also the root that the bass patterns add
// semitone offsets to.
struct Chord {
    float bass;
    float tones[3];
};

class Tune {
  public:
    // `score`: the notes are written down to be made a slice at a time (TrackSlices).
    Tune(float bpm, int beats, bool score)
        : beat_(60.f / bpm),
          track_(score ? Track::Score(beat_ * static_cast<float>(beats), true)
                       : Track(beat_ * static_cast<float>(beats), true)) {}
    float Sec(float beats) const { return beats * beat_; }
    void Add(const Voice& v, float beat, float lengthBeats) {
        track_.Add(v, Sec(beat), Sec(lengthBeats));
    }
    Track& track() { return track_; }

  private:
    // Must stay declared before the track, whose initializer multiplies by it to get the loop
    // length.
    float beat_;
    Track track_;
};

void Calm(Track& out) {
    Tune tune(90, 24, out.scoring());
    const Chord bars[6] = {{41, {57, 60, 65}}, {45, {57, 60, 64}}, {46, {58, 62, 65}},
                           {41, {57, 60, 65}}, {43, {55, 58, 62}}, {48, {55, 60, 64}}};
    for (int b = 0; b < 6; ++b) {
        const float at = 4.f * static_cast<float>(b);
        const Chord& c = bars[b];
        for (float n : c.tones)
            tune.Add(Pad(n, 0.07f), at, 3.6f);
        tune.Add(Bass(c.bass, 0.42f), at, 1.8f);
        tune.Add(Bass(c.bass + (b % 2 ? 7.f : 12.f), 0.3f), at + 2, 1.8f);
        // A soft broken chord in eighths.
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int i = 0; i < 8; ++i)
            tune.Add(Marimba(c.tones[pattern[i]] + 12, i % 2 ? 0.09f : 0.13f),
                     at + 0.5f * static_cast<float>(i), 0.45f);
        for (int i = 0; i < 4; ++i)
            tune.Add(Hat(0.025f, false, 90 + static_cast<uint32_t>(i)),
                     at + static_cast<float>(i) + 0.5f, 0.05f);
    }
    const std::vector<Note> melody{
        {0, 1.5f, 72}, {1.5f, .5f, 69}, {2, 2, 65},  {4, 1.5f, 76},  {5.5f, .5f, 72},
        {6, 2, 69},    {8, 1, 74},      {9, 1, 72},  {10, 1, 70},    {11, 1, 74},
        {12, 3, 72},   {16, 1, 70},     {17, 1, 74}, {18, 1.5f, 79}, {19.5f, .5f, 77},
        {20, 2, 76},   {22, 1, 79},     {23, 1, 76}};
    for (const Note& n : melody) {
        tune.Add(Chime(n.midi, 0.16f), n.beat, n.length * 0.9f);
        tune.Add(ElectricPiano(n.midi - 12, 0.1f), n.beat, n.length * 0.9f);
    }
    Track& t = tune.track();
    t.Echo(tune.Sec(0.75f), 0.3f, 0.22f);
    t.Warm(1.1f);
    t.Finish(0.8f);
    out = std::move(t);
}

void Lively(Track& out) {
    Tune tune(120, 32, out.scoring());
    const Chord bars[8] = {{36, {64, 67, 72}}, {43, {62, 67, 71}}, {45, {64, 69, 72}},
                           {41, {65, 69, 72}}, {36, {64, 67, 72}}, {43, {62, 67, 71}},
                           {41, {65, 69, 72}}, {43, {62, 67, 71}}};
    for (int b = 0; b < 8; ++b) {
        const float at = 4.f * static_cast<float>(b);
        const Chord& c = bars[b];
        // Drums: kick on one and three, snare on two and four, eighth-note hats.
        tune.Add(Kick(0.55f), at, 0.3f);
        tune.Add(Kick(0.55f), at + 2, 0.3f);
        if (b % 4 == 3) tune.Add(Kick(0.4f), at + 2.5f, 0.3f);
        tune.Add(Snare(0.32f, 3 + static_cast<uint32_t>(b)), at + 1, 0.1f);
        tune.Add(Snare(0.32f, 13 + static_cast<uint32_t>(b)), at + 3, 0.1f);
        for (int i = 0; i < 8; ++i) {
            const bool open = i == 7 && b % 2 == 1;
            tune.Add(Hat(i % 2 ? 0.09f : 0.05f, open, 20 + static_cast<uint32_t>(b * 8 + i)),
                     at + 0.5f * static_cast<float>(i), 0.05f);
        }
        // A bouncy bass and off-beat plucked chords.
        const float steps[6][2] = {{0, 0}, {0.75f, 0}, {1.5f, 12}, {2, 0}, {2.75f, 7}, {3.5f, 12}};
        for (const auto& s : steps)
            tune.Add(Bass(c.bass + s[1], 0.45f), at + s[0], 0.4f);
        for (int i = 0; i < 4; ++i)
            for (float n : c.tones)
                tune.track().Pluck(tune.Sec(at + static_cast<float>(i) + 0.5f), NoteHz(n), 0.09f,
                                   0.35f, 0.45f, 100 + static_cast<uint32_t>(n));
    }
    const std::vector<Note> melody{
        {0, .5f, 72},     {.5f, .5f, 76},   {1, .5f, 79},     {1.5f, .5f, 76},  {2, 1, 84},
        {3, .5f, 79},     {3.5f, .5f, 76},  {4, .5f, 74},     {4.5f, .5f, 79},  {5, .5f, 83},
        {5.5f, .5f, 79},  {6, 1.5f, 86},    {7.5f, .5f, 83},  {8, .5f, 81},     {8.5f, .5f, 79},
        {9, .5f, 76},     {9.5f, .5f, 72},  {10, 1, 76},      {11, 1, 79},      {12, .5f, 77},
        {12.5f, .5f, 76}, {13, .5f, 74},    {13.5f, .5f, 72}, {14, 2, 74},      {16, .5f, 72},
        {16.5f, .5f, 76}, {17, .5f, 79},    {17.5f, .5f, 84}, {18, 1, 88},      {19, .5f, 86},
        {19.5f, .5f, 84}, {20, .5f, 83},    {20.5f, .5f, 79}, {21, .5f, 74},    {21.5f, .5f, 79},
        {22, 1.5f, 83},   {23.5f, .5f, 86}, {24, 1, 84},      {25, .5f, 81},    {25.5f, .5f, 77},
        {26, 1, 81},      {27, 1, 84},      {28, .5f, 83},    {28.5f, .5f, 86}, {29, 1, 83},
        {30, .5f, 79},    {30.5f, .5f, 77}, {31, 1, 74}};
    for (const Note& n : melody) {
        tune.Add(Marimba(n.midi, 0.36f), n.beat, n.length);
        tune.Add(Lead(n.midi, 0.07f), n.beat, n.length * 0.8f);
    }
    Track& t = tune.track();
    t.Echo(tune.Sec(0.75f), 0.25f, 0.14f);
    t.Warm(1.3f);
    t.Finish(0.82f);
    out = std::move(t);
}

// A tune is made whole (the browser's buffers) or a slice at a time ahead of the mixer (the
// desktop), the same samples either way.
void AddMusic(World& world, const std::string& name, float seconds, void (*make)(Track&)) {
    world.audio.Register(
        name, seconds,
        [seconds, make](std::vector<float>& out) {
            CountSynthesized();
            Track t(seconds, true);
            make(t);
            out = std::move(t.samples());
        },
        Track::kRate, TrackSlices::Streams([seconds, make] {
            CountSynthesized();
            Track t = Track::Score(seconds, true);
            make(t);
            return t;
        }));
}

}  // namespace

void RegisterMusic(World& world) {
    AddMusic(world, "music_0", 16, Calm);
    AddMusic(world, "music_1", 16, Lively);
}

}  // namespace vo::art
