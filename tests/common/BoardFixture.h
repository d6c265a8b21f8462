// The board for the rules tests, written as text in the game's piece notation
// (board/PieceNotation.h): "0".."5" plain, "2h" / "2v" striped, "2p" a package, "B" a colour bomb,
// "I1" / "I2" ingredients, "." a square without an item, "-" where none can be. Squares come from
// level-file codes ("10" plain, "00" hole, "14" solid block, "50" two layers, ...).
//
// A board of items, in play, every piece placed exactly as written and done popping in:
//
//   BoardFixture b({"0 0 1h 2",
//                   "1 2 2  B"});            // plain squares; codes as a second argument
//   b.ItemAt(2, 0)->DestroyItem(true);
//   b.Settle();
//   EXPECT_EQ(b.Rows()[0], ". . . .");
//
// Or a level built square by square, items placed (or filled) after:
//
//   BoardFixture f;  // seed 1
//   f.Build(LevelText("10 10 10\n"
//                     "10 00 14", "MODE 0\nCOLOR LIMIT 4\n"));
//   f.Place("0 1 2\n"
//           "1 - -");
//   EXPECT_EQ(f.Text(), "0 1 2\n1 - -");
//
// The level controller is f.lm, the board object f.field, the world f.hp.world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "common/BoardWorld.h"
#include "common/LevelText.h"
#include "match/BoardInvariants.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "play/LevelTemplates.h"
#include "ui/SoundBase.h"

namespace vo::test {

class BoardFixture : public BoardWorld {
  public:
    // An empty world with a level controller and a board object, ready for Build().
    explicit BoardFixture(uint64_t seed = 1) : BoardWorld(seed) {
        World& w = hp.world;
        art::RegisterArt(w);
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
        RegisterLevelTemplates(w);
        lm = w.CreateObject("LevelManager")->AddComponent<LevelManager>();
        field = w.CreateObject("GameField");
        lm->GameField = field;
    }

    // A board of `items` (one line per row) on squares of the given codes, or plain ones, with
    // `colors` colours in play: the game is playing and every piece is in place.
    explicit BoardFixture(const std::vector<std::string>& items,
                          const std::vector<std::string>& squares = {}, uint64_t seed = 1,
                          int colors = 5)
        : BoardWorld(seed) {
        World& w = hp.world;
        art::RegisterArt(w);
        RegisterLevelTemplates(w);
        RegisterSilentClips(w);
        w.CreateObject("SoundBase")->AddComponent<SoundBase>();
        field = w.CreateObject("GameField");
        lm = w.CreateObject("LevelManager")->AddComponent<LevelManager>();
        lm->GameField = field;
        const std::string level = LevelText(
            SquaresFor(items, squares),
            "MODE 0\nLIMIT 0/30\nCOLOR LIMIT " + std::to_string(colors) + "\nSTARS 100/200/300\n");
        EXPECT_TRUE(lm->ProcessGameDataFromString(level)) << lm->loadError;
        lm->GenerateLevel();
        lm->SetGameStatus(GameState::Playing);
        Place(items);
        hp.RunUntil([&] { return NothingFalling(); }, 2);
        // As on a real board, every piece has finished its pop-in before the player can act.
        hp.RunUntil([&] { return AllAppeared(); }, 2);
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
                if (Square* s = SquareAt(c, r); s && s->CanGoInto() && !s->item) s->GenItem(false);
        hp.Step();
    }

    // Sets the board's items from rows of pieces: "." takes the square's item off, "-" leaves the
    // square alone, any other piece is made where needed and, after the frame that starts it
    // (start-up draws a colour of its own), given exactly its kind and colour.
    void Place(std::string_view board) {
        const std::vector<std::string_view> lines = SplitLines(board);
        Place(std::vector<std::string>(lines.begin(), lines.end()));
    }
    void Place(const std::vector<std::string>& items) {
        std::vector<std::pair<Ref<Item>, Piece>> wanted;
        for (int r = 0; r < static_cast<int>(items.size()); ++r) {
            const std::vector<std::string> row = Tokens(items[static_cast<size_t>(r)]);
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                std::string why;
                const std::optional<Piece> piece = ParsePiece(row[static_cast<size_t>(c)], &why);
                if (!piece) {
                    ADD_FAILURE() << "Place: " << why;
                    continue;
                }
                if (piece->slot == Piece::Slot::Blocked) continue;
                Square* s = SquareAt(c, r);
                if (!s) {
                    if (piece->IsItem()) ADD_FAILURE() << "no square at " << c << "," << r;
                    continue;
                }
                if (!piece->IsItem()) {
                    Remove(s);
                    continue;
                }
                if (Item* it = s->item ? s->item.Get() : s->GenItem(false))
                    wanted.emplace_back(it, *piece);
            }
        }
        hp.Step();
        for (auto& [ref, piece] : wanted)
            if (Item* it = ref.Get()) SetPiece(*it, piece);
    }

    // Takes the square's item off the board at once (the object goes at the end of the frame).
    void Remove(Square* s) {
        if (Item* it = s ? s->item.Get() : nullptr) {
            hp.world.Destroy(it->gameObject());
            s->item = nullptr;
        }
    }

    // The items as the board lab prints them, one string per row, tokens separated by a blank.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const std::string& line : BoardRows(lm->board)) {
            std::string joined;
            for (const std::string& t : Tokens(line))
                joined += (joined.empty() ? "" : " ") + t;
            out.push_back(joined);
        }
        return out;
    }
    // The same rows in one text, a '\n' between them.
    std::string Text() const {
        std::string out;
        for (const std::string& row : Rows())
            out += (out.empty() ? "" : "\n") + row;
        return out;
    }

    bool AllAppeared() const {
        for (Item* it : lm->GetItems())
            if (it && !it->appeared) return false;
        return true;
    }

    // Item objects of the board whose destruction has begun and is not over.
    int Destroying() const {
        int n = 0;
        for (GameObject* obj : field->children())
            if (Item* it = obj->GetComponent<Item>(); it && it->destroying && !obj->isDestroying())
                ++n;
        return n;
    }

    // Runs the clock until every destruction has ended (false when that takes over `limit` s).
    bool Settle(double limit = 5) {
        const bool done = hp.RunUntil([&] { return Destroying() == 0; }, limit);
        hp.Step();  // the removals of the last frame
        return done;
    }

    std::string SpriteName(Sprite s) const {
        const SpriteInfo* info = hp.world.sprites.Info(s);
        return info ? info->name : "<none>";
    }

    GameObject* field = nullptr;

  private:
    void Ensure(const std::string& name) {
        if (!hp.world.sprites.Find(name).valid()) hp.world.sprites.Create(name, 1, 1, nullptr);
    }
};

}  // namespace vo::test
