#include "ui/GoalReport.h"

#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string GoalReport::GoalText(const LevelManager& lm) {
    const int left = lm.ingrCountTarget[0] + lm.ingrCountTarget[1];
    switch (lm.target) {
        case Target::SCORE:
            return "Score " + std::to_string(lm.star1) + ": you made " +
                   std::to_string(LevelManager::Score);
        case Target::BLOCKS:
            return lm.TargetBlocks() < 1 ? "Every layer cleared"
                                         : "Layers to clear: " + std::to_string(lm.TargetBlocks());
        case Target::INGREDIENT:
            return left < 1 ? "Every ingredient down"
                            : "Still to bring down: " + Plural(left, "ingredient", "ingredients");
        case Target::COLLECT:
            return left < 1 ? "All the fruit collected"
                            : "Fruit to collect: " + std::to_string(left);
    }
    return "The level's goal";
}

std::string GoalReport::StarText(const LevelManager& lm) {
    return "First star " + std::to_string(lm.star1) + ": you made " +
           std::to_string(LevelManager::Score);
}

std::string GoalReport::OfferText(const LevelManager& lm) {
    return lm.limitType == LIMIT::MOVES ? "+" + Plural(lm.ExtraFailedMoves, "move", "moves")
                                        : "+" + Plural(lm.ExtraFailedSecs, "second", "seconds");
}

void GoalReport::OnEnable() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (Label* l = goal.Get()) l->text = GoalText(*lm);
    if (Label* l = star.Get()) l->text = StarText(*lm);
    if (Label* l = offer.Get()) l->text = OfferText(*lm) + " to finish the level";
}

}  // namespace vo
