// The level world for the flow tests: the level screen in a headless world (the board, the head-up
// display, the windows, the move search, a profile and a sound holder that records what played),
// with levels from the shipped data or from texts given here; and, below it, the whole game as the
// binary starts it, for the tests that walk from the map into a level.
//
//   vo::test::LevelWorld w;
//   w.AddLevel(901, vo::test::SmallLevel("LIMIT 0/5"));
//   ASSERT_TRUE(w.StartLevel(901));       // through "MenuPlay" and the goal banner
//   w.lm->Limit = 0;
//   w.lm->CheckWinLose();
//   EXPECT_TRUE(w.Shown("PreFailed"));
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "common/BoardWorld.h"
#include "common/LevelText.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "match/AI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "play/MoveGesture.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenParts.h"
#include "screens/Screens.h"
#include "ui/SoundBase.h"

namespace vo::test {

inline constexpr std::string_view kSmallLevelHeader =
    "MODE 0\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 100/200/300\nCOLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";

// A `size` x `size` level of plain squares; `lines` replace or add header lines ("LIMIT 1/30",
// "MODE 1").
inline std::string SmallLevel(const std::string& lines = "", int size = 6) {
    return LevelText(PlainSquares(size, size),
                     std::string(kSmallLevelHeader) + lines + (lines.empty() ? "" : "\n"));
}

class LevelWorld : public BoardWorld {
  public:
    explicit LevelWorld(uint64_t seed = 1, std::shared_ptr<MemoryPrefsBackend> store = nullptr,
                        bool losingLifeEveryGame = false)
        : BoardWorld(seed, std::move(store)) {
        World& w = hp.world;
        w.resources.dataDir = VO_SOURCE_DIR "/data";
        art::RegisterArt(w);
        RegisterSilentClips(w, true);
        w.CreateObject("SoundBase")->AddComponent<SoundBase>();
        screens::MakeCamera(w, 6.5f);
        lm = screens::BuildLevelScreen(w);
        GameObject* profileObj = w.CreateObject("InitScript");
        profileObj->SetActive(false);
        profile = profileObj->AddComponent<InitScript>();
        profile->losingLifeEveryGame = losingLifeEveryGame;
        profileObj->SetActive(true);
        hp.Step();  // the level controller starts on the map
    }

    void AddLevel(int number, const std::string& text) {
        hp.world.resources.SetText("Levels/" + std::to_string(number), text);
    }

    // The level chosen on the map: stored as the open level, its start window shown.
    void ChooseLevel(int number) {
        PreferenceStore& p = hp.world.prefs;
        p.SetInt(PrefKeys::OpenLevel, number);
        p.SetInt(PrefKeys::LastUnlock, number);
        lm->LoadLevel();
        Window("MenuPlay")->SetActive(true);
        hp.Step();
    }

    // From the map into play: the start window's Play, the goal banner, the board's slide-in.
    bool StartLevel(int number) {
        ChooseLevel(number);
        if (!hp.TapButton("CanvasGlobal/MenuPlay/Image/Play")) return false;
        return RunUntilState(GameState::Playing, 10) && Settle();
    }

    bool RunUntilState(GameState s, double limit = 30) {
        return hp.RunUntil([&] { return lm->gameStatus() == s; }, limit);
    }

    // Until no move is under way: input free, nothing falling, flying or being rebuilt.
    bool Settle(double limit = 30) {
        return hp.RunUntil(
            [&] {
                if (lm->DragBlocked() || lm->cascadesRunning > 0 || lm->regensRunning > 0 ||
                    lm->FlightsUnderWay() > 0 || lm->gameStatus() == GameState::RegenLevel)
                    return false;
                for (Item* it : lm->GetItems())
                    if (it && it->falling) return false;
                return true;
            },
            limit);
    }

    // The move search's hint, dragged like a player would. False when it finds none.
    bool PlayHint() {
        const std::optional<HintedMove> hint = FindHintedMove();
        const auto gesture = hint ? GestureOf(*lm, hint->col, hint->row, hint->step) : std::nullopt;
        if (!gesture) return false;
        hp.Drag(gesture->from, gesture->to);
        return true;
    }

    // A window under "CanvasGlobal" or a banner under the level's "Canvas", shown or not.
    GameObject* Window(const std::string& name) const {
        if (GameObject* menus = Top("CanvasGlobal"))
            if (GameObject* w = menus->transform.Find(name)) return w;
        if (GameObject* level = Top("Level"))
            if (GameObject* w = level->transform.Find("Canvas/" + name)) return w;
        return nullptr;
    }
    GameObject* Top(const std::string& name) const {
        for (GameObject* top : hp.world.sceneRoot()->children())
            if (top->name == name) return top;
        return nullptr;
    }
    bool Shown(const std::string& name) const {
        GameObject* w = Window(name);
        return w && w->activeInHierarchy();
    }
    // The level's windows that are shown, in a fixed order.
    std::vector<std::string> ShownWindows() const {
        std::vector<std::string> out;
        for (const char* name :
             {"MenuPlay", "PrePlay", "PreFailed", "MenuComplete", "MenuFailed", "MenuPause"})
            if (Shown(name)) out.push_back(name);
        return out;
    }

    // The board in the piece notation, row by row, as the level-state dump sees it.
    std::string Pieces() const {
        std::string out;
        for (int r = 0; r < lm->maxRows; ++r) {
            for (int c = 0; c < lm->maxCols; ++c)
                out += (c ? " " : "") + Piece::On(lm->GetSquare(c, r)).Text();
            out += "\n";
        }
        return out;
    }
    // Puts the pointer over a square, as the mouse would hover there.
    void PointAt(int col, int row) {
        const Vec3 at = lm->GetSquare(col, row)->transform().position();
        hp.PointerMove(Camera::main()->WorldToScreenPoint(at).xy());
        hp.Step();
    }
    void Hold(Key k, bool down) {
        hp.world.input.Queue({down ? InputEvent::KeyDown : InputEvent::KeyUp, {}, k});
        hp.Step();
    }
    // Log lines written since `from`.
    std::vector<std::string> LinesSince(size_t from) const {
        const auto& all = hp.world.log.Lines();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    size_t LogSize() const { return hp.world.log.Lines().size(); }

    InitScript* profile = nullptr;
};

// ---- the whole game, as the binary starts it: shipped data, every picture name, both screens ----

inline void PrepareGame(HeadlessPlatform& hp) {
    hp.world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
    art::RegisterArt(hp.world);
    screens::RegisterScreens(hp.world);
}

// The shipped level with low star thresholds, so a scripted player that only takes the move
// search's hints reaches the win whatever the seed: the road is under test, not the bot.
inline void LowerLevelStars(HeadlessPlatform& hp, int level) {
    const std::string path = "Levels/" + std::to_string(level);
    const std::optional<std::string> text = hp.world.resources.LoadText(path);
    if (!text) return;
    const std::string lowered = WithHeaderLine(*text, "STARS ", "STARS 300/600/900");
    if (lowered != *text) hp.world.resources.SetText(path, lowered);
}

inline Vec2 ScreenPointOf(const MapLevel* marker) {
    return Camera::main()->WorldToScreenPoint(marker->transform().position()).xy();
}

// A player's tap on a map marker and on the start window's Play; false when a step is missing.
inline bool StartLevelFromMap(HeadlessPlatform& hp, int number) {
    MapLevel* marker = LevelsMap::GetLevel(number);
    if (!marker) return false;
    hp.Tap(ScreenPointOf(marker));
    hp.Advance(kWindowOpens);
    if (!hp.world.Find("CanvasGlobal/MenuPlay")) return false;
    return hp.TapButton("CanvasGlobal/MenuPlay/Image/Play");
}

}  // namespace vo::test
