/*
 * Turns keys released this frame into operations on the level in play. OnKeys tests the keys one
 * after another and calls the matching method, so several keys released together run several
 * actions in that order. Actions that need a quiet board ask Busy first, and since Busy logs the
 * refusal itself the caller only returns. Piece edits find their target through the camera and the
 * pointer position.
 */
#include "dev/BoardShortcuts.h"

#include <cmath>
#include <string>

#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "dev/PieceEdit.h"
#include "match/AI.h"
#include "match/ItemAtPoint.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "play/BoardSettled.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"

namespace vo {

namespace {

// Returns true when the action must not run, after logging the reason with `what` at the head of
// the line. The status is tested first, so outside play the message is about the level and not
// about moving pieces.
bool Busy(const LevelManager& lm, const char* what) {
    if (lm.gameStatus() != GameState::Playing) {
        Debug::Log(std::string(what) + ": only while the level is being played");
        return true;
    }
    if (!BoardIsSettled(lm)) {
        Debug::Log(std::string(what) + ": the board is still moving; try again when it is quiet");
        return true;
    }
    return false;
}

std::string Where(const Item& item) {
    const Square* s = item.square.Get();
    return s ? "column " + std::to_string(s->col) + ", row " + std::to_string(s->row) : "?";
}

// While a profile exists its flag decides; the keyboard is read directly only without one.
bool ReverseHeld() {
    if (InitScript* profile = InitScript::Instance) return profile->leftControl;
    return Input::GetKey(Key::LeftControl);
}

}  // namespace

void BoardShortcuts::OnKeys(LevelManager& lm) {
    if (Input::GetKeyUp(Key::F5)) {
        // Saving asks for an open level with squares, not for a settled board, so Busy is not used
        // here.
        if (lm.gameStatus() == GameState::Map || lm.squaresArray.empty())
            Debug::Log("The board was not saved: no level is open");
        else
            stateFile.Save(lm);
    }
    // The key test stands first so that Busy, which logs, runs only on a release.
    if (Input::GetKeyUp(Key::F9) && !Busy(lm, "The board was not loaded")) stateFile.Load(lm);
    if (Input::GetKeyUp(Key::W)) WinNow(lm);
    if (Input::GetKeyUp(Key::L)) LoseNow(lm);
    if (Input::GetKeyUp(Key::M)) AddMoves(lm);
    if (Input::GetKeyUp(Key::R)) Reshuffle(lm);
    if (Input::GetKeyUp(Key::H)) ShowHint(lm);
    const int step = ReverseHeld() ? -1 : 1;
    if (Input::GetKeyUp(Key::C)) CyclePiece(lm, false, step);
    if (Input::GetKeyUp(Key::S)) CyclePiece(lm, true, step);
}

Item* BoardShortcuts::PieceUnderPointer(const LevelManager& lm) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    return ItemOnSquareAt(lm.board, camera->ScreenToWorldPoint(Input::mousePosition()).xy());
}

// With a first star at 500 and a score of 320, 180 points are added before the status changes; a
// score of 500 or more gets none.
void BoardShortcuts::WinNow(LevelManager& lm) {
    if (Busy(lm, "Win by hand")) return;
    // The first star is the least a won level needs; the score gets there the usual way, with the
    // bar and the star marks following.
    if (LevelManager::Score < lm.star1)
        lm.PopupScore(lm.star1 - LevelManager::Score, lm.transform().position(), 0);
    Debug::Log("Level " + std::to_string(lm.currentLevel) + " won by hand");
    lm.SetGameStatus(GameState::PreWinAnimations);
}

void BoardShortcuts::LoseNow(LevelManager& lm) {
    if (Busy(lm, "Loss by hand")) return;
    Debug::Log("Level " + std::to_string(lm.currentLevel) + " lost by hand");
    // As if the limit had run out: the continue offer comes first, as it would for a player.
    lm.Limit = 0;
    lm.SetGameStatus(GameState::PreFailed);
}

// Raising the limit touches no piece, so this works while the board is still moving.
void BoardShortcuts::AddMoves(LevelManager& lm) {
    if (lm.gameStatus() != GameState::Playing) {
        Debug::Log("More moves: only while the level is being played");
        return;
    }
    const bool moves = lm.limitType == LIMIT::MOVES;
    lm.Limit += moves ? kExtraMoves : kExtraSeconds;
    Debug::Log(std::string(moves ? "Moves" : "Seconds") + " raised by hand to " +
               std::to_string(lm.Limit));
}

void BoardShortcuts::Reshuffle(LevelManager& lm) {
    if (Busy(lm, "Reshuffle by hand")) return;
    Debug::Log("Board reshuffled by hand");
    lm.NoMatches();
}

void BoardShortcuts::ShowHint(LevelManager& lm) {
    if (Busy(lm, "Hint")) return;
    AI* ai = AI::THIS;
    // The search comes before the reads of its results below; tipItem is tested too because the
    // log line dereferences it.
    if (!ai || !ai->FindPossibleMove() || !ai->tipItem) {
        Debug::Log("Hint: no move makes a line on this board");
        return;
    }
    for (const Ref<Item>& it : ai->nextMoveItems)
        if (it && it->anim) it->anim->SetTrigger("tip");
    // The longer axis names the direction: (0.9, -0.2) gives right and (0, -1) gives down. Equal
    // lengths fall to the vertical pair.
    const Vec3 d = ai->vDirection;
    const char* way =
        std::fabs(d.x) > std::fabs(d.y) ? (d.x > 0 ? "right" : "left") : (d.y > 0 ? "up" : "down");
    Debug::Log("Hint: move the piece at " + Where(*ai->tipItem) + " " + way);
}

void BoardShortcuts::CyclePiece(LevelManager& lm, bool kind, int step) {
    const char* what = kind ? "Piece kind" : "Piece colour";
    if (Busy(lm, what)) return;
    Item* item = PieceUnderPointer(lm);
    if (!item) {
        Debug::Log(std::string(what) + ": there is no piece under the pointer");
        return;
    }
    const bool changed = kind ? CycleKind(*item, step) : CycleColour(*item, lm.colorLimit, step);
    if (!changed) {
        Debug::Log(std::string(what) + ": the piece at " + Where(*item) + " has none to change");
        return;
    }
    // The piece is read again from its square, so the line shows what the edit produced.
    Debug::Log(std::string(what) + " changed by hand: " + Where(*item) + " is now " +
               Piece::On(item->square.Get()).Text());
}

}  // namespace vo
