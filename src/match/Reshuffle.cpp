// Reshuffle of a board without a possible move, and the recolouring that keeps a fresh fill (or a
// refill among new items) from bringing lines of its own.
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "platform/GameObject.h"
#include "platform/SoundCues.h"
#include "platform/World.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

class RegenMark {
  public:
    explicit RegenMark(LevelManager* lm) : lm_(lm) { ++lm->regensRunning; }
    ~RegenMark() {
        if (LevelManager* lm = lm_.Get()) --lm->regensRunning;
    }
    RegenMark(const RegenMark&) = delete;
    RegenMark& operator=(const RegenMark&) = delete;

  private:
    Ref<LevelManager> lm_;
};

}  // namespace

void LevelManager::NoMatches() {
    NoMatchesCor();
}

Task LevelManager::NoMatchesCor() {
    if (GameStatus != GameState::Playing) co_return;
    SoundCues::Play("noMatch");  // through the holder, so the sound switch applies
    // The notice is a window of its own; a board without it still reshuffles.
    if (GameObject* canvas = world().Find("Canvas"))
        if (GameObject* notice = canvas->transform.Find("NoMoreMatches")) notice->SetActive(true);
    SetGameStatus(GameState::RegenLevel);
    co_await WaitForSeconds{1};
    ReGenLevel();
}

Task LevelManager::RegenMatches(bool onlyFalling_) {
    RegenMark running(this);
    if (GameStatus == GameState::RegenLevel) co_await WaitForSeconds{0.5f};
    if (onlyFalling_)
        onlyFalling = true;
    else
        GenerateNewItems(false);
    co_await WaitForFixedUpdate{};

    for (int round = 0;; ++round) {
        // Refs: a recolouring may turn an item into an ingredient, which starts its fall.
        std::vector<std::vector<Ref<Item>>> lines;
        for (const auto& line : GetMatches(FindSeparating::NONE, 3))
            lines.emplace_back(line.begin(), line.end());
        if (lines.empty()) break;
        if (round >= maxRecolourRounds) {
            // One colour, or a board whose lines cannot be coloured away: play on with them.
            Debug::Log("Lines are left on the board after " + std::to_string(round) +
                       " recolouring rounds");
            break;
        }
        for (const auto& line : lines)
            for (size_t i = 0; i < line.size(); ++i)
                if (Item* it = line[i].Get()) it->GenColor(it->COLOR + static_cast<int>(i), false);
    }
    co_await WaitForFixedUpdate{};

    SetPreBoosts();
    if (!onlyFalling_) dragBlocked = false;
    onlyFalling = false;
    if (GameStatus == GameState::RegenLevel) SetGameStatus(GameState::Playing);
}

}  // namespace vo
