/*
 * Each late update first holds the frame back until the real clock reaches the game's clock,
 * counted from start_, then looks for the end of the level. The first win or loss it sees is
 * gathered into a result, compared with the recorded one if there is one, and logged once.
 */
#include "app/ReplayWatch.h"

#include <string>
#include <thread>

#include "platform/World.h"
#include "play/LevelManager.h"
#include "sim/MovePlayer.h"

namespace vo::app {

void ReplayWatch::Start() {
    start_ = std::chrono::steady_clock::now();
}

void ReplayWatch::LateUpdate() {
    World& w = world();
    if (pace) {
        // Ahead of the clock: wait. A frame that took longer is not made up for.
        const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(w.time.realtimeSinceStartup));
        const auto now = std::chrono::steady_clock::now();
        // A frame due in 100 ms sleeps 100 ms. One more than 250 ms late moves start_ forward by
        // the whole lag, so the frames after it are not rushed to catch up.
        if (due > now + std::chrono::milliseconds(1))
            std::this_thread::sleep_for(due - now);
        else if (now - due > std::chrono::milliseconds(250))
            start_ = now - (due - start_);
    }
    const LevelManager* lm = LevelManager::THIS;
    if (reported || !lm) return;
    const GameState s = lm->gameStatus();
    if (s != GameState::Win && s != GameState::GameOver) return;
    reported = true;
    sim::ReplayResult got;
    got.won = s == GameState::Win;
    got.stars = lm->stars;
    got.score = LevelManager::Score;
    got.moves = lm->moveID;
    // A loss, a missing player or a negative count all give 0, as the comparison below covers this
    // field too.
    got.movesLeft = got.won && player ? std::max(0, player->movesLeftAtWin) : 0;
    std::string line = "Replay: " + sim::ResultText(got);
    if (recorded)
        line += *recorded == got ? " (as recorded)"
                                 : " but it was recorded " + sim::ResultText(*recorded);
    w.log.Write(line);
}

}  // namespace vo::app
