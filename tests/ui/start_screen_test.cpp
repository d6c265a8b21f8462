// The start screen: its switches and how they persist across a restart, the back key and the exit
// confirmation, sharing, the settings window and the way into the level screen with the two sound
// holders carried along; and the small view classes of the screens.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

#include "platform/Audio.h"
#include "profile/AudioPlayers.h"
#include "shop_fixture.h"
#include "ui/Background.h"
#include "ui/MenuCotroller.h"
#include "ui/MusicBase.h"
#include "ui/NativeShare.h"
#include "ui/SoundBase.h"

namespace vo::test {

namespace {

// Each test starts on a screen that is already running: the constructor hands the stored
// preferences to ShopWorld and then boots "main". A stored value has to be passed in here to count
// at the first start; one changed later needs Quit and Boot.
struct StartScreen : ShopWorld {
    explicit StartScreen(PrefMap stored = {}) : ShopWorld(std::move(stored)) { Boot("main"); }
    GameObject* Marker(std::string_view path) const {
        return hp->world.Find("Canvas/BottomButtons/Buttons/" + std::string(path));
    }
    // Searches inactive objects too and reads the marker's own flag, since a hidden marker is a
    // normal answer here. A marker that isn't found also gives false.
    bool MarkerShown(std::string_view path) const {
        GameObject* m = hp->world.FindIncludingInactive("BottomButtons")
                            ->transform.Find("Buttons/" + std::string(path));
        return m && m->activeSelf();
    }
    // Gives -1 when the player doesn't exist. The tests compare with 0 and 1, so a missing player
    // fails both and can't pass for a muted one.
    float Volume(std::string_view player) const {
        AudioSource* s = AudioPlayers::Find(hp->world, player);
        return s ? s->volume : -1;
    }
};

}  // namespace

// stored "Sound" (none when -1), then the marker and the switch as the screen starts
using SwitchCase = std::tuple<int, bool, bool>;
class StartSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartSwitch, TheStoredSoundSwitchSetsTheMarker) {
    const auto [stored, markerShown, soundOn] = GetParam();
    PrefMap prefs;
    // With -1 the key stays out of the map altogether, so that row starts like a first launch; 0
    // is written as a real stored value.
    if (stored >= 0) prefs.emplace("Sound", stored);
    StartScreen s(prefs);
    EXPECT_EQ(s.MarkerShown("Sound/SoundOff"), markerShown);
    ASSERT_NE(SoundBase::Instance, nullptr);
    EXPECT_EQ(SoundBase::Instance->soundIsOn, soundOn);
    EXPECT_EQ(s.Volume("SoundBase"), soundOn ? 1.f : 0.f);
}

// No key and a stored 1 both mean on: marker hidden, volume 1. Only a stored 0 shows the marker
// and mutes the player.
INSTANTIATE_TEST_SUITE_P(StartScreen, StartSwitch,
                         ::testing::Values(SwitchCase{-1, false, true}, SwitchCase{1, false, true},
                                           SwitchCase{0, true, false}));

TEST(StartScreen, SwitchesToggleAndAreRememberedAcrossARestart) {
    StartScreen s({{"Sound", 1}, {"Music", 1}});
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Sound"));
    EXPECT_EQ(s.StoredInt("Sound"), 0);
    EXPECT_TRUE(s.MarkerShown("Sound/SoundOff"));
    EXPECT_FALSE(SoundBase::Instance->soundIsOn);
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Sound"));
    EXPECT_EQ(s.StoredInt("Sound"), 1);
    // The third tap takes the switch from 1 through 0 and 1 to 0 again, so the restart below has
    // an "off" to restore.
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Sound"));

    const std::string tune = s.hp->world.audio.currentMusic;
    EXPECT_EQ(tune, "music_0");
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Music"));
    EXPECT_EQ(s.StoredInt("Music"), 0);
    EXPECT_TRUE(s.MarkerShown("Music/MusicOff"));
    EXPECT_EQ(s.hp->world.audio.currentMusic, tune);  // plays on until the next start
    // Here the two switches differ: the stored value is already 0 while the player keeps its
    // volume of 1, which drops to 0 only after the Boot below.
    EXPECT_EQ(s.Volume("Music"), 1.f);

    s.Quit();
    s.Boot("main");
    EXPECT_TRUE(s.MarkerShown("Sound/SoundOff"));
    EXPECT_TRUE(s.MarkerShown("Music/MusicOff"));
    // Instance is read afresh after the restart; a pointer kept from before Quit would belong to
    // the earlier run.
    EXPECT_FALSE(SoundBase::Instance->soundIsOn);
    EXPECT_EQ(s.Volume("SoundBase"), 0.f);
    EXPECT_EQ(s.Volume("Music"), 0.f);
}

TEST(StartScreen, BackKeyAsksToQuitAnswersNoAndYesQuitsSaving) {
    StartScreen s;
    s.hp->PressKey(Key::Back);
    // The lookup includes inactive objects, and the pointer is kept for the whole test while the
    // popup is shown and hidden several times.
    GameObject* popup = s.hp->world.FindIncludingInactive("PopupAlert");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    const Label* message = popup->transform.Find("Image/Message")->GetComponent<Label>();
    EXPECT_EQ(message->text, "Are you sure you want to quit?");
    // The back key on the question is its No.
    s.hp->PressKey(Key::Back);
    EXPECT_TRUE(s.hp->world.log.Contains("MD - Dialog is showing"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(s.hp->quitRequested);

    // Back on the settings window closes it and asks nothing.
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Settings"));
    s.hp->Advance(0.5);
    GameObject* settings = s.hp->world.Find("CanvasGlobal/Settings");
    ASSERT_TRUE(settings && settings->activeSelf());
    s.hp->PressKey(Key::Back);
    // Half a second passes on either side of the key press, so the window is read after its
    // opening and after its closing have had time to run.
    s.hp->Advance(0.5);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(popup->activeSelf()) << "the press that closed the settings went no further";

    s.hp->PressKey(Key::Back);
    ASSERT_TRUE(popup->activeSelf());
    ASSERT_TRUE(s.hp->TapButton("Canvas/PopupAlert/Image/Cancel"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(s.hp->quitRequested);

    ASSERT_TRUE(s.hp->TapButton("Canvas/Exit"));
    s.hp->world.prefs.SetInt("Coins", 77);  // unsaved until the exit
    ASSERT_TRUE(s.hp->TapButton("Canvas/PopupAlert/Image/Ok"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(s.hp->quitRequested);
    // SetInt was the test's only step for this value, so finding 77 in the store means that the Ok
    // button's way out did the saving.
    EXPECT_EQ(s.StoredInt("Coins"), 77);
}

TEST(StartScreen, ShareSendsTheTextAndShowsTheDevicesNote) {
    StartScreen s;
    // Has to be set before the tap, because the toast shows the note that the device gives back
    // for the share.
    s.hp->shareNote = "Copied to the clipboard";
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/ShareGame"));
    ASSERT_EQ(s.hp->shares.size(), 1u);
    const ShareRequest& r = s.hp->shares[0];
    EXPECT_EQ(r.type, "text/plain");
    EXPECT_EQ(r.title, "Share Via");
    EXPECT_TRUE(r.chooser);
    EXPECT_EQ(r.subject, "Velvet Orchard");
    EXPECT_NE(r.text.find("https://"), std::string::npos);
    EXPECT_TRUE(s.hp->world.log.Contains("shareText "));
    GameObject* toast = s.hp->world.FindIncludingInactive("Toast");
    EXPECT_TRUE(toast->activeSelf());
    s.hp->Advance(3);
    EXPECT_FALSE(toast->activeSelf());
}

TEST(StartScreen, SettingsOpensItsWindowWhoseLinksOpen) {
    StartScreen s;
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Buttons/Settings"));
    s.hp->Advance(0.5);
    ASSERT_TRUE(s.Shown("Settings"));
    ASSERT_TRUE(s.Tap("Settings", "Image/MoreGames"));
    ASSERT_TRUE(s.Tap("Settings", "Image/Rate"));
    ASSERT_EQ(s.hp->openedUrls.size(), 2u);
    EXPECT_NE(s.hp->openedUrls[0].find("more-games"), std::string::npos);
    // Rate does two things: it opens the second address and stores that the player has rated.
    EXPECT_EQ(s.StoredInt("Rated"), 1);
    ASSERT_TRUE(s.Tap("Settings", "Image/Close"));
    EXPECT_FALSE(s.Shown("Settings"));
}

TEST(StartScreen, PlayCarriesTheSoundHoldersIntoTheLevelScreen) {
    StartScreen s;
    SoundBase* sounds = SoundBase::Instance;
    MusicBase* music = MusicBase::Instance;
    ASSERT_TRUE(s.hp->TapButton("Canvas/BottomButtons/Play"));
    // The first step must bring in "game"; the second gives the new screen's objects a frame
    // before the holders are compared with the pointers taken earlier.
    s.hp->Step();
    ASSERT_EQ(s.hp->world.currentScreen(), "game");
    s.hp->Step();
    EXPECT_EQ(SoundBase::Instance, sounds);
    EXPECT_EQ(MusicBase::Instance, music);
    // Objects already marked for destruction are skipped, since a surplus holder can still hang
    // under the root while it waits to be removed.
    int holders = 0;
    for (const GameObject* obj : s.hp->world.persistentRoot()->children())
        if (obj->name == "SoundBase" && !obj->isDestroying()) ++holders;
    EXPECT_EQ(holders, 1);
    ASSERT_EQ(music->music.size(), 2u);
}

TEST(Background, OnePicturePerStretchOf273Levels) {
    // The pairs sit on the edges: 275 is the last level of picture 0, and picture 1 runs from 276
    // to 548, which is 273 levels. Level 100000 lies far past the third stretch and stays on index
    // 2, the last of three pictures.
    for (const auto& [level, picture] :
         {std::pair{1, 0}, std::pair{275, 0}, std::pair{276, 1}, std::pair{548, 1},
          std::pair{549, 2}, std::pair{100000, 2}})
        EXPECT_EQ(Background::PictureIndex(level, 3), picture) << level;
}

TEST(NativeShare, RequestsCarryTheirTypeTextAndStream) {
    HeadlessPlatform hp;
    auto* share = hp.world.CreateObject("Share")->AddComponent<NativeShare>();
    share->Sharelink = "https://example.org/game";
    share->ShareScreenshotWithText();
    share->Share("Look", "", "file:///tmp/shot.png", "My orchard");
    share->ShareAndroidText("", "/no/such/file.png", "https://example.org/game");
    // The first two calls reach the platform at once. The third adds its request only during Step,
    // so the size must be checked again before shares[2] is read.
    EXPECT_EQ(hp.shares.size(), 2u);  // the third waits for the end of the frame
    hp.Step();
    ASSERT_EQ(hp.shares.size(), 3u);
    EXPECT_EQ(hp.shares[0].type, "text/plain");
    EXPECT_EQ(hp.shares[0].text, "https://example.org/game");
    EXPECT_FALSE(hp.shares[0].chooser);
    EXPECT_EQ(hp.shares[1].type, "image/png");
    EXPECT_EQ(hp.shares[1].stream, "file:///tmp/shot.png");
    EXPECT_TRUE(hp.shares[1].chooser);
    EXPECT_EQ(hp.shares[2].type, "image/*");
    EXPECT_EQ(hp.shares[2].subject, "Share game");
    // No file exists at the given path, so the request still goes out, but without a stream.
    EXPECT_TRUE(hp.shares[2].stream.empty());
    EXPECT_TRUE(hp.world.log.Contains("File exist : False"));
}

}  // namespace vo::test
