// The one way the game writes what stands on a square, shared by the board lab's scenarios and
// results, the developer level-state dump and its reload, the invariants checker and the tests:
// "0".."5" a plain fruit, "2h" / "2v" striped across / down, "2p" a package, "B" a colour bomb,
// "I1" / "I2" an ingredient, "." a square with no item (yet) and "-" a square where no item can be
// (a hole or a filling block). Tokens are written with blanks between them, one board row a line.
//
//   std::string why;
//   std::optional<Piece> p = ParsePiece("2h", &why);  // a striped item of colour 2
//   SetPiece(*item, *p);                              // the item becomes that piece at once
//   Piece::Of(item).Text();                           // "2h"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"

namespace vo {

class Item;
class Square;

struct Piece {
    enum class Slot { Item, Free, Blocked };
    Slot slot = Slot::Free;
    ItemsTypes kind = ItemsTypes::NONE;
    int color = 0;  // the fruit colour; the ingredient's number for an ingredient; 0 for a bomb

    // What the item is; Free for none.
    static Piece Of(const Item* item);
    // What the square holds now, as the level-state dump sees it: Blocked for no square or one no
    // item can be on, Free when its item is gone or on its way out.
    static Piece On(const Square* square);

    // The token. A colour the board never makes (outside 0..9) is written "?", which no reader
    // takes back.
    std::string Text() const;
    // The item's COLOR for this piece (555 for a bomb, 1000 + n for ingredient n).
    int ItemColor() const;
    bool IsItem() const { return slot == Slot::Item; }

    bool operator==(const Piece&) const = default;
};

// The token of an item, "." for none.
std::string ItemToken(const Item* item);

// Reads one token. None when `text` is not one, with the reason in `why` when given.
std::optional<Piece> ParsePiece(std::string_view text, std::string* why = nullptr);
// What the readers say a token can be, for their messages.
inline constexpr std::string_view kPieceTokensHelp =
    "0-5, a digit with h, v or p, B, I1, I2, . or -";

// Makes `item` a piece of `kind` and `color` (a fruit colour; the ingredient's number for an
// ingredient; ignored for a bomb), with the matching picture, the way the game settles a piece:
// its kind, the kind it takes on by hand, no kind waiting to be made of it.
void SetPiece(Item& item, ItemsTypes kind, int color);
// The same for a parsed piece; nothing happens for a "." or "-".
void SetPiece(Item& item, const Piece& piece);

}  // namespace vo
