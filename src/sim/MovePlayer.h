// Makes a level's moves the way a player does, through the pointer: once the board has been quiet
// for a moment during play it asks `nextMove` for a move, presses on that item, drags it half a
// square and lets go, one frame each (play/MoveGesture). A continue offer is turned down once it
// waits for an answer. The simulator, `velvet-levels play --replay`, the window's --replay and
// its --autoplay (with HintMove) all play through this one component, so a move is made the same
// everywhere and a recorded run plays the same everywhere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "sim/SimMove.h"

namespace vo {
class LevelManager;
}

namespace vo::sim {

class MovePlayer : public Component {
  public:
    // Asked on a quiet board; none: no move this frame (asked again the next one).
    std::function<std::optional<SimMove>()> nextMove;
    // Virtual seconds the board stays quiet before a move, the player's look at it.
    float thinkSeconds = 0.3f;
    // When above 0, the quiet spell is counted in frames instead, whatever the game's speed.
    int thinkFrames = 0;
    bool declineContinue = true;
    // Real seconds a continue offer (and, with askForWinVideo, the win window's video button)
    // waits for its answer, once it can take one.
    float offerSeconds = 0.5f;
    // Written to the log, with the frame, when a continue is turned down; nothing when empty.
    std::string declineNote;
    // Presses the win window's video button of a video level once it has waited offerSeconds.
    bool askForWinVideo = false;
    // Checks the board's invariants every time it comes to rest.
    bool checkInvariants = true;

    // What the run has seen so far.
    std::vector<SimMove> played;
    // One per move played: how many times before it (since the last one) `nextMove` was asked
    // and had none. A replay keeps these so its moves come on the frames they were made.
    std::vector<int> waits;
    int reshuffles = 0;    // boards without a move that the game shuffled
    int cascadeWaves = 0;  // separate waves of destruction, over all moves
    int invariantFailures = 0;
    std::string firstFailure;  // the first broken invariant, with the board drawn
    int movesLeftAtWin = -1;   // the limit when the level was won, before the bonus spends it

    void Update() override;
    void LateUpdate() override;
    // Input free, nothing of a cascade, a recolouring, a reshuffle or a flight under way.
    static bool BoardQuiet(const LevelManager& lm);
    // How long the board has been quiet in play with no move to make: a run that stalls here
    // has found a board the game sees a move on and the bot does not.
    float StalledSeconds() const { return quietFor_ - thinkSeconds; }

  private:
    bool StartMove(LevelManager& lm, const SimMove& m);
    void AnswerContinueOffer();
    void AskForWinVideo();
    int unanswered_ = 0;  // asks with no move since the last move
    int step_ = 0;  // 0 idle; 1 pressed, the drag comes next; 2 dragged, the release comes next
    float quietFor_ = 0;
    float offerShown_ = 0;
    float videoShown_ = 0;
    int quietFrames_ = 0;
    bool checked_ = false;     // the invariants of this quiet spell were looked at
    bool destroying_ = false;  // some item was being destroyed on the last frame
    bool inReshuffle_ = false;
    bool wonSeen_ = false;
    Vec2 to_;
};

// The move search's hint as a move, as a player who waits for it would make it; none when the
// search finds no move.
std::optional<SimMove> HintMove();

// The window's --autoplay, for pictures and demonstrations: the hint after twenty quiet frames,
// so the board can be seen at any game speed; a continue turned down and a win window's video
// asked for once each has waited two seconds.
void SetUpAutoplay(MovePlayer& player);

}  // namespace vo::sim
