#include "match/AI.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/Animator.h"
#include "platform/RunningCount.h"
#include "platform/WindowState.h"

namespace vo {

namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kRight{1, 0, 0};

// One line pattern: the mover is brought into the tested square T and makes a line of three with
// the two partners. Offsets are (rows, columns) from T; rows grow downward.
struct LinePattern {
    // Pattern 1 has the mover below T and its partners one and two squares to the left, so it
    // needs c >= 2.
    int moverRow, moverCol;
    int p1Row, p1Col;
    int p2Row, p2Col;
    int minRow, minCol;        // r and c must be at least these
    // On a board of 9 rows a margin of 2 allows r up to 7, so that r + 1 is still row 8.
    int rowMargin, colMargin;  // r <= maxRow - rowMargin, c <= maxCol - colMargin (0: no bound)
    Vec3 direction;
};

// The twelve line patterns in the order they are tried.
constexpr LinePattern kLinePatterns[] = {
    {+1, 0, 0, -1, 0, -2, 0, 2, 2, 0, kUp},     // 1
    {-1, 0, 0, -1, 0, -2, 1, 2, 0, 0, kDown},   // 2
    {+1, 0, 0, +1, 0, +2, 0, 0, 2, 3, kUp},     // 3
    {-1, 0, 0, +1, 0, +2, 1, 0, 0, 3, kDown},   // 4
    {0, +1, -1, 0, -2, 0, 2, 0, 0, 2, kLeft},   // 5
    {0, +1, +1, 0, +2, 0, 0, 0, 3, 2, kLeft},   // 6
    {0, -1, -1, 0, -2, 0, 2, 1, 0, 0, kRight},  // 7
    {0, -1, +1, 0, +2, 0, 0, 1, 3, 0, kRight},  // 8
    {0, -1, 0, +1, 0, +2, 0, 1, 0, 3, kRight},  // 9
    {0, +1, 0, -1, 0, -2, 0, 2, 0, 2, kLeft},   // 10
    {-1, 0, +1, 0, +2, 0, 1, 0, 3, 0, kDown},   // 11
    {+1, 0, -1, 0, -2, 0, 2, 0, 2, 0, kUp},     // 12
};

// A caged item can be a partner in a line but not the one that moves.
bool IsCage(const Square* s) {
    return s && s->type == SquareTypes::WIREBLOCK;
}

}  // namespace

void AI::Awake() {
    THIS = this;
}

void AI::OnDestroy() {
    if (THIS == this) THIS = nullptr;
}

Square* AI::GetSquare(int row, int col) const {
    Board* board = Board::Current();
    if (!board || row >= maxRow || col >= maxCol) return nullptr;
    return board->GetSquare(col, row, false);
}

// The result is the growth of nextMoveItems: the caller compares its size after each call to learn
// whether the square qualified.
void AI::CheckSquare(Square* square, int COLOR, bool moveThis) {
    if (!square) return;
    Item* it = square->item.Get();
    if (!it || it->COLOR != COLOR) return;
    if (moveThis && IsCage(square)) return;
    nextMoveItems.emplace_back(it);
}

bool AI::TryLinePatterns(int r, int c, int k) {
    Square* t = GetSquare(r, c);
    for (const LinePattern& p : kLinePatterns) {
        if (r < p.minRow || c < p.minCol) continue;
        if (p.rowMargin && r > maxRow - p.rowMargin) continue;
        if (p.colMargin && c > maxCol - p.colMargin) continue;
        nextMoveItems.clear();
        // A square that does not qualify ends the pattern: three are needed.
        CheckSquare(GetSquare(r + p.moverRow, c + p.moverCol), k, true);
        if (nextMoveItems.size() != 1) continue;
        CheckSquare(GetSquare(r + p.p1Row, c + p.p1Col), k, false);
        if (nextMoveItems.size() != 2) continue;
        CheckSquare(GetSquare(r + p.p2Row, c + p.p2Col), k, false);
        if (nextMoveItems.size() == 3 && t->CanGoInto()) {
            // The mover was checked first, so it is entry 0.
            tipItem = nextMoveItems[0];
            vDirection = p.direction;
            return true;
        }
    }
    return false;
}

bool AI::TryGapPattern(int r, int c, int k) {
    Square* t = GetSquare(r, c);
    combineType = CombineType::VShape;
    nextMoveItems.clear();
    int vertical = 0, horizontal = 0;
    auto add = [&](Square* s, int& count) {
        if (s && s->item && s->item->COLOR == k) {
            nextMoveItems.emplace_back(s->item.Get());
            ++count;
        }
    };
    if (r <= maxRow - 2) add(GetSquare(r + 1, c), vertical);
    if (r >= 1) add(GetSquare(r - 1, c), vertical);
    if (c >= 1) add(GetSquare(r, c - 1), horizontal);
    if (c <= maxCol - 2) add(GetSquare(r, c + 1), horizontal);
    // The neighbours were added in the order below, above, left, right. With two vertical ones the
    // side item is therefore entry 2; with one, that vertical item is entry 0.
    if (nextMoveItems.size() != 3 || !t->CanGoInto() || IsCage(t)) return false;
    if (vertical > horizontal) {
        // Above and below are the partners; the side item moves in.
        Item* side = nextMoveItems[2].Get();
        Item* first = nextMoveItems[0].Get();
        if (!side || !first || IsCage(side->square.Get())) return false;
        tipItem = side;
        const int sideCol = side->square ? side->square->col : c;
        const int firstCol = first->square ? first->square->col : c;
        vDirection = sideCol > firstCol ? kLeft : kRight;
        return true;
    }
    // Left and right are the partners; the item above or below moves in.
    Item* mover = nextMoveItems[0].Get();
    if (!mover || IsCage(mover->square.Get())) return false;
    tipItem = mover;
    const int moverRow = mover->square ? mover->square->row : r;
    vDirection = moverRow > r ? kUp : kDown;
    return true;
}

bool AI::FindPossibleMove() {
    Board* board = Board::Current();
    if (!board) return false;
    maxRow = board->maxRows;
    maxCol = board->maxCols;
    nextMoveItems.clear();
    // As many colours as there are plain pictures; the level's colour count where none are set.
    // The first item in reading order decides; found in place, as the search runs every few
    // frames of a quiet board and a list of the items would be made and thrown away each time.
    int colours = board->colorLimit;
    for (int r = 0, found = 0; r < board->maxRows && !found; ++r)
        for (int c = 0; c < board->maxCols && !found; ++c) {
            Square* s = board->GetSquare(c, r, false);
            if (Item* it = s ? s->item.Get() : nullptr) {
                colours = std::max(colours, static_cast<int>(it->items.size()));
                found = 1;
            }
        }
    for (int k = 0; k < colours; ++k)
        for (int c = 0; c < maxCol; ++c)
            for (int r = 0; r < maxRow; ++r) {
                Square* t = GetSquare(r, c);
                if (!t || IsCage(t) || !t->item) continue;
                vDirection = Vec3::Zero();
                combineType = CombineType::LShape;
                if (TryLinePatterns(r, c, k) || TryGapPattern(r, c, k)) return true;
            }
    nextMoveItems.clear();
    vDirection = Vec3::Zero();
    return false;
}

Task AI::CheckPossibleCombines() {
    co_await WaitForSeconds{1};
    allowShowTip = true;
    if (Board* board = Board::Current()) {
        maxRow = board->maxRows;
        maxCol = board->maxCols;
    }
    gotTip = false;
    // The level's cascade, read again after every wait: the level may have gone meanwhile.
    const auto level = [] { return Cascade::Current(); };
    while (!level() || level()->rules->gameStatus() != GameState::Playing)
        co_await WaitForEndOfFrame{};
    if (!level()->rules->DragBlocked()) {
        if (FindPossibleMove()) {
            showTip(nextMoveItems);
            co_return;
        }
        if (!level()->rules->DragBlocked() && !gotTip) level()->NoMatches();
    }
    co_await WaitForEndOfFrame{};
    if (level() && !level()->rules->DragBlocked()) CheckPossibleCombines();
}

void AI::showTip(const std::vector<Ref<Item>>& items) {
    // Stopping the old hint also lowers corCount through its TipCount; otherwise the new one would
    // find the count above 1 and leave.
    if (tipTask_.IsValid() && !tipTask_.IsDone()) tipTask_.Stop();
    tipTask_ = showTipCor(items);
}

Task AI::showTipCor(std::vector<Ref<Item>> items) {
    gotTip = true;
    RunningCount counted(this, &AI::corCount);  // honest however the hint task ends
    if (corCount > 1) co_return;                // another hint task is running
    const CascadeRules* level = Cascade::Current() ? Cascade::Current()->rules : nullptr;
    if (!level || (level->DragBlocked() && !allowShowTip)) co_return;
    tipID = level->MoveCount();
    co_await WaitForSeconds{1};
    level = Cascade::Current() ? Cascade::Current()->rules : nullptr;
    if (!level) co_return;
    if (level->DragBlocked() && !allowShowTip && tipID != level->MoveCount())
        co_return;  // the player moved
    for (const Ref<Item>& it : items)
        if (!it) co_return;
    // A hint under a window over the level (a shop, the help) would wiggle unseen: the next
    // round of the search offers it again.
    if (!WindowState::LevelHeld(world())) {
        for (const Ref<Item>& it : items)
            if (Animator* a = it->anim.Get()) a->SetTrigger("tip");
        ++tipsShown;
    }
    co_await NextFrame{};
    CheckPossibleCombines();
}

}  // namespace vo
