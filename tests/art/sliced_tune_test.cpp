// A tune made a slice at a time is the tune made whole, sample for sample: the game's two tunes
// read in uneven pieces, a second pass round the loop, and a score whose finishing the slices
// cannot follow (it is made whole and served from memory).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/Synth.h"
#include "art/TrackSlices.h"
#include "platform/World.h"

namespace vo::test {

namespace {

std::vector<float> ReadAll(SampleStream& s, size_t piece) {
    std::vector<float> out, buf(piece);
    for (size_t got; (got = s.Read(buf.data(), piece)) > 0;)
        out.insert(out.end(), buf.begin(), buf.begin() + static_cast<long>(got));
    return out;
}

// Bit for bit: a float compare would let -0 pass for 0 and miss nothing else.
void ExpectSameSamples(const std::vector<float>& whole, const std::vector<float>& sliced,
                       const std::string& what) {
    ASSERT_EQ(whole.size(), sliced.size()) << what;
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < whole.size(); ++i)
        if (std::memcmp(&whole[i], &sliced[i], sizeof(float)) != 0 && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << what << ": first at sample " << first;
}

TEST(SlicedTune, TheGamesTunesAreTheSameSamplesAsMadeWhole) {
    World world(1);
    art::RegisterArt(world);
    for (const char* name : {"music_0", "music_1"}) {
        const ClipInfo* info = world.audio.Info(world.audio.Find(name));
        ASSERT_TRUE(info && info->synth && info->stream) << name;
        std::vector<float> whole(
            static_cast<size_t>(info->seconds * static_cast<float>(info->sampleRate)));
        info->synth(whole);
        // Pieces that fall across the slices' edges, and a second pass round the loop.
        ExpectSameSamples(whole, ReadAll(*info->stream(), 1000), std::string(name) + ", pass 1");
        ExpectSameSamples(whole, ReadAll(*info->stream(), 4097), std::string(name) + ", pass 2");
    }
}

// Notes past the loop's end, a pluck, an echo longer than a slice, warmth and a scale.
void Busy(art::Track& t) {
    art::Voice bell;
    bell.partials = {{1, 1, 0.4f}, {2.7f, 0.3f, 0.1f}};
    bell.env = {0.002f, 10, 1, 0.4f};
    bell.freq = 660;
    art::Voice pad;
    pad.wave = art::Wave::Saw;
    pad.detune = 9;
    pad.filter = art::Filter::LowPass;
    pad.env = {0.1f, 0.5f, 0.6f, 0.5f};
    pad.freq = 220;
    for (int i = 0; i < 12; ++i) {
        t.Add(i % 3 ? bell : pad, 0.17f * static_cast<float>(i), 0.3f);
        t.Pluck(0.11f * static_cast<float>(i) + 0.05f, 330, 0.2f, 0.3f, 0.4f,
                static_cast<uint32_t>(i));
    }
    t.Add(pad, 1.8f, 0.6f);  // rings on round the loop's end
}

TEST(SlicedTune, AScoreIsTheSameSamplesWhicheverWayItIsFinished) {
    struct Case {
        const char* what;
        void (*finish)(art::Track&);
    };
    const Case cases[] = {
        {"echo, warmth, scale",
         [](art::Track& t) {
             t.Echo(0.23f, 0.4f, 0.3f);
             t.Warm(1.2f);
             t.Finish(0.8f);
         }},
        {"no finishing", [](art::Track&) {}},
        {"scale only", [](art::Track& t) { t.Finish(0.5f); }},
        // Warmth before the echo: the slices cannot follow it, so it is made whole.
        {"out of order",
         [](art::Track& t) {
             t.Warm(1.5f);
             t.Echo(0.1f, 0.5f, 0.5f);
         }},
    };
    for (const Case& c : cases) {
        art::Track whole(2, true);
        Busy(whole);
        c.finish(whole);
        auto streams = art::TrackSlices::Streams([&c] {
            art::Track t = art::Track::Score(2, true);
            Busy(t);
            c.finish(t);
            return t;
        });
        ExpectSameSamples(whole.samples(), ReadAll(*streams(), 777), c.what);
        ExpectSameSamples(whole.samples(), ReadAll(*streams(), 777),
                          std::string(c.what) + " again");
    }
}

}  // namespace

}  // namespace vo::test
