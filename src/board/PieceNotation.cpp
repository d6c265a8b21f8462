// The notation as text: writing a piece and reading one back. Needs no board, so the readers of
// scenario files are fuzzed without the world (fuzz/CMakeLists.txt); the piece of a live item and
// the placing of one are in PieceOnBoard.cpp.
#include "board/PieceNotation.h"

namespace vo {

std::string Piece::Text() const {
    if (slot == Slot::Free) return ".";
    if (slot == Slot::Blocked) return "-";
    if (kind == ItemsTypes::BOMB) return "B";
    if (kind == ItemsTypes::INGREDIENT) return "I" + std::to_string(color);
    std::string c = color >= 0 && color <= 9 ? std::to_string(color) : "?";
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

}  // namespace vo
