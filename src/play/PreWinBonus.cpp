// The bonus after a won level: the moves (or a fixed number, on a timed level) left turn into
// striped fruit, then every special on the board goes off one after the other, each followed by
// its cascade. Then the banner, the coins of the stars, the stars and score stored when better,
// and the win window.
#include <algorithm>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SoundCues.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr int kTimedLevelBonusItems = 8;
// Safety bounds: a board that keeps making specials, or keeps lines no cascade can clear, still
// reaches the win window.
constexpr int kMaxSpecialRounds = 200;
constexpr float kMaxQuietWait = 20;

bool HeldBy(const std::vector<Ref<Item>>& list, const Item* it) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Item>& r) { return r.Get() == it; });
}

}  // namespace

std::vector<Item*> LevelManager::GetAllExtaItems() const {
    std::vector<Item*> out;
    for (Item* it : GetItems())
        if (it && it->currentType != ItemsTypes::NONE) out.push_back(it);
    return out;
}

Task LevelManager::PreWinAnimationsCor() {
    if (InitScript* profile = InitScript::Instance; profile && !profile->losingLifeEveryGame)
        profile->AddLife(1);  // the life spent on starting the level comes back
    ShowWindow("Canvas", "CompleteLabel");
    co_await WaitForSeconds{1};

    // Moves left over become striped fruit, each spending its move.
    const int wanted = limitType == LIMIT::MOVES ? Limit : kTimedLevelBonusItems;
    std::vector<Ref<Item>> items;
    for (Item* it : GetRandomItems(wanted))
        items.emplace_back(it);
    for (const Ref<Item>& ref : items) {
        Item* it = ref.Get();
        if (!it || it->destroying) continue;
        if (limitType == LIMIT::MOVES) Limit -= 1;
        it->nextType = Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED
                                                : ItemsTypes::HORIZONTAL_STRIPPED;
        it->ChangeType();
        co_await WaitForSeconds{0.5f};
    }
    co_await WaitForSeconds{0.3f};

    // Every special goes off in turn, each with its full cascade.
    std::vector<Ref<Item>> setOff;
    for (int round = 0; round < kMaxSpecialRounds && GameStatus != GameState::Win; ++round) {
        Item* next = nullptr;
        for (Item* it : GetAllExtaItems())
            if (!HeldBy(setOff, it)) {
                next = it;
                break;
            }
        if (!next) break;  // none left, or only ones that did not go when set off
        setOff.emplace_back(next);
        next->DestroyItem(false, "", false);
        dragBlocked = true;
        co_await WaitForSeconds{0.1f};
        FallingDown();
        co_await WaitForSeconds{1};
        while (dragBlocked)
            co_await WaitForFixedUpdate{};
    }

    // A quiet board: no cascade, no line. Lines that no cascade is clearing get one.
    co_await WaitForSeconds{1};
    // Counted in whole waits: a sum of 0.2 s steps would drift and give one more or one less.
    const int waits = static_cast<int>(kMaxQuietWait / 0.2f + 0.5f);
    for (int waited = 0; waited < waits; ++waited) {
        const bool lines = !GetMatches(FindSeparating::NONE, 3).empty();
        if (!dragBlocked && !lines) break;
        if (lines && !dragBlocked && cascadesRunning == 0) {
            dragBlocked = true;
            FallingDown();
        }
        co_await WaitForSeconds{0.2f};
    }

    ShowWindow("Canvas", "CompleteLabel", false);
    SoundCues::PlayEntry("complete", 0);
    ShowWindow("Canvas", "PreCompleteBanner");
    co_await WaitForSeconds{3};
    ShowWindow("Canvas", "PreCompleteBanner", false);

    PayStarsAndStore();
    advancePending_ = true;
    SetGameStatus(GameState::Win);
}

void LevelManager::PayStarsAndStore() {
    earnedCoinsPerlevel = 0;
    if (stars == 1) earnedCoinsPerlevel = oneStarCoin;
    if (stars == 2) earnedCoinsPerlevel = twoStarCoin;
    if (stars >= 3) earnedCoinsPerlevel = threeStarCoin;
    if (Label* text = cointext.Get()) text->text = std::to_string(earnedCoinsPerlevel);

    // The stars, the best score and the coins of the win in one save: a game killed while the
    // win window shows keeps all three or none.
    if (InitScript* profile = InitScript::Instance) {
        profile->SaveWin(currentLevel, stars, Score, earnedCoinsPerlevel);
        paidCoinsPerlevel = earnedCoinsPerlevel;
        return;
    }
    PreferenceStore& prefs = world().prefs;
    const std::string starsKey = PrefKeys::LevelStars(currentLevel);
    if (prefs.GetInt(starsKey) < stars) prefs.SetInt(starsKey, stars);
    const std::string scoreKey = PrefKeys::Score(currentLevel);
    if (prefs.GetInt(scoreKey) < Score) prefs.SetInt(scoreKey, Score);
    prefs.Save();
}

}  // namespace vo
