// The notation against the board: the piece a live item or square holds, and making an item a
// given piece.
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"

namespace vo {

Piece Piece::Of(const Item* item) {
    Piece p;
    if (!item) return p;
    p.slot = Slot::Item;
    p.kind = item->currentType;
    switch (p.kind) {
        case ItemsTypes::BOMB:
            p.color = 0;
            break;
        case ItemsTypes::INGREDIENT:
            p.color = item->COLOR - kIngredientColorBase;
            break;
        default:
            p.color = item->COLOR;
            break;
    }
    return p;
}

Piece Piece::On(const Square* square) {
    if (!square || !square->CanGoInto()) return {Slot::Blocked};
    const Item* item = square->item.Get();
    return item && !item->destroying ? Of(item) : Piece{};
}

std::string ItemToken(const Item* item) {
    return Piece::Of(item).Text();
}

void SetPiece(Item& item, ItemsTypes kind, int color) {
    item.currentType = kind;
    // The per-frame step turns an item into its hand-set kind; both must agree or it would undo
    // the edit.
    item.debugType = kind;
    item.WakeUpdate();
    item.nextType = ItemsTypes::NONE;
    item.SetColor(kind == ItemsTypes::BOMB         ? kBombColor
                  : kind == ItemsTypes::INGREDIENT ? kIngredientColorBase + color
                                                   : color);
    item.RefreshPicture();
}

void SetPiece(Item& item, const Piece& piece) {
    if (piece.IsItem()) SetPiece(item, piece.kind, piece.color);
}

}  // namespace vo
