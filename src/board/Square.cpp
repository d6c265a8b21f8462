#include "board/Square.h"

#include "board/Item.h"
#include "play/LevelManager.h"

namespace vo {

static LevelManager* LM() { return LevelManager::THIS; }

Square* Square::GetNeighborLeft(bool safe) const { return LM()->GetSquare(col - 1, row, safe); }
Square* Square::GetNeighborRight(bool safe) const { return LM()->GetSquare(col + 1, row, safe); }
Square* Square::GetNeighborTop(bool safe) const { return LM()->GetSquare(col, row - 1, safe); }
Square* Square::GetNeighborBottom(bool safe) const { return LM()->GetSquare(col, row + 1, safe); }

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> out;
    out.reserve(4);
    for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
        if (s) out.push_back(s);
    return out;
}

bool Square::CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
           type == SquareTypes::DOUBLEBLOCK;
}

bool Square::IsHaveSolidAbove() const {
    for (int r = row; r >= 0; --r) {
        Square* s = LM()->GetSquare(col, r, false);
        if (s && (s->type == SquareTypes::SOLIDBLOCK || s->type == SquareTypes::UNDESTROYABLE ||
                  s->type == SquareTypes::THRIVING))
            return true;
    }
    return false;
}

Vec3 Square::ItemRestPosition() const {
    Vec3 p = transform().position();
    return {p.x, p.y, p.z - 0.2f};
}

}  // namespace vo
