// The board in play written down as a board-lab scenario: the level's lines as they stand now
// (the limit and goal counts left, the squares with the layers and obstacles still on them), then
// ITEMS and one row of piece tokens per board row. It reads like a level file and plays in
// `velvet-levels play` as it is. Read back, only the pieces count: their colours and kinds go
// onto a board of the same shape, whose squares stay as they are.
//
//   BoardSnapshot snap = BoardSnapshot::Capture(*LevelManager::THIS);
//   std::string text = snap.ToText();
//   std::string problem;
//   auto back = BoardSnapshot::Parse(text, problem);
//   if (back && back->Fits(*LevelManager::THIS, problem)) back->ApplyTo(*LevelManager::THIS);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/PieceNotation.h"

namespace vo {

class LevelManager;

class BoardSnapshot {
  public:
    int cols = 0, rows = 0;
    std::vector<std::string> levelLines;  // header lines and square rows; informative on reading
    std::vector<Piece> pieces;            // rows x cols, the top row first

    static BoardSnapshot Capture(const LevelManager& lm);
    std::string ToText() const;
    // Reads the SIZE line and the item rows; none, with the line and the reason, when the text is
    // not a dump. SWAP and BOOST lines after the rows are allowed and skipped.
    [[nodiscard]] static std::optional<BoardSnapshot> Parse(std::string_view text,
                                                            std::string& problem);
    // Whether the pieces can go onto lm's board: the same size, an item exactly where the board
    // has one, ingredients left where they are (they are goal pieces) and colours the level uses.
    [[nodiscard]] bool Fits(const LevelManager& lm, std::string& problem) const;
    // Gives every item of the board its piece; check Fits first.
    void ApplyTo(LevelManager& lm) const;

    const Piece& At(int col, int row) const {
        return pieces[static_cast<size_t>(row) * static_cast<size_t>(cols) +
                      static_cast<size_t>(col)];
    }
};

}  // namespace vo
