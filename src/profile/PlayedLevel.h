// What the profile and the ad code ask of the level being played: a level chosen on the map is
// loaded, and the rewarded video and the interstitials of a won or failed level settle with it.
// They sit below the level's rules (play/); the level controller answers through this while it
// lives, and with no level in play (the start screen, a tool) Current() is null.
//
//   if (PlayedLevel* level = PlayedLevel::Current(); level && level->gameStatus() ==
//   GameState::Win)
//       level->saveEarnedCoins();
#pragma once

#include "board/BoardTypes.h"
#include "platform/ClassWide.h"

namespace vo {

class World;

class PlayedLevel {
    struct ClassState {
        PlayedLevel* current = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::current> current{};
    static PlayedLevel* Current() { return current; }

    virtual GameState gameStatus() const = 0;
    virtual World& LevelWorld() const = 0;
    // Loads the level the "OpenLevel" preference names (the map's choice).
    virtual void LoadLevel() = 0;

    // ---- the win window's coins and its video ----
    // Of the level's coins, those the profile does not hold yet.
    virtual int OwedCoins() const = 0;
    virtual bool VideoWatched() const = 0;
    virtual void SetVideoWatched(bool watched) = 0;
    virtual void saveEarnedCoins() = 0;
    virtual void saveEarnedDoubleCoins() = 0;
    virtual void DisableVideoAdButton() = 0;
    virtual void ShowNextLevelButton() = 0;
    // ---- the continue offer ----
    virtual void OfferVideoToContinue() = 0;

  protected:
    ~PlayedLevel() = default;
    void MakeCurrentPlayedLevel() { current = this; }
    void ReleaseCurrentPlayedLevel() {
        if (current == this) current = nullptr;
    }
};

}  // namespace vo
