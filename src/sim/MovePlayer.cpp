/*
 * Turns chosen moves into pointer events and keeps the tally of a run. Update first finishes a
 * gesture under way, then answers the end-of-level windows, and only on a quiet board in play
 * counts the thinking time and asks nextMove. StartMove queues the press and leaves the target in
 * to_ and the stage in step_, from which the next two Update calls queue the drag and the release.
 * LateUpdate sends no input: it compares the level's state with flags kept from the previous frame
 * to count reshuffles and waves.
 */
#include "sim/MovePlayer.h"

#include "board/Item.h"
#include "board/Square.h"
#include "match/BoardInvariants.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "play/MoveGesture.h"

namespace vo::sim {

namespace {}  // namespace

bool MovePlayer::BoardQuiet(const LevelManager& lm) {
    if (lm.DragBlocked() || lm.cascadesRunning > 0 || lm.regensRunning > 0 ||
        lm.FlightsUnderWay() > 0 || lm.gameStatus() == GameState::RegenLevel)
        return false;
    // The squares' own list: this runs every frame, and GetItems() would build a copy.
    for (const Ref<Square>& ref : lm.squaresArray)
        if (const Square* sq = ref.Get())
            if (const Item* it = sq->item.Get(); it && (it->falling || it->destroying))
                return false;
    return true;
}

void MovePlayer::Update() {
    World& w = world();
    // Ahead of the checks on the level, so a press is followed by its drag and release even if the
    // state changes in between. Each stage returns, which keeps the three events on three separate
    // frames.
    if (step_ == 1) {
        w.input.Queue({InputEvent::PointerMove, to_});
        step_ = 2;
        return;
    }
    if (step_ == 2) {
        w.input.Queue({InputEvent::PointerUp, to_});
        step_ = 0;
        // The next move needs a whole new quiet spell, and the board it leaves is checked anew.
        quietFor_ = 0;
        quietFrames_ = 0;
        checked_ = false;
        return;
    }
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    const GameState state = lm->gameStatus();
    if (state == GameState::PreFailed && declineContinue) {
        AnswerContinueOffer();
        return;
    }
    if (state == GameState::Win && askForWinVideo) {
        AskForWinVideo();
        return;
    }
    if (state != GameState::Playing || !BoardQuiet(*lm)) {
        quietFor_ = 0;
        quietFrames_ = 0;
        checked_ = false;
        return;
    }
    // Runs on the first quiet frame of a spell, before a move can be asked for, so the check sees
    // the board at rest.
    if (!checked_) {
        checked_ = true;
        if (checkInvariants)
            if (std::string broken = CheckQuietBoard(lm->cascade); !broken.empty()) {
                ++invariantFailures;
                if (firstFailure.empty()) firstFailure = broken;
            }
    }
    quietFor_ += w.time.deltaTime;
    // Added-up float steps can land just under the limit, hence the small tolerance: at 0.05 a
    // frame, 0.3 seconds is reached on the sixth quiet frame, not the seventh.
    const bool thought =
        thinkFrames > 0 ? ++quietFrames_ >= thinkFrames : quietFor_ + 1e-4f >= thinkSeconds;
    if (!thought || !nextMove) return;
    // A move that could not be pressed counts as none: playback never sees it.
    std::optional<SimMove> m = nextMove();
    // The quiet counters are left running, so the next frame asks again and StalledSeconds() keeps
    // growing.
    if (!m || !StartMove(*lm, *m)) ++unanswered_;
}

void MovePlayer::LateUpdate() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    const GameState state = lm->gameStatus();
    const bool reshuffling = state == GameState::RegenLevel;
    // Counts only the frame on which the state is entered, however long the reshuffle lasts.
    if (reshuffling && !inReshuffle_) ++reshuffles;
    inReshuffle_ = reshuffling;
    if (!wonSeen_ && state == GameState::PreWinAnimations) {
        wonSeen_ = true;
        movesLeftAtWin = lm->Limit;
    }
    // A wave: squares emptied on a board that was full. Destruction frees a square at once and the
    // refill of each pass of a cascade fills them all again before the next pass looks for lines.
    bool destroying = false;
    if (state == GameState::Playing)
        for (const Ref<Square>& ref : lm->squaresArray)
            if (const Square* sq = ref.Get(); sq && !sq->item && sq->CanGoInto()) {
                destroying = true;
                break;
            }
    if (destroying && !destroying_) ++cascadeWaves;
    destroying_ = destroying;
}

// The gesture is worked out first, so a move that cannot be pressed leaves played and waits
// untouched. After three fruitless asks, the move that succeeds gets 3 in waits, at the same index
// as in played.
bool MovePlayer::StartMove(LevelManager& lm, const SimMove& m) {
    const std::optional<MoveGesture> gesture = GestureOf(lm, m.col, m.row, ScreenStep(m.dir));
    if (!gesture) return false;
    to_ = gesture->to;
    world().input.Queue({InputEvent::PointerDown, gesture->from});
    played.push_back(m);
    waits.push_back(unanswered_);
    unanswered_ = 0;
    step_ = 1;
    return true;
}

void MovePlayer::AnswerContinueOffer() {
    GameObject* menus = world().Find("CanvasGlobal");
    GameObject* offer = menus ? menus->transform.Find("PreFailed") : nullptr;
    if (!offer || !offer->activeInHierarchy()) return;
    // Only once the offer waits for an answer: earlier, the answer would be lost.
    const Animator* countdown = offer->GetComponent<Animator>();
    if (countdown && countdown->speed != 0) {
        offerShown_ = 0;
        return;
    }
    // Unscaled time, so the wait does not shrink or stretch with the game's speed.
    offerShown_ += world().time.unscaledDeltaTime;
    if (offerShown_ < offerSeconds) return;
    offerShown_ = 0;
    if (!declineNote.empty())
        world().log.Write(declineNote + " at frame " + std::to_string(world().frameIndex()));
    if (GameObject* giveUp = offer->transform.Find("GiveUp"))
        if (auto* button = giveUp->GetComponent<Button>()) button->Click();
}

void MovePlayer::AskForWinVideo() {
    LevelManager* lm = LevelManager::THIS;
    GameObject* video = lm ? lm->VideoAdButton.Get() : nullptr;
    auto* button = video ? video->GetComponent<Button>() : nullptr;
    if (!button || !video->activeInHierarchy() || !button->interactable) {
        videoShown_ = 0;
        return;
    }
    videoShown_ += world().time.unscaledDeltaTime;
    if (videoShown_ < offerSeconds) return;
    // Starts the wait afresh, so a button that stays clickable is pressed again only after another
    // full offerSeconds.
    videoShown_ = 0;
    world().log.Write("Autoplay asks for the win window's video");
    button->Click();
}

void SetUpAutoplay(MovePlayer& player) {
    player.nextMove = HintMove;
    player.thinkFrames = 20;
    player.offerSeconds = 2;
    player.declineNote = "Autoplay turns the continue down";
    player.askForWinVideo = true;
    player.checkInvariants = false;
}

std::optional<SimMove> HintMove() {
    const std::optional<HintedMove> hint = FindHintedMove();
    if (!hint) return std::nullopt;
    return SimMove{hint->col, hint->row, SwapDirOf(hint->step)};
}

}  // namespace vo::sim
