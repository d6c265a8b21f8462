// The level controller's side of the boosts: which boost is armed, locking the other in-level
// buttons while one is, and placing the pre-level specials once the first fill is done.
#include <algorithm>
#include <string>
#include <vector>

#include "board/Item.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr int kExtraMoves = 5;
constexpr int kExtraSeconds = 30;

// Stock belongs to the profile; a world without one (a bare test board) spends nothing.
void Spend(BoostType type) {
    if (InitScript* profile = InitScript::Instance) {
        profile->SpendBoost(type);
        return;
    }
    Debug::Log("No profile: the " + std::string(PrefKeys::Boost(type)) + " boost is not spent");
}

// Turns up to `count` random plain items into `kind` at once (a stripe picks its direction for
// each item), and marks them as boost-made.
void MakeSpecials(LevelManager& lm, int count, ItemsTypes kind) {
    const bool stripes =
        kind == ItemsTypes::VERTICAL_STRIPPED || kind == ItemsTypes::HORIZONTAL_STRIPPED;
    for (Item* it : lm.GetRandomItems(count)) {
        if (stripes)
            it->nextType = Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                    : ItemsTypes::HORIZONTAL_STRIPPED;
        else
            it->nextType = kind;
        it->ChangeType();
        it->boost = true;
    }
}

}  // namespace

BoostIcon* LevelManager::ActivatedBoost() {
    if (BoostIcon* armed = activatedBoost.Get()) return armed;
    return &emptyBoostIcon;
}

const BoostIcon* LevelManager::ActivatedBoost() const {
    if (const BoostIcon* armed = activatedBoost.Get()) return armed;
    return &emptyBoostIcon;
}

void LevelManager::SetActivatedBoost(BoostIcon* v) {
    // The placeholder is "nothing armed", whoever passes it back in.
    if (v == &emptyBoostIcon) v = nullptr;
    if (!v) {
        if (BoostIcon* armed = activatedBoost.Get(); armed && GameStatus == GameState::Playing)
            Spend(armed->type);
        UnLockBoosts();
    }
    activatedBoost = v;
    if (v) LockBoosts();
    const BoostType kind = ActivatedBoost()->type;
    if (kind == BoostType::ExtraMoves || kind == BoostType::ExtraTime) {
        // What is added follows the level's limit, not the button's kind.
        Limit += limitType == LIMIT::MOVES ? kExtraMoves : kExtraSeconds;
        SetActivatedBoost(nullptr);
    }
}

void LevelManager::LockBoosts() {
    const BoostIcon* armed = activatedBoost.Get();
    for (const Ref<BoostIcon>& r : InGameBoosts)
        if (BoostIcon* icon = r.Get(); icon && icon != armed) icon->LockBoost();
}

void LevelManager::UnLockBoosts() {
    for (const Ref<BoostIcon>& r : InGameBoosts)
        if (BoostIcon* icon = r.Get()) icon->UnLockBoost();
}

void LevelManager::ShowInGameBoostsHook() {
    // Entry 0 (more moves) belongs to move levels, entry 1 (more seconds) to timed ones.
    const size_t n = std::min<size_t>(2, InGameBoosts.size());
    for (size_t i = 0; i < n; ++i)
        if (BoostIcon* icon = InGameBoosts[i].Get())
            icon->gameObject()->SetActive((i == 0) == (limitType == LIMIT::MOVES));
}

void LevelManager::SetPreBoosts() {
    if (BoostPackage > 0) {
        Spend(BoostType::Packages);
        MakeSpecials(*this, BoostPackage, ItemsTypes::PACKAGE);
        BoostPackage = 0;
    }
    if (BoostColorfullBomb > 0) {
        Spend(BoostType::Colorful_bomb);
        MakeSpecials(*this, BoostColorfullBomb, ItemsTypes::BOMB);
        BoostColorfullBomb = 0;
    }
    if (BoostStriped > 0) {
        Spend(BoostType::Stripes);
        MakeSpecials(*this, BoostStriped, ItemsTypes::VERTICAL_STRIPPED);
        BoostStriped = 0;
    }
}

}  // namespace vo
