// Reshuffle of a board without a possible move, and the recolouring that keeps a fresh fill (or a
// refill among new items) from bringing lines of its own.
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/GameObject.h"
#include "platform/RunningCount.h"
#include "platform/SoundCues.h"
#include "platform/World.h"

namespace vo {

void Cascade::NoMatches() {
    NoMatchesCor();
}

Task Cascade::NoMatchesCor() {
    if (rules->gameStatus() != GameState::Playing) co_return;
    SoundCues::Play("noMatch");  // through the holder, so the sound switch applies
    // The notice is a window of its own; a board without it still reshuffles.
    if (GameObject* canvas = world().Find("Canvas"))
        if (GameObject* notice = canvas->transform.Find("NoMoreMatches")) notice->SetActive(true);
    rules->SetGameStatus(GameState::RegenLevel);
    co_await WaitForSeconds{1};
    rules->ReGenLevel();
}

Task Cascade::RegenMatches(bool onlyFalling_) {
    RunningCount running(this, &Cascade::regensRunning);
    if (rules->gameStatus() == GameState::RegenLevel) co_await WaitForSeconds{0.5f};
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

    rules->SetPreBoosts();
    if (!onlyFalling_) rules->SetDragBlocked(false);
    onlyFalling = false;
    if (rules->gameStatus() == GameState::RegenLevel) rules->SetGameStatus(GameState::Playing);
}

}  // namespace vo
