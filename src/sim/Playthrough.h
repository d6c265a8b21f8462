// One run of a level in a headless world of its own: the game's real level screen (the same one
// the window shows) opened on the level as --level opens it, on the virtual clock, its moves made
// by a MovePlayer through the pointer. A run is fully determined by the level, the seed and the
// moves, which is what makes replays and the lookahead's copies work.
//
//   Playthrough run(level, seed);
//   if (!run.Start()) ...;
//   run.player().nextMove = [&] { return bot.Choose(run); };  // asked on a quiet board
//   RunOutcome o = run.PlayToEnd();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/SimMove.h"

namespace vo {
class HeadlessPlatform;
class LevelManager;
}  // namespace vo

namespace vo::sim {

class MovePlayer;

// A level to play: its number (the resource "Levels/<number>") and its text, read once.
struct LevelSource {
    int number = 1;
    std::string text;
    std::string label;  // as the user named it: "7" or a file path
};

struct PlayOptions {
    float frameStep = 1.f / 60;  // virtual seconds per frame
    float thinkSeconds = 0.3f;   // a quiet board is looked at this long before each move
    double maxSeconds = 3600;    // virtual seconds a run may take before it counts as stuck
    bool checkInvariants = true;
    bool playBonus = true;  // a won level plays its bonus to the win window (for the stars)
};

struct RunOutcome {
    bool won = false;
    bool stuck = false;  // neither won nor lost within maxSeconds
    int stars = 0;
    int score = 0;
    int moves = 0;      // moves made
    int movesLeft = 0;  // on a win: moves (or seconds) left when the goal was met
    int reshuffles = 0;
    int cascadeWaves = 0;
    int invariantFailures = 0;
    int goalProgress = 0;  // thousandths of the goal met at the end (RunRecord::goalProgress)
    std::string firstFailure;
    std::string state;  // the game state the run ended in
    bool operator==(const RunOutcome&) const = default;
};

class Playthrough {
  public:
    Playthrough(const LevelSource& level, uint64_t seed, PlayOptions options = {});
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // Opens the level and runs until it can be played. False when it never could.
    bool Start();
    // One frame.
    void Step();
    // Won, lost (the continue offer or the loss window), or out of virtual time.
    bool Over() const;
    // Frames until Over(), then the bonus of a win; the result.
    RunOutcome PlayToEnd();
    RunOutcome Outcome() const;

    MovePlayer& player() { return *player_; }
    LevelManager& level() const;
    HeadlessPlatform& platform() { return *hp_; }
    double VirtualSeconds() const;
    const PlayOptions& options() const { return options_; }

  private:
    PlayOptions options_;
    std::unique_ptr<HeadlessPlatform> hp_;
    MovePlayer* player_ = nullptr;
    int goalAtStart_ = 0;  // what the goal asked for when play began: items, layers or points
};

}  // namespace vo::sim
