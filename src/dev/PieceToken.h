// What stands on one square, written the way the board lab writes item rows: "0".."5" a plain
// fruit, "2h" / "2v" striped, "2p" a package, "B" a colour bomb, "I1" / "I2" an ingredient, "."
// a square with no item yet and "-" a square where no item can be (a hole or a filling block).
// The level-state dump and its reload speak it, so a dump can be played in the board lab as is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"

namespace vo {

class Square;

struct PieceToken {
    enum class Slot { Item, Free, Blocked };
    Slot slot = Slot::Free;
    ItemsTypes kind = ItemsTypes::NONE;
    int color = 0;  // the fruit colour; the ingredient's number for an ingredient; 0 for a bomb

    // What the square holds now; "-" for no square at all.
    static PieceToken Of(const Square* square);
    // None when `text` is not a token.
    static std::optional<PieceToken> Parse(std::string_view text);
    std::string Text() const;
    // The item's COLOR for this piece (555 for a bomb, 1000 + n for ingredient n).
    int ItemColor() const;

    bool operator==(const PieceToken&) const = default;
};

}  // namespace vo
