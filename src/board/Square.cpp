#include "board/Square.h"

#include "board/Board.h"
#include "board/Item.h"
#include "platform/World.h"

namespace vo {

static Board* TheBoard() {
    return Board::Current();
}

Square* Square::GetNeighborLeft(bool safe) const {
    return TheBoard()->GetSquare(col - 1, row, safe);
}
Square* Square::GetNeighborRight(bool safe) const {
    return TheBoard()->GetSquare(col + 1, row, safe);
}
Square* Square::GetNeighborTop(bool safe) const {
    return TheBoard()->GetSquare(col, row - 1, safe);
}
Square* Square::GetNeighborBottom(bool safe) const {
    return TheBoard()->GetSquare(col, row + 1, safe);
}

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> out;
    out.reserve(4);
    for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
        if (s) out.push_back(s);
    return out;
}

bool Square::CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK ||
           type == SquareTypes::WIREBLOCK || type == SquareTypes::DOUBLEBLOCK;
}

bool Square::IsHaveSolidAbove() const {
    const Board* board = TheBoard();
    const auto solid = [](const Square* s) {
        return s && (s->type == SquareTypes::SOLIDBLOCK || s->type == SquareTypes::UNDESTROYABLE ||
                     s->type == SquareTypes::THRIVING || s->type == SquareTypes::CRATE);
    };
    for (int r = row; r >= 0; --r)
        if (solid(board->GetSquare(col, r, false))) return true;
    if (!board->hasPortals) return false;
    // A column fed through a portal is cut off by a block anywhere up the chain that feeds it.
    const Square* from = board->FeedingEntry(col);
    for (int steps = 0; from && steps < board->maxCols; ++steps) {
        for (int r = from->row; r >= 0; --r)
            if (solid(board->GetSquare(from->col, r, false))) return true;
        from = board->FeedingEntry(from->col);
    }
    return false;
}

Vec3 Square::ItemRestPosition() const {
    Vec3 p = transform().position();
    return {p.x, p.y, p.z - 0.2f};
}

Item* Square::GenItem(bool falling) {
    if (IsNone()) return nullptr;
    GameObject* obj = world().Instantiate("Prefabs/Item", gameObject()->parent());
    if (!obj) return nullptr;
    Item* it = obj->GetComponent<Item>();
    if (!it) {
        world().log.Write("Prefabs/Item has no Item component; no item made");
        world().Destroy(obj);
        return nullptr;
    }
    obj->transform.localScale = {0.6f, 0.6f, 1};
    // The resting size is the one given here: by start-up the appear clip is already showing
    // the item shrunk, and the idle squash must swing around the real size.
    it->xScale = it->yScale = 0.6f;
    it->square = this;
    Vec3 at = ItemRestPosition();
    if (falling) {
        at.y += 3;  // it drops in from above the board
        it->justCreatedItem = true;
    }
    obj->transform.SetPosition(at);
    item = it;
    return it;
}

void Square::Start() {
    // The last row of an ingredient level marks where ingredients leave the board, holes included.
    const Board* board = TheBoard();
    const BoardRules* level = board ? board->rules : nullptr;
    if (!level || row != board->maxRows - 1 || level->GoalTarget() != Target::INGREDIENT) return;
    if (portal == PortalEnd::ENTRY) return;  // an ingredient goes on through an entry
    const auto wanted = [](Ingredients i) {
        return i == Ingredients::Ingredient1 || i == Ingredients::Ingredient2;
    };
    if (!wanted(level->GoalIngredient(0)) && !wanted(level->GoalIngredient(1))) return;
    if (GameObject* arrow = world().Instantiate("Prefabs/arrow_ingredients", gameObject()))
        arrow->transform.localPosition = {0, -0.8f, 0};
}

}  // namespace vo
