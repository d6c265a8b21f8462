// The board lab: plays a scenario (a level with exactly the items it lists, then swaps) headless
// on the virtual clock, each swap through the real swipe path (a scripted press, drag and release
// on the item) to a quiet board, and reports the outcome. Level designers use it through
// `velvet-levels play`; tests, the soak test and the benchmarks drive it directly.
//
//   BoardLab lab({.seed = 7});
//   ScenarioError err;
//   if (!lab.Load(scenario, err)) ...;
//   for (const ScenarioSwap& s : scenario.swaps) lab.PlaySwap(s);
//   std::cout << lab.ResultJson() << "\n";
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/BoardTypes.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "tools/Scenario.h"

namespace vo {

class AI;
class BoostIcon;
class GameObject;
class HeadlessPlatform;
class Item;
class LevelManager;
class Square;

struct LabOptions {
    uint64_t seed = 1;
    bool refill = true;          // false: nothing new drops in from the top
    double swapTimeLimit = 120;  // virtual seconds a swap may take to reach a quiet board
    float frameStep = 1.f / 60;  // virtual seconds per frame
    // Pre-level boosts (Packages, Stripes, Colorful_bomb) chosen on the start window before the
    // board is filled; they are placed once the first fill is done.
    std::vector<BoostType> preBoosts;
};

class BoardLab {
  public:
    explicit BoardLab(LabOptions options = {});
    ~BoardLab();
    BoardLab(const BoardLab&) = delete;
    BoardLab& operator=(const BoardLab&) = delete;

    // Builds the scenario's level and places exactly its items. False, with the line and the
    // fault in `error`, when the scenario does not fit its own level.
    [[nodiscard]] bool Load(const Scenario& scenario, ScenarioError& error);
    // Builds a level file the way the game does (filled and recoloured at random) and waits until
    // it can be played. False, with the loader's line and message, when the file is broken.
    [[nodiscard]] bool LoadLevelText(std::string_view levelText, ScenarioError& error);

    // A player's swap: press on the square's item, drag half a square towards the neighbour,
    // release; then frames until the board is quiet (and, when the swap won the level, until the
    // win bonus is over). True when the swap stood.
    bool PlaySwap(const ScenarioSwap& swap);
    // A BOOST step: the boost's button is pressed (the lab's profile is given one unit when the
    // stock is empty: a lab has no shop), then the boost is used on the step's square, as a
    // player would. True when the boost was used up; a boost that could not act (a Bomb pressed
    // on an ingredient) is disarmed again so it does not change the steps after it.
    bool PlayBoost(const ScenarioSwap& step);
    // Presses the boost button of that kind, with the stock topped up as above. True when the
    // press was taken: the boost is armed, chosen or (ExtraMoves, ExtraTime) used.
    bool PressBoost(BoostType type);
    // The lab's button of a kind: the start window's for the pre-level kinds, else the level's.
    BoostIcon* BoostButton(BoostType type) const;
    // The move search's hint on the board as it is now, as a swap; none when it finds no move.
    std::optional<ScenarioSwap> HintSwap();
    // Every swap of two neighbours the game would let stand on the board as it is now (a line,
    // a colour bomb, two specials), right and down neighbours, column by column.
    std::vector<ScenarioSwap> LegalSwaps() const;
    // Frames until the board is quiet, at most `limit` virtual seconds; false when it never was.
    bool RunUntilQuiet(double limit);
    // Input free, no cascade or recolouring running, nothing falling or being destroyed.
    bool IsQuiet() const;

    HeadlessPlatform& platform() { return *hp_; }
    LevelManager& level() { return *lm_; }
    AI& hints() { return *ai_; }
    Item* ItemAt(int col, int row) const;
    // The logical screen point over a square's centre.
    Vec2 ScreenPointOf(int col, int row) const;

    const std::vector<bool>& accepted() const { return accepted_; }
    // Per BOOST step: the kind and whether it was used.
    const std::vector<std::pair<BoostType, bool>>& boostsUsed() const { return boostsUsed_; }
    // How the level stood after each swap.
    struct SwapReport {
        bool accepted = false;
        GameState state = GameState::Playing;
        int score = 0, stars = 0, movesLeft = 0;
    };
    const std::vector<SwapReport>& reports() const { return reports_; }
    // Items destroyed so far, by colour: "0".."5" (specials counted under their colour), "B"
    // for colour bombs, "I1"/"I2" for ingredients.
    const std::map<std::string, int>& destroyed() const { return destroyed_; }
    // The result object: rows, squares, score, movesLeft, state, swaps, destroyed, violations.
    std::string ResultJson() const;

  private:
    friend class DestroyCounter;
    void BuildWorld();
    void BuildBoostButtons();
    void DragAndSettle(const ScenarioSwap& swap);
    void ChoosePreBoosts();
    void CountDestroyed();

    LabOptions options_;
    std::unique_ptr<HeadlessPlatform> hp_;
    LevelManager* lm_ = nullptr;
    AI* ai_ = nullptr;
    std::vector<bool> accepted_;
    std::vector<std::pair<BoostType, bool>> boostsUsed_;
    std::vector<Ref<BoostIcon>> preLevelButtons_;
    std::vector<SwapReport> reports_;
    std::map<std::string, int> destroyed_;
    std::vector<Ref<Item>> counted_;  // destroyed items already counted, while they linger
    std::unordered_map<const GameObject*, std::pair<Ref<GameObject>, Ref<Item>>> itemOf_;
};

// `velvet-levels play FILE [--seed N] [--no-refill] [--boost NAME]...`: the JSON result on `out`,
// or "FILE:LINE: message" on `err` and 1 for a scenario that cannot be played.
int RunBoardLab(const std::string& file, const LabOptions& options, std::ostream& out,
                std::ostream& err);
int RunBoardLab(const std::string& file, uint64_t seed, bool noRefill, std::ostream& out,
                std::ostream& err);

}  // namespace vo
