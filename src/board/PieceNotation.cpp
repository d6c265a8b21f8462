#include "board/PieceNotation.h"

#include "board/Item.h"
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

std::string Piece::Text() const {
    if (slot == Slot::Free) return ".";
    if (slot == Slot::Blocked) return "-";
    if (kind == ItemsTypes::BOMB) return "B";
    if (kind == ItemsTypes::INGREDIENT) return "I" + std::to_string(color);
    const std::string c = color >= 0 && color <= 9 ? std::to_string(color) : "?";
    switch (kind) {
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return c + "h";
        case ItemsTypes::VERTICAL_STRIPPED:
            return c + "v";
        case ItemsTypes::PACKAGE:
            return c + "p";
        default:
            return c;
    }
}

int Piece::ItemColor() const {
    if (kind == ItemsTypes::BOMB) return kBombColor;
    if (kind == ItemsTypes::INGREDIENT) return kIngredientColorBase + color;
    return color;
}

std::string ItemToken(const Item* item) {
    return Piece::Of(item).Text();
}

std::optional<Piece> ParsePiece(std::string_view text, std::string* why) {
    const auto refuse = [&]() -> std::optional<Piece> {
        if (why)
            *why = "\"" + std::string(text) + "\" is not a piece (" +
                   std::string(kPieceTokensHelp) + ")";
        return std::nullopt;
    };
    Piece p;
    if (text == ".") return p;
    if (text == "-") return Piece{Piece::Slot::Blocked};
    p.slot = Piece::Slot::Item;
    if (text == "B") {
        p.kind = ItemsTypes::BOMB;
        return p;
    }
    if (text == "I1" || text == "I2") {
        p.kind = ItemsTypes::INGREDIENT;
        p.color = text[1] - '0';
        return p;
    }
    if (text.empty() || text.size() > 2 || text[0] < '0' || text[0] >= '0' + kItemColorCount)
        return refuse();
    p.color = text[0] - '0';
    if (text.size() == 1) return p;
    switch (text[1]) {
        case 'h':
            p.kind = ItemsTypes::HORIZONTAL_STRIPPED;
            return p;
        case 'v':
            p.kind = ItemsTypes::VERTICAL_STRIPPED;
            return p;
        case 'p':
            p.kind = ItemsTypes::PACKAGE;
            return p;
        default:
            return refuse();
    }
}

void SetPiece(Item& item, ItemsTypes kind, int color) {
    item.currentType = kind;
    // The per-frame step turns an item into its hand-set kind; both must agree or it would undo
    // the edit.
    item.debugType = kind;
    item.nextType = ItemsTypes::NONE;
    item.SetColor(kind == ItemsTypes::BOMB         ? kBombColor
                  : kind == ItemsTypes::INGREDIENT ? kIngredientColorBase + color
                                                   : color);
    item.COLORView = item.COLOR;
    item.RefreshPicture();
}

void SetPiece(Item& item, const Piece& piece) {
    if (piece.IsItem()) SetPiece(item, piece.kind, piece.color);
}

}  // namespace vo
