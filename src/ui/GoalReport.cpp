/*
 * Turns the level controller's targets and the static score into the lines of the lost and
 * continue windows. The builders only read the controller, and OnEnable puts their text into
 * whichever labels are set. The text is made once per enabling, so it does not follow changes
 * while the window stays open.
 */
#include "ui/GoalReport.h"

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

// Only exactly 1 takes the singular: 1 gives "1 move", while 0 and 5 give "0 moves" and "5 moves".
std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string GoalReport::GoalText(const LevelManager& lm) {
    // The ingredient and fruit goals share these two slots, so their sum serves both: 2 and 1 give
    // "3 left".
    const int left = lm.ingrCountTarget[0] + lm.ingrCountTarget[1];
    const std::string made = "\nYou made " + std::to_string(LevelManager::Score);
    switch (lm.target) {
        case Target::SCORE:
            return "Score " + std::to_string(lm.star1) + " points" + made;
        case Target::BLOCKS:
            return lm.TargetBlocks() < 1
                       ? "Every layer cleared"
                       : "Clear every layer\n" + std::to_string(lm.TargetBlocks()) + " left";
        case Target::INGREDIENT:
            return left < 1 ? "Every ingredient down"
                            : "Bring down the ingredients\n" + std::to_string(left) + " left";
        case Target::COLLECT:
            return left < 1 ? "All the fruit collected"
                            : "Collect the fruit\n" + std::to_string(left) + " left";
    }
    return "The level's goal";
}

std::string GoalReport::StarText(const LevelManager& lm) {
    return "First star: " + std::to_string(lm.star1) + " points\nYou made " +
           std::to_string(LevelManager::Score);
}

std::string GoalReport::OfferText(const LevelManager& lm) {
    return lm.limitType == LIMIT::MOVES ? "+" + Plural(lm.ExtraFailedMoves, "move", "moves")
                                        : "+" + Plural(lm.ExtraFailedSecs, "second", "seconds");
}

bool GoalReport::HasStarLine(const LevelManager& lm) {
    return lm.target != Target::SCORE;
}

void GoalReport::OnEnable() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (Label* l = goal.Get()) l->text = GoalText(*lm);
    if (Label* l = star.Get()) {
        l->text = StarText(*lm);
        const bool shown = HasStarLine(*lm);
        // Set both ways, so a line hidden for a score level comes back when the same window later
        // reports another goal.
        l->gameObject()->SetActive(shown);
        // The marks beside it are set when the window has opened, and only for a line shown.
        if (!shown)
            if (GameObject* parent = l->gameObject()->parent())
                for (const char* mark : {"TargetCheck2", "TargetUnCheck2"})
                    if (GameObject* m = parent->transform.Find(mark)) m->SetActive(false);
    }
    if (Label* l = offer.Get()) l->text = OfferText(*lm) + " to finish the level";
}

}  // namespace vo
