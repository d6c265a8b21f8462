/*
 * Translates between a square on the board, a small value and its one or two character text. Of
 * reads the square, Text writes the value out and Parse takes the text back, while ItemColor turns
 * the value's colour into the numbering that items use. Of and Parse both give a bomb colour 0 and
 * an ingredient its small number, so values from the two sources can be compared.
 */
#include "dev/PieceToken.h"

#include "board/Item.h"
#include "board/Square.h"

namespace vo {

namespace {

// Squares that never take an item: a hole, and the blocks that fill their square.
bool HoldsNoItem(SquareTypes t) {
    return t == SquareTypes::NONE || t == SquareTypes::SOLIDBLOCK ||
           t == SquareTypes::UNDESTROYABLE || t == SquareTypes::THRIVING;
}

}  // namespace

PieceToken PieceToken::Of(const Square* square) {
    PieceToken t;
    if (!square || HoldsNoItem(square->type)) {
        t.slot = Slot::Blocked;
        return t;
    }
    const Item* item = square->item.Get();
    // An item being destroyed counts as already gone, so a square caught in mid-clear reads as
    // free and not as blocked.
    if (!item || item->destroying) return t;  // free
    t.slot = Slot::Item;
    t.kind = item->currentType;
    switch (t.kind) {
        case ItemsTypes::BOMB:
            t.color = 0;
            break;
        case ItemsTypes::INGREDIENT:
            // Item colour 1002 becomes ingredient number 2; ItemColor adds the base again.
            t.color = item->COLOR - kIngredientColorBase;
            break;
        default:
            t.color = item->COLOR;
            break;
    }
    return t;
}

std::optional<PieceToken> PieceToken::Parse(std::string_view text) {
    PieceToken t;
    if (text == ".") return t;
    if (text == "-") {
        t.slot = Slot::Blocked;
        return t;
    }
    t.slot = Slot::Item;
    if (text == "B") {
        t.kind = ItemsTypes::BOMB;
        return t;
    }
    if (text == "I1" || text == "I2") {
        t.kind = ItemsTypes::INGREDIENT;
        t.color = text[1] - '0';
        return t;
    }
    // The empty test comes first because text[0] is read after it. Tokens are matched whole, so a
    // trailing space or a third character refuses the text.
    if (text.empty() || text.size() > 2 || text[0] < '0' || text[0] >= '0' + kItemColorCount)
        return std::nullopt;
    t.color = text[0] - '0';
    if (text.size() == 1) return t;
    switch (text[1]) {
        case 'h':
            t.kind = ItemsTypes::HORIZONTAL_STRIPPED;
            return t;
        case 'v':
            t.kind = ItemsTypes::VERTICAL_STRIPPED;
            return t;
        case 'p':
            t.kind = ItemsTypes::PACKAGE;
            return t;
        default:
            return std::nullopt;
    }
}

std::string PieceToken::Text() const {
    if (slot == Slot::Free) return ".";
    if (slot == Slot::Blocked) return "-";
    // Runs before the digit is built, since '0' + 12 would give the character '<'.
    if (color < 0 || color > 9) return "?";  // nothing the board makes; a reload refuses it
    const std::string c(1, static_cast<char>('0' + color));
    switch (kind) {
        case ItemsTypes::NONE:
            return c;
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return c + "h";
        case ItemsTypes::VERTICAL_STRIPPED:
            return c + "v";
        case ItemsTypes::PACKAGE:
            return c + "p";
        case ItemsTypes::BOMB:
            return "B";
        case ItemsTypes::INGREDIENT:
            return "I" + c;
    }
    return "?";
}

int PieceToken::ItemColor() const {
    if (kind == ItemsTypes::BOMB) return kBombColor;
    if (kind == ItemsTypes::INGREDIENT) return kIngredientColorBase + color;
    return color;
}

}  // namespace vo
