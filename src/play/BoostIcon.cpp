/*
 * Turns a press on a boost button into a choice for the level and keeps the stock display current.
 * ActivateBoost goes through its refusals in order, then opens the shop when the count is below 1,
 * arms an in-level kind through LevelManager, or writes a pre-level kind's amount there and ticks
 * the button. Update works apart from presses: it copies the stored stock to the label, and
 * BoostCount reads that label back at the next press.
 */
#include "play/BoostIcon.h"

#include <iterator>
#include <limits>
#include <string>

#include "platform/GameObject.h"
#include "platform/SoundCues.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr std::string_view kCheck = "Indicator/Image/Check";
constexpr std::string_view kCount = "Indicator/Image/Count";
constexpr std::string_view kPlus = "Indicator/Plus";
constexpr std::string_view kLock = "Lock";

// The amounts a pre-level choice hands to the level controller; they do not depend on how large
// the stock is.
constexpr int kPreLevelPackages = 5;
constexpr int kPreLevelStripes = 5;
constexpr int kPreLevelColourBombs = 1;

bool IsPreLevel(BoostType t) {
    return t == BoostType::Packages || t == BoostType::Stripes || t == BoostType::Colorful_bomb;
}

}  // namespace

GameObject* BoostIcon::Part(std::string_view path) const {
    // The placeholder of the level controller sits on no object.
    GameObject* self = gameObject();
    if (!self) return nullptr;
    // A path's position here is its slot in parts_, so a fifth entry needs a larger array.
    const std::string_view known[] = {kCheck, kCount, kPlus, kLock};
    for (size_t i = 0; i < std::size(known); ++i) {
        // Compares addresses, not text: the kept slots serve callers that pass the constants
        // above. Equal text stored at another address falls through to the walk by name.
        if (path.data() != known[i].data()) continue;
        // A part that was absent or is being destroyed is looked up again, so one added or
        // replaced later is still found.
        GameObject* kept = parts_[i].Get();
        if (kept && !kept->isDestroying()) return kept;
        GameObject* found = self->transform.Find(path);
        parts_[i] = found;
        return found;
    }
    return self->transform.Find(path);
}

void BoostIcon::ShowPart(std::string_view path, bool show) const {
    if (GameObject* part = Part(path)) part->SetActive(show);
}

int BoostIcon::StoredStock() const {
    const std::string_view key = PrefKeys::Boost(type);
    if (key.empty() || !gameObject()) return 0;
    return world().prefs.GetInt(key);
}

void BoostIcon::ActivateBoost() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) {
        Debug::Log("A boost button was pressed without a level controller; nothing happens");
        return;
    }
    if (type == BoostType::None) {
        Debug::Log("A boost button without a boost kind was pressed; nothing happens");
        return;
    }
    // Tested before the lock, state and stock checks, so an armed boost can be disarmed whatever
    // those would say.
    if (lm->activatedBoost.Get() == this) {
        Debug::Log("UnCheckBoost");
        UnCheckBoost();
        return;
    }
    const GameState state = lm->gameStatus();
    const bool usable = state == GameState::Playing || state == GameState::Map ||
                        state == GameState::PrePlayNextLevel;
    // A ticked button refuses further presses until InitBoost clears check.
    if (IsLocked() || check || !usable) {
        Debug::Log(std::string("LevelManager.THIS.gameStatus ") + GameStateName(state));
        return;
    }
    if (BoostCount() < 1) {
        OpenBoostShop(type);
        return;
    }
    // While dragging is blocked, a press on an in-level kind does nothing, since the switch below
    // has no case for it.
    if (!IsPreLevel(type) && !lm->DragBlocked()) lm->SetActivatedBoost(this);
    switch (type) {
        case BoostType::Colorful_bomb:
            lm->BoostColorfullBomb = kPreLevelColourBombs;
            Check();
            break;
        case BoostType::Packages:
            lm->BoostPackage = kPreLevelPackages;
            Check();
            break;
        case BoostType::Stripes:
            lm->BoostStriped = kPreLevelStripes;
            Check();
            break;
        default:
            break;
    }
}

void BoostIcon::UnCheckBoost() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    lm->activatedBoost = nullptr;  // straight to the field: disarming this way spends nothing
    lm->UnLockBoosts();
}

// The Lock child's own active flag is the whole lock state; a button without that child counts as
// unlocked.
bool BoostIcon::IsLocked() const {
    const GameObject* lock = Part(kLock);
    return lock && lock->activeSelf();
}

int BoostIcon::BoostCount() const {
    if (const Label* label = boostCount.Get()) {
        const NumberResult<int> v = ReadNumber(label->text, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max());
        if (v) return v.value;
    }
    return StoredStock();
}

void BoostIcon::Check() {
    check = true;
    ShowPart(kCheck, true);
}

void BoostIcon::InitBoost() {
    ShowPart(kCheck, false);
    ShowPart(kCount, true);
    // Clears the amounts of all three kinds, not just this button's, so the reset has to come
    // before any choice is made.
    if (LevelManager* lm = LevelManager::THIS) {
        lm->BoostColorfullBomb = 0;
        lm->BoostPackage = 0;
        lm->BoostStriped = 0;
    }
    check = false;
}

void BoostIcon::LockBoost() {
    ShowPart(kLock, true);
}

void BoostIcon::UnLockBoost() {
    ShowPart(kLock, false);
}

void BoostIcon::ShowPlus(bool show) {
    ShowPart(kPlus, show);
}

void BoostIcon::OpenBoostShop(BoostType boostType) {
    SoundCues::Play("click");
    if (!gameObject()) return;
    GameObject* canvas = world().Find("CanvasGlobal");
    GameObject* shop = canvas ? canvas->transform.Find("BoostShop") : nullptr;
    if (!shop) {
        Debug::Log("The boost shop \"BoostShop\" is not there; no shop opens");
        return;
    }
    if (!shop->SendMessage("SetBoost:" + std::string(PrefKeys::Boost(boostType))))
        shop->SetActive(true);
}

void BoostIcon::OnEnable() {
    // Without this exit, the last line of this method could switch off the whole "Main Camera"
    // object.
    if (gameObject()->name == "Main Camera") return;
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (lm->gameStatus() == GameState::Map) ShowPart(kCheck, false);
    if (!lm->enableInApps) gameObject()->SetActive(false);
}

void BoostIcon::Update() {
    const uint64_t revision = world().prefs.revision();
    // stockRead_ forces the first read, because a fresh store revision and kind could equal the
    // fields' starting values.
    if (!stockRead_ || revision != stockRevision_ || type != stockType_) {
        stock_ = StoredStock();
        stockText_ = std::to_string(stock_);
        stockRevision_ = revision;
        stockType_ = type;
        stockRead_ = true;
    }
    Label* label = boostCount.Get();
    // Text set on the label by other code lasts until the next Update, which puts the stored stock
    // back.
    if (label && label->text != stockText_) label->text = stockText_;
    // What BoostCount would read back from the label, or from the store without one.
    if (!check) ShowPlus(stock_ < 1);
}

}  // namespace vo
