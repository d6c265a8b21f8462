// Jam under the fruit: laid by the level or by its spread, wiped off when the fruit on it goes.
// On a cover-layer level every jam square counts with the layers still to clear.
#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SoundCues.h"
#include "platform/World.h"

namespace vo {

namespace {

bool CountsForGoal(const BoardRules* rules) {
    return rules && rules->GoalTarget() == Target::BLOCKS;
}

// A plain square with a plain fruit: no cover, no obstacle, no jam yet.
bool CanTakeJam(const Square& s) {
    if (s.type != SquareTypes::EMPTY || s.HasJam()) return false;
    const Item* it = s.item.Get();
    return it && !it->destroying && it->currentType == ItemsTypes::NONE && it->COLOR >= 0 &&
           it->COLOR < kItemColorCount;
}

}  // namespace

void Board::AddJam(Square& square, bool spreading) {
    if (square.IsNone() || square.HasJam()) return;
    GameObject* jam = world().Instantiate("Prefabs/Jam", square.gameObject());
    if (!jam) return;
    jam->transform.localPosition = {0, 0, -0.02f};  // over the tile and its layers, under the item
    square.jam = jam;
    if (!spreading) return;
    SoundCues::Play("jam_spread");
    if (auto* a = jam->GetComponent<Animator>()) a->Play("JamGrow");
}

int Board::CountJam() const {
    int n = 0;
    for (const Ref<Square>& s : squaresArray)
        if (s && s->HasJam()) ++n;
    return n;
}

void Board::SpreadJam() {
    // The walk of the thriving blocks: column by column, each from the bottom up.
    std::vector<Square*> free;
    for (int col = 0; col < maxCols; ++col)
        for (int row = maxRows - 1; row >= 0; --row) {
            Square* s = GetSquare(col, row, false);
            if (!s || !s->HasJam()) continue;
            for (Square* n : s->GetAllNeghbors())
                if (CanTakeJam(*n) && std::find(free.begin(), free.end(), n) == free.end())
                    free.push_back(n);
        }
    if (free.empty()) return;
    Square* to = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
    AddJam(*to, true);
    if (CountsForGoal(rules)) rules->SetTargetBlocks(rules->TargetBlocks() + 1);
}

void Square::ClearJam() {
    GameObject* cover = jam.Get();
    jam = nullptr;
    if (!cover) return;
    Board* board = Board::Current();
    BoardRules* rules = board ? board->rules : nullptr;
    if (board) board->jamCleared = true;
    if (rules) {
        rules->PopupScore(rules->ScoreForBlock(SquareTypes::JAM), transform().position(), 0);
        if (CountsForGoal(rules)) {
            rules->CheckCollectedTarget(cover);
            rules->SetTargetBlocks(rules->TargetBlocks() - 1);
        }
    }
    SoundCues::Play("jam_squelch");
    if (auto* a = cover->GetComponent<Animator>()) a->Play("JamSquelch");
    world().Destroy(cover, 0.5f);
}

}  // namespace vo
