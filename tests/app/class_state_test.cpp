// Every class-wide value of the game lives in the world: what one world sets, a fresh world does
// not see, so a run, a test or a level lab never starts with the state of the one before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobGA.h"
#include "ads/FbVideoAd.h"
#include "ads/GameCodes.h"
#include "ads/GoogleMobileAdsScript.h"
#include "ads/InGameFBAd.h"
#include "ads/MenuFBAd.h"
#include "board/Board.h"
#include "dev/DevTools.h"
#include "map/LevelsMap.h"
#include "map/ScrollSnapRect.h"
#include "match/AI.h"
#include "match/Cascade.h"
#include "platform/SoundCues.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "play/ProgressBarScript.h"
#include "profile/CoinPurchases.h"
#include "profile/InitScript.h"
#include "profile/LIFESAddCounter.h"
#include "profile/PlayedLevel.h"
#include "ui/MusicBase.h"
#include "ui/SoundBase.h"

namespace vo::test {

namespace {

// One class-wide value. Both functions act on whichever world is current when they are called, so
// the same row can set a value in one world and test it in another.
struct Row {
    const char* name;
    std::function<void()> set;        // a value other than the default, in the current world
    std::function<bool()> isDefault;  // as a new world has it
};

// Never read through: the rows only store and compare it.
alignas(std::max_align_t) char g_somewhere[64];

// `field` stands for a slot that each world has for itself, and get() finds the slot of the
// current world. The type of `value` is not deduced, so P comes from the field alone and a literal
// converts to the field's type. For Score, set stores 1200 and isDefault compares with a
// value-initialized Type. A `value` equal to that default would fail the test, since set would
// change nothing.
template <class P>
Row Value(const char* name, const P& field, typename P::Type value) {
    // The lambdas keep the field's address and not its content, so each call reads afresh. The
    // field must outlive the row, which the static members used below do.
    const P* f = std::addressof(field);
    return {name, [f, value] { f->get() = value; }, [f] { return f->get() == typename P::Type{}; }};
}

// A non-null address is enough to differ from the default null, so no real manager, board or sound
// object has to be built. The cast result must not be dereferenced, and no code that uses these
// instances may run while it is stored.
template <class P>
Row Pointer(const char* name, const P& field) {
    using T = typename P::Type;
    return Value(name, field, reinterpret_cast<T>(g_somewhere));
}

// Events have no value to compare, so having a listener counts as being set. The generic lambda
// accepts whatever arguments an event passes and does nothing with them.
template <class P>
Row Listeners(const char* name, const P& field) {
    const P* f = std::addressof(field);
    return {name, [f] { f->Add([](auto&&...) {}); }, [f] { return f->empty(); }};
}

// Recognised by its type alone: the row for LevelsMap::progress tests with dynamic_cast whether
// this manager is the one in use.
struct OtherProgress : IMapProgressManager {
    int LoadLevelStarsCount(int) override { return 3; }
    void SaveLevelStarsCount(int, int) override {}
    void ClearLevelProgress(int) override {}
};

// A new class-wide value needs a row here to be covered. The two LevelsMap rows are written out
// because instance() and progress() are functions: the first is set by adding a real component,
// the second by handing over a manager.
std::vector<Row> Rows() {
    return {
        Pointer("LevelManager::THIS", LevelManager::THIS),
        Pointer("AI::THIS", AI::THIS),
        Pointer("InitScript::Instance", InitScript::Instance),
        Pointer("CoinPurchases::Instance", CoinPurchases::Instance),
        Pointer("ProgressBarScript::Instance", ProgressBarScript::Instance),
        Pointer("SoundBase::Instance", SoundBase::Instance),
        Pointer("MusicBase::Instance", MusicBase::Instance),
        Pointer("SoundCues::holder", SoundCues::holder),
        Pointer("Board::current", Board::current),
        Pointer("Cascade::current", Cascade::current),
        Pointer("PlayedLevel::current", PlayedLevel::current),
        Pointer("DevTools::Instance", DevTools::Instance),
        Pointer("ScrollSnapRect::instance", ScrollSnapRect::instance),
        Pointer("GameCodes::instance", GameCodes::instance),
        Pointer("FbVideoAd::instance", FbVideoAd::instance),
        Pointer("MenuFBAd::instance", MenuFBAd::instance),
        Pointer("InGameFBAd::instance", InGameFBAd::instance),
        Pointer("AdmobGA::load", AdmobGA::load),
        Pointer("GoogleMobileAdsScript::advertise", GoogleMobileAdsScript::advertise),
        {"LevelsMap::instance",
         [] {
             // Taken when the row is set, so the component is created in the world under test.
             World& w = World::Current();
             w.CreateObject("LevelsMap")->AddComponent<LevelsMap>();
         },
         [] { return LevelsMap::instance() == nullptr; }},
        {"LevelsMap::progress",
         [] { LevelsMap::OverrideMapProgressManager(std::make_unique<OtherProgress>()); },
         [] { return dynamic_cast<OtherProgress*>(&LevelsMap::progress()) == nullptr; }},
        Value("LevelManager::Score", LevelManager::Score, 1200),
        Value("LevelManager::PreviousLevel", LevelManager::PreviousLevel, 7),
        Value("LevelManager::fromLevelComplete", LevelManager::fromLevelComplete, true),
        Listeners("LevelManager::OnMapState", LevelManager::OnMapState),
        Listeners("LevelManager::OnEnterGame", LevelManager::OnEnterGame),
        Listeners("LevelManager::OnLevelLoaded", LevelManager::OnLevelLoaded),
        Listeners("LevelManager::OnMenuPlay", LevelManager::OnMenuPlay),
        Listeners("LevelManager::OnMenuComplete", LevelManager::OnMenuComplete),
        Listeners("LevelManager::OnStartPlay", LevelManager::OnStartPlay),
        Listeners("LevelManager::OnWin", LevelManager::OnWin),
        Listeners("LevelManager::OnLose", LevelManager::OnLose),
        Listeners("LevelManager::OnDeveloperKeys", LevelManager::OnDeveloperKeys),
        Listeners("LevelsMap::LevelSelected", LevelsMap::LevelSelected),
        Listeners("LevelsMap::LevelReached", LevelsMap::LevelReached),
        Value("InitScript::openLevel", InitScript::openLevel, 12),
        Value("InitScript::RestLifeTimer", InitScript::RestLifeTimer, 300.f),
        Value("InitScript::DateOfExit", InitScript::DateOfExit, "2026-05-31 08:00:00"),
        Value("InitScript::DateOfRestLife", InitScript::DateOfRestLife, DateTime{42}),
        Value("InitScript::timeForReps", InitScript::timeForReps, "14:58"),
        Value("InitScript::Lifes", InitScript::Lifes, 3),
        Value("InitScript::Coins", InitScript::Coins, 500),
        Value("InitScript::waitedPurchaseGems", InitScript::waitedPurchaseGems, 100),
        Value("InitScript::sound", InitScript::sound, true),
        Value("InitScript::music", InitScript::music, true),
        Value("LIFESAddCounter::TimeLeft", LIFESAddCounter::TimeLeft, 60.f),
    };
}

}  // namespace

// Four passes over the rows: set everything in the first world, find defaults in a second, find
// the first world's values intact, then destroy it and find defaults in a third. Constructing a
// world also makes it the current one, which the rows rely on.
TEST(ClassState, AValueSetInOneWorldIsNotSeenInAFreshWorld) {
    // Held by pointer so that it can be destroyed in the middle of the test, before the last world
    // is built.
    auto first = std::make_unique<World>(1);
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Checked before setting, since a field that started out with another value would make the
        // later comparisons meaningless.
        ASSERT_TRUE(row.isDefault()) << "a new world starts with the default";
        row.set();
        // Proves that the row really changes something; without it a set that did nothing would
        // pass the fresh-world check.
        EXPECT_FALSE(row.isDefault());
    }
    {
        // Lives beside the first world, so a value shared between the two would show here. The
        // block ends its life before the first world is read again.
        World fresh(2);
        for (const Row& row : Rows())
            EXPECT_TRUE(row.isDefault()) << row.name << " leaked into a fresh world";
    }
    // Building the second world moved the current world away from this one, so it has to be chosen
    // again before its values can be read.
    first->MakeCurrent();
    for (const Row& row : Rows())
        EXPECT_FALSE(row.isDefault()) << row.name << " of the first world was lost";
    // The order matters: the first world must be gone before the next is built, so that a value
    // surviving its destruction would be caught.
    first.reset();
    World after(3);
    for (const Row& row : Rows())
        EXPECT_TRUE(row.isDefault()) << row.name << " outlived its world";
}

}  // namespace vo::test
