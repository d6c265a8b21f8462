// A board built from a level text in a headless world, for tests. Header only.
//
//   vo::test::BoardFixture f;  // seed 1
//   f.Build(vo::test::LevelText("10 10 10\n"
//                               "10 00 14", "MODE 0\nCOLOR LIMIT 4\n"));
//   f.Place("012\n"
//           "1..");             // plain items of colours 0, 1, 2 ...; '.' no item
//   EXPECT_EQ(f.Colours(), "012\n1##");  // '#' a hole or a square no item can rest on
//
// The level controller is f.lm, the board object f.field, the world f.hp.world.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "common/BoardWorld.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "screens/BoardTemplates.h"

namespace vo::test {

inline constexpr std::string_view kDefaultHeader =
    "MODE 0\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\n";

// A level text whose SIZE is taken from the square rows (one line per row, cells separated by
// blanks), after the given header lines.
inline std::string LevelText(std::string_view rows, std::string_view header = kDefaultHeader) {
    int cols = 0, count = 0;
    std::string body;
    size_t start = 0;
    while (start < rows.size()) {
        size_t end = rows.find('\n', start);
        if (end == std::string_view::npos) end = rows.size();
        const std::string_view line = rows.substr(start, end - start);
        start = end + 1;
        int cells = 0;
        bool inToken = false;
        for (char ch : line) {
            const bool blank = ch == ' ' || ch == '\t';
            if (!blank && !inToken) ++cells;
            inToken = !blank;
        }
        if (cells == 0) continue;
        cols = std::max(cols, cells);
        ++count;
        body.append(line).push_back('\n');
    }
    std::string text(header);
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    return text + "SIZE " + std::to_string(cols) + "/" + std::to_string(count) + "\n" + body;
}

// One character per square: a digit for a plain item of that colour, 'v' / 'h' striped, 'p'
// package, 'B' colour bomb, 'i' / 'j' ingredient 1 / 2, '.' a square without item, '#' a hole or
// a square that holds no item and never can (solid, undestroyable, thriving).
inline char Glyph(const Square* s) {
    if (!s) return '?';
    const Item* it = s->item.Get();
    if (!it) return s->CanGoInto() ? '.' : '#';
    switch (it->currentType) {
        case ItemsTypes::NONE:
            return it->COLOR >= 0 && it->COLOR <= 9 ? static_cast<char>('0' + it->COLOR) : '*';
        case ItemsTypes::VERTICAL_STRIPPED:
            return 'v';
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return 'h';
        case ItemsTypes::PACKAGE:
            return 'p';
        case ItemsTypes::BOMB:
            return 'B';
        case ItemsTypes::INGREDIENT:
            return it->COLOR == kIngredientColorBase + 2 ? 'j' : 'i';
    }
    return '?';
}

class BoardFixture : public BoardWorld {
  public:
    explicit BoardFixture(uint64_t seed = 1) : BoardWorld(seed) {
        art::RegisterArt(hp.world);
        // Board pictures the art may not provide yet get a blank stand-in, so tests can tell
        // pictures apart by name.
        for (const char* name :
             {"square_light", "square_dark", "layer_1", "layer_2", "cage", "solid_block",
              "undestroyable_block", "thriving_block", "outline_edge", "outline_inner_corner",
              "outline_outer_corner", "arrow_ingredient", "explosion", "bonus_5sec", "item_bomb",
              "ingredient_1", "ingredient_2"})
            Ensure(name);
        for (int c = 0; c < kItemColorCount; ++c)
            for (const char* suffix : {"", "_h", "_v", "_package"})
                Ensure("item_" + std::to_string(c) + suffix);
        RegisterBoardTemplates(hp.world);
        lm = hp.world.CreateObject("LevelManager")->AddComponent<LevelManager>();
        field = hp.world.CreateObject("GameField");
        lm->GameField = field;
    }

    // Loads the level and builds its squares, layers, obstacles and outline; one frame then lets
    // every square start. A level that does not load fails the test.
    bool Build(std::string_view levelText) {
        if (!lm->ProcessGameDataFromString(levelText)) {
            ADD_FAILURE() << "level does not load: line " << lm->loadErrorLine << ": "
                          << lm->loadError;
            return false;
        }
        lm->GenerateLevel();
        lm->GenerateOutline();
        hp.Step();
        return true;
    }

    // Fills every free square as the first board of a level is filled: column by column from the
    // left, each from the last row up, items made in place. One frame lets them start and draw
    // their colours in that order.
    void Fill() {
        for (int c = 0; c < lm->maxCols; ++c)
            for (int r = lm->maxRows - 1; r >= 0; --r)
                if (Square* s = At(c, r); s && s->CanGoInto() && !s->item) s->GenItem(false);
        hp.Step();
    }

    // Sets the board's items from a picture in the Colours() alphabet (digits, 'i', 'j', 'B',
    // '.'; '#' and blanks at the end of a row are skipped). Items are made where needed, started,
    // and then given exactly the kind and colour asked for.
    void Place(std::string_view board) {
        std::vector<std::string> rows = Lines(board);
        std::vector<std::pair<Ref<Item>, char>> wanted;
        for (int r = 0; r < static_cast<int>(rows.size()) && r < lm->maxRows; ++r)
            for (int c = 0;
                 c < static_cast<int>(rows[static_cast<size_t>(r)].size()) && c < lm->maxCols;
                 ++c) {
                const char g = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                Square* s = At(c, r);
                if (!s || g == '#' || g == ' ') continue;
                if (g == '.') {
                    Remove(s);
                    continue;
                }
                Item* it = s->item ? s->item.Get() : s->GenItem(false);
                if (it) wanted.emplace_back(it, g);
            }
        hp.Step();
        for (auto& [ref, g] : wanted) {
            Item* it = ref.Get();
            if (!it) continue;
            if (g >= '0' && g <= '9') {
                SetPiece(*it, ItemsTypes::NONE, g - '0');
            } else if (g == 'i' || g == 'j') {
                SetPiece(*it, ItemsTypes::INGREDIENT, g == 'i' ? 1 : 2);
            } else if (g == 'B') {
                SetPiece(*it, ItemsTypes::BOMB, 0);
            } else {
                ADD_FAILURE() << "Place: unknown glyph '" << g << "'";
            }
        }
    }

    // Takes the square's item off the board at once (the object goes at the end of the frame).
    void Remove(Square* s) {
        if (Item* it = s ? s->item.Get() : nullptr) {
            hp.world.Destroy(it->gameObject());
            s->item = nullptr;
        }
    }

    // The board in the Glyph alphabet, rows top to bottom separated by '\n'.
    std::string Colours() const {
        std::string out;
        for (int r = 0; r < lm->maxRows; ++r) {
            if (r > 0) out.push_back('\n');
            for (int c = 0; c < lm->maxCols; ++c)
                out.push_back(Glyph(At(c, r)));
        }
        return out;
    }

    Square* At(int col, int row) const { return SquareAt(col, row); }
    std::string SpriteName(Sprite s) const {
        const SpriteInfo* info = hp.world.sprites.Info(s);
        return info ? info->name : "<none>";
    }

    GameObject* field = nullptr;

  private:
    void Ensure(const std::string& name) {
        if (!hp.world.sprites.Find(name).valid()) hp.world.sprites.Create(name, 1, 1, nullptr);
    }
    static std::vector<std::string> Lines(std::string_view text) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            out.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
};

}  // namespace vo::test
