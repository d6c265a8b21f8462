// A board for the match tests, written as text. Items are placed exactly as written, with the
// board lab's tokens: a colour digit "0".."5" for a plain item, the digit followed by "h", "v" or
// "p" for a horizontal striped item, a vertical striped item or a package, "B" for a colour bomb,
// "I1"/"I2" for ingredients, "." for a square without an item and "-" where none can be. Squares
// come from level-file codes ("10" plain, "00" hole, "14" solid block, "50" two layers, ...);
// without codes every square is plain.
//
//   MatchBoard b({"0 0 1h 2",
//                 "1 2 2  B"});
//   b.At(2, 0)->DestroyItem(true);
//   b.Settle();
//   EXPECT_EQ(b.Rows()[0], ". . . .");
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/Art.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "common/BoardWorld.h"
#include "match/BoardInvariants.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "screens/BoardTemplates.h"
#include "ui/SoundBase.h"

namespace vo::test {

class MatchBoard : public BoardWorld {
  public:
    // `items`: one line per row; `squares`: level-file codes per row, or none for plain squares.
    explicit MatchBoard(const std::vector<std::string>& items,
                        const std::vector<std::string>& squares = {}, uint64_t seed = 1,
                        int colors = 5)
        : BoardWorld(seed) {
        LevelManager::Score = 0;
        World& w = hp.world;
        art::RegisterArt(w);
        RegisterBoardTemplates(w);
        RegisterSilentClips(w);
        w.CreateObject("SoundBase")->AddComponent<SoundBase>();
        field = w.CreateObject("GameField");
        lm = w.CreateObject("LevelManager")->AddComponent<LevelManager>();
        lm->GameField = field;

        const int rows = static_cast<int>(items.size());
        const int cols = rows ? static_cast<int>(Tokens(items[0]).size()) : 0;
        std::string level = "MODE 0\nSIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                            "\nLIMIT 0/30\nCOLOR LIMIT " + std::to_string(colors) +
                            "\nSTARS 100/200/300\n";
        for (int r = 0; r < rows; ++r) {
            if (static_cast<size_t>(r) < squares.size()) {
                level += squares[static_cast<size_t>(r)] + "\n";
            } else {
                for (int c = 0; c < cols; ++c)
                    level += "10 ";
                level += "\n";
            }
        }
        EXPECT_TRUE(lm->ProcessGameDataFromString(level)) << lm->loadError;
        lm->GenerateLevel();
        lm->SetGameStatus(GameState::Playing);
        Place(items);
    }

    // Puts the written items on the board (the squares must be free).
    void Place(const std::vector<std::string>& items) {
        struct Wanted {
            Item* item;
            std::string token;
        };
        std::vector<Wanted> made;
        for (int r = 0; r < static_cast<int>(items.size()); ++r) {
            const std::vector<std::string> row = Tokens(items[static_cast<size_t>(r)]);
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                const std::string& t = row[static_cast<size_t>(c)];
                if (t == "." || t == "-") continue;
                Square* s = lm->GetSquare(c, r, false);
                if (!s) ADD_FAILURE() << "no square at " << c << "," << r;
                if (!s) continue;
                if (Item* it = s->GenItem(false)) made.push_back({it, t});
            }
        }
        hp.Step();  // start-up draws a colour of its own; the written one is set over it
        for (const Wanted& w : made)
            Apply(*w.item, w.token);
        hp.RunUntil([&] { return NothingFalling(); }, 2);
        // As on a real board, every piece has finished its pop-in before the player can act.
        hp.RunUntil([&] { return AllAppeared(); }, 2);
    }

    bool AllAppeared() const {
        for (Item* it : lm->GetItems())
            if (it && !it->appeared) return false;
        return true;
    }

    static void Apply(Item& it, const std::string& t) {
        std::string why;
        if (const std::optional<Piece> p = ParsePiece(t, &why))
            SetPiece(it, *p);
        else
            ADD_FAILURE() << why;
    }

    Item* At(int col, int row) const { return ItemAt(col, row); }

    // The items as the board lab prints them, one string per row, tokens separated by a blank.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const std::string& line : BoardRows(*lm)) {
            std::string joined;
            for (const std::string& t : Tokens(line))
                joined += (joined.empty() ? "" : " ") + t;
            out.push_back(joined);
        }
        return out;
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

    GameObject* field = nullptr;
};

}  // namespace vo::test
