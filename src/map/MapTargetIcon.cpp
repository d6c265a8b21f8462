/*
 * Picks the badge's picture from the level text named by the parent object. Each time the badge is
 * enabled, ShowTarget takes the number from the parent's name, LoadLevel reads the goal into tar
 * and limitType, and ApplySprite turns those two into an index after a short wait.
 */
#include "map/MapTargetIcon.h"

#include <string>

#include "board/LevelData.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace vo {

int MapTargetIcon::NumberInName(std::string_view name) {
    const NumberResult<int> v = ReadLevelNumber(RemoveAll(name, "Level"));
    return v ? v.value : 0;
}

void MapTargetIcon::ReadGoal(std::string_view text, Target& tar, LIMIT& limitType) {
    const LevelGoal goal = ReadLevelGoal(text);
    // A missing goal or limit leaves the caller's value as it was. Numbers are cast unchecked
    // here; ApplySprite does the range check.
    if (goal.target) tar = static_cast<Target>(*goal.target);
    if (goal.limitKind) limitType = static_cast<LIMIT>(*goal.limitKind);
}

bool MapTargetIcon::LoadLevel(int level) {
    const auto text = Resources::LoadText("Levels/" + std::to_string(level));
    if (!text) return false;
    ReadGoal(*text, tar, limitType);
    return true;
}

void MapTargetIcon::OnEnable() {
    ShowTarget();
}

Task MapTargetIcon::ShowTarget() {
    GameObject* parent = gameObject()->parent();
    num = parent ? NumberInName(parent->name) : 0;
    const bool found = LoadLevel(num);
    co_await WaitForSeconds{0.1f};
    if (found) ApplySprite();  // without a level file the badge keeps its picture
}

void MapTargetIcon::ApplySprite() {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!sr) return;
    // A goal or limit number the game does not know keeps the picture the badge has.
    const int index = limitType == LIMIT::TIME ? 4 : static_cast<int>(tar);
    // A time limit outranks the goal, so a timed level needs a fifth sprite in the list.
    if (index < 0 || index >= static_cast<int>(targetSprite.size())) return;
    sr->sprite = targetSprite[static_cast<size_t>(index)];
}

}  // namespace vo
