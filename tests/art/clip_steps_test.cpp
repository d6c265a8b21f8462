// Every sound the game makes, at the level the mixer plays it: no clip of its own steps from one
// sample to the next by as much as a click does (see common/Clicks.h), so a click in the mixed
// output is the mixing's fault, and the recording test can tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Art.h"
#include "common/Clicks.h"
#include "platform/SoundMixer.h"
#include "platform/World.h"

namespace vo::test {

namespace {

TEST(ClipSteps, NoClipClicksByItselfAtItsMixedLevel) {
    World world(1);
    art::RegisterArt(world);
    for (int id = 0;; ++id) {
        const ClipInfo* info = world.audio.Info(AudioClip{id});
        if (!info) break;
        std::vector<float> s(
            static_cast<size_t>(info->seconds * static_cast<float>(info->sampleRate)));
        ASSERT_TRUE(info->synth) << info->name;
        info->synth(s);
        const bool music = info->name.rfind("music", 0) == 0;
        const float level = music ? MixLevels::kMusic : MixLevels::kEffects;
        float step = 0, peak = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
            if (i > 0) step = std::max(step, std::fabs(s[i] - s[i - 1]));
        }
        EXPECT_LE(peak, 1.f) << info->name;
        EXPECT_LT(step * level, kClickStep * 0.8f) << info->name << " steps by " << step * level;
    }
}

}  // namespace

}  // namespace vo::test
