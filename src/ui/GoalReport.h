// The goal lines of the lost window "MenuFailed" and the continue offer "PreFailed", in numbers:
// each time the window is shown, line 1 names the level's goal with what is left of it, line 2
// the first star's score with the score made, and the offer says what the continue gives
// ("+5 moves", "+30 seconds"). On a score level the goal is the first star's score, so line 2
// and its marks are hidden: each goal is listed once.
//
//   auto* report = window->AddComponent<GoalReport>();
//   report->goal = goalLabel; report->star = starLabel; report->offer = offerLabel;
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Label;
class LevelManager;

class GoalReport : public Component {
  public:
    Ref<Label> goal;   // line 1
    Ref<Label> star;   // line 2
    Ref<Label> offer;  // the continue's goods; may be absent

    void OnEnable() override;

    static std::string GoalText(const LevelManager& lm);
    static std::string StarText(const LevelManager& lm);
    static std::string OfferText(const LevelManager& lm);
    // Line 2 (the first star) says something line 1 does not: every goal kind but the score.
    static bool HasStarLine(const LevelManager& lm);
};

}  // namespace vo
