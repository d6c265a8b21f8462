// A level with its boost buttons for the boost tests, a thin layer on the lab-run helper
// (common/LabCase.h): the board lab's world (camera, profile, the start window's three buttons and
// the level's row) on a board written in the piece notation. Buttons are pressed through their
// Button, the board through the scripted pointer.
//
//   BoostLab b({"0 1 2", "1 2 0"});
//   b.SetStock(BoostType::Bomb, 1);
//   ASSERT_TRUE(b.Load());
//   b.Press(BoostType::Bomb);
//   b.TapSquare(1, 0);
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/LabCase.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/BoostIcon.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"

namespace vo::test {

// The headers of a level of moves and of a timed one; LabCase writes the rest of the level.
inline const std::string kMovesLevel = "MODE 0\nLIMIT 0/10\nCOLOR LIMIT 5\nSTARS 10/20/30\n";
inline const std::string kTimeLevel = "MODE 0\nLIMIT 1/60\nCOLOR LIMIT 5\nSTARS 10/20/30\n";

inline constexpr BoostType kInLevel[] = {BoostType::ExtraMoves, BoostType::ExtraTime,
                                         BoostType::Bomb, BoostType::Random_color, BoostType::Hand};

class BoostLab {
  public:
    explicit BoostLab(Rows items, std::string header = kMovesLevel,
                      std::vector<BoostType> preBoosts = {}, uint64_t seed = 1)
        : text_(LabCase{.items = std::move(items), .header = std::move(header)}.Text()) {
        LabOptions o;
        o.seed = seed;
        o.refill = false;
        o.preBoosts = std::move(preBoosts);
        lab = std::make_unique<BoardLab>(o);
    }

    // Builds the board and starts play (the pre-level boosts are placed on the way).
    bool Load() {
        ScenarioParse p = ReadScenario(text_);
        EXPECT_TRUE(p.ok()) << p.error.message;
        ScenarioError err;
        const bool ok = p.ok() && lab->Load(*p.scenario, err);
        EXPECT_TRUE(ok) << err.line << ": " << err.message;
        return ok;
    }

    World& world() const { return lab->platform().world; }
    HeadlessPlatform& hp() const { return lab->platform(); }
    LevelManager& lm() const { return lab->level(); }
    BoostIcon& Icon(BoostType t) const { return *lab->BoostButton(t); }

    // The stock as the profile stores it; the buttons show it from the next frame on.
    void SetStock(BoostType t, int n) {
        InitScript::Instance->BuyBoost(t, 0, n);
        hp().Step();
    }
    int Stock(BoostType t) const { return world().prefs.GetInt(PrefKeys::Boost(t)); }

    // The player presses the boost's button.
    void Press(BoostType t) { Icon(t).gameObject()->GetComponent<Button>()->Click(); }
    void TapSquare(int col, int row) { hp().Tap(lab->ScreenPointOf(col, row)); }
    bool Settle() { return lab->RunUntilQuiet(10); }

    Rows Board() const { return BoardRows(lm().board); }
    bool Armed(BoostType t) const { return lm().ActivatedBoost() == &Icon(t); }
    bool NothingArmed() const { return lm().ActivatedBoost()->type == BoostType::None; }
    // The in-level buttons that show their lock.
    std::vector<BoostType> Locked() const {
        std::vector<BoostType> out;
        for (BoostType t : kInLevel)
            if (Icon(t).IsLocked()) out.push_back(t);
        return out;
    }
    bool Shown(BoostType t, const std::string& part) const {
        GameObject* p = Icon(t).gameObject()->transform.Find(part);
        return p && p->activeInHierarchy();
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const std::string& p : world().audio.played)
            n += p == clip;
        return n;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : world().log.Lines())
            if (l == line) return true;
        return false;
    }

    std::unique_ptr<BoardLab> lab;

  private:
    std::string text_;
};

}  // namespace vo::test
