// The effect-clip holder: one instance per run, clips found by name, silence without it.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SoundCues.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/SoundBase.h"

namespace vo::test {
namespace {

TEST(SoundBase, OneHolderSurvivesAndASecondRemovesItself) {
    HeadlessPlatform hp;
    for (const char* n : {"destroy_0", "destroy_1", "destroy_2", "explosion"})
        hp.world.audio.Register(n, 0.1f, nullptr);
    auto* first = hp.world.CreateObject("SoundBase")->AddComponent<SoundBase>();
    GameObject* copy = hp.world.CreateObject("SoundBase");
    copy->AddComponent<SoundBase>();
    hp.Step();
    EXPECT_EQ(SoundBase::Instance, first);
    EXPECT_TRUE(hp.world.IsSurvivor(first->gameObject()));
    EXPECT_EQ(hp.world.sceneRoot()->children().size(), 0u);
    EXPECT_EQ(first->destroy.size(), 3u);
    EXPECT_TRUE(first->explosion.valid());
    EXPECT_FALSE(first->click.valid());

    SoundBase::Play(&SoundBase::explosion);
    SoundBase::Play(&SoundBase::click);  // not registered: nothing
    SoundBase::PlayRandom(&SoundBase::destroy);
    SoundBase::PlayEntry(&SoundBase::destroy, 5);  // no such entry: nothing
    ASSERT_EQ(hp.world.audio.played.size(), 2u);
    EXPECT_EQ(hp.world.audio.played[0], "explosion");
    EXPECT_EQ(hp.world.audio.played[1].rfind("destroy_", 0), 0u);
}

// The rules ask for clips by name through SoundCues; the holder answers single clips, list
// entries and list variants, and passes over a name it has no clip of.
TEST(SoundBase, AnswersTheRulesCuesByName) {
    HeadlessPlatform hp;
    for (const char* n : {"wrongMatch", "complete_0", "complete_1", "drop_0", "drop_1"})
        hp.world.audio.Register(n, 0.1f, nullptr);
    hp.world.CreateObject("SoundBase")->AddComponent<SoundBase>();
    const uint64_t before = hp.world.random.State();
    SoundCues::Play("wrongMatch");
    SoundCues::PlayEntry("complete", 1);
    SoundCues::PlayEntry("complete", 2);  // no such entry
    SoundCues::PlayVariant("drop");
    SoundCues::Play("noSuchClip");
    SoundCues::PlayVariant("noSuchList");
    EXPECT_EQ(hp.world.random.State(), before);  // the variant is the holder's own draw
    ASSERT_EQ(hp.world.audio.played.size(), 3u);
    EXPECT_EQ(hp.world.audio.played[0], "wrongMatch");
    EXPECT_EQ(hp.world.audio.played[1], "complete_1");
    EXPECT_EQ(hp.world.audio.played[2].rfind("drop_", 0), 0u);
}

// Without a holder nothing plays, and no random number is drawn: sound never shifts a replay.
TEST(SoundBase, WithoutAHolderNothingPlaysAndNothingIsDrawn) {
    HeadlessPlatform hp;
    hp.world.audio.Register("destroy_0", 0.1f, nullptr);
    ASSERT_EQ(SoundBase::Instance, nullptr);
    const uint64_t before = hp.world.random.State();
    SoundBase::PlayRandom(&SoundBase::destroy);
    SoundBase::Play(&SoundBase::explosion);
    SoundCues::PlayVariant("destroy");
    SoundCues::Play("explosion");
    EXPECT_EQ(hp.world.random.State(), before);
    EXPECT_TRUE(hp.world.audio.played.empty());
}

}  // namespace
}  // namespace vo::test
