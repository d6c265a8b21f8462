// Each kind of goal won and lost, on moves and on time, played through the board lab: a board set
// up item by item, one swap, then the clock until the level is decided. Nothing new drops in, so
// the outcome follows from the rules alone. Then a counted piece's flight on the level screen.
#include <gtest/gtest.h>

#include <string>

#include "common/LevelWorld.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "tools/BoardLab.h"
#include "tools/Scenario.h"

namespace vo::test {

namespace {

// The swap "SWAP 1 2 down" makes a line of three 0s in row 2 (and nothing else).
const std::string kItems =
    "ITEMS\n"
    "0 1 2 3\n"
    "1 2 3 0\n"
    "0 3 0 1\n"
    "2 0 1 2\n"
    "SWAP 1 2 down\n";

// An ingredient over a line in the bottom row: "SWAP 2 2 down" clears the line and lets the
// ingredient down to the exit.
const std::string kIngredientItems =
    "ITEMS\n"
    "1 2 3 0\n"
    "2 3 0 1\n"
    "I1 1 0 3\n"
    "0 0 2 1\n"
    "SWAP 2 2 down\n";

std::string Level(int mode, const std::string& limit, const std::string& stars,
                  const std::string& collect, const std::string& rows) {
    return LevelText(rows, "MODE " + std::to_string(mode) + "\nLIMIT " + limit +
                               "\nCOLOR LIMIT 4\nSTARS " + stars + "\nCOLLECT COUNT " + collect +
                               "\nCOLLECT ITEMS " + (mode == 1 || mode == 2 ? "1/0" : "0/0") +
                               "\n");
}

const std::string kPlain = "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n";
// Layers under the line the swap makes, and one out of its reach.
const std::string kLayersUnderLine = "10 10 10 10\n10 10 10 10\n20 20 20 10\n10 10 10 10\n";
const std::string kLayerAside = "10 10 10 20\n10 10 10 10\n20 20 20 10\n10 10 10 10\n";

struct GoalCase {
    const char* name;
    std::string scenario;
    GameState outcome;  // Win, or PreFailed: the continue offer of a lost level
    int stars;          // when the level is decided
};

class Goals : public ::testing::TestWithParam<GoalCase> {};

TEST_P(Goals, AreWonOrLost) {
    const GoalCase& c = GetParam();
    ScenarioParse parsed = ReadScenario(c.scenario);
    ASSERT_TRUE(parsed.ok()) << parsed.error.line << ": " << parsed.error.message;
    BoardLab lab({.seed = 3, .refill = false});
    ScenarioError err;
    ASSERT_TRUE(lab.Load(*parsed.scenario, err)) << err.line << ": " << err.message;
    ASSERT_TRUE(lab.PlaySwap(parsed.scenario->swaps.front()));
    LevelManager& lm = lab.level();
    // A timed level is decided by its clock; the bonus of a won level runs to the win.
    lab.platform().RunUntil(
        [&] {
            const GameState s = lm.gameStatus();
            return s == GameState::Win || s == GameState::PreFailed;
        },
        60);
    EXPECT_EQ(std::string(GameStateName(lm.gameStatus())), GameStateName(c.outcome));
    // A won level's bonus adds to the score, so a win may earn more than its first star.
    if (c.outcome == GameState::Win)
        EXPECT_GE(lm.stars, c.stars);
    else
        EXPECT_EQ(lm.stars, c.stars);
    EXPECT_GE(lm.Limit, 0) << "the limit never reads below zero once decided";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Goals,
    ::testing::Values(
        // A score level runs to the end of its limit and is won with the first star.
        GoalCase{"ScoreWonOnTheLastMove", Level(0, "0/1", "30/60/90", "0/0", kPlain) + kItems,
                 GameState::Win, 1},
        GoalCase{"ScoreOneShortOfTheStar", Level(0, "0/1", "40/60/90", "0/0", kPlain) + kItems,
                 GameState::PreFailed, 0},
        GoalCase{"ScoreWonWhenTheTimeIsUp", Level(0, "1/4", "30/60/90", "0/0", kPlain) + kItems,
                 GameState::Win, 1},
        GoalCase{"ScoreLostWhenTheTimeIsUp", Level(0, "1/4", "31/60/90", "0/0", kPlain) + kItems,
                 GameState::PreFailed, 0},
        // Three 0s are fruit 1: a collect goal is won as soon as it is met.
        GoalCase{"CollectWonWithMovesLeft", Level(1, "0/5", "30/60/90", "3/0", kPlain) + kItems,
                 GameState::Win, 1},
        GoalCase{"CollectOneShort", Level(1, "0/1", "30/60/90", "4/0", kPlain) + kItems,
                 GameState::PreFailed, 1},
        GoalCase{"CollectWonBeforeTheTimeIsUp",
                 Level(1, "1/30", "30/60/90", "3/0", kPlain) + kItems, GameState::Win, 1},
        GoalCase{"CollectMetButNoStar", Level(1, "0/1", "40/60/90", "3/0", kPlain) + kItems,
                 GameState::PreFailed, 0},
        // Each layer scores 100.
        GoalCase{"LayersWon", Level(3, "0/5", "300/600/900", "0/0", kLayersUnderLine) + kItems,
                 GameState::Win, 1},
        GoalCase{"LayerLeftWhenMovesRunOut",
                 Level(3, "0/1", "300/600/900", "0/0", kLayerAside) + kItems, GameState::PreFailed,
                 1},
        GoalCase{"LayerLeftWhenTimeRunsOut",
                 Level(3, "1/4", "300/600/900", "0/0", kLayerAside) + kItems, GameState::PreFailed,
                 1},
        GoalCase{"IngredientBroughtDown",
                 Level(2, "0/3", "30/60/90", "1/0", kPlain) + kIngredientItems, GameState::Win, 1},
        GoalCase{"IngredientBroughtDownInTime",
                 Level(2, "1/30", "30/60/90", "1/0", kPlain) + kIngredientItems, GameState::Win, 1},
        GoalCase{"SecondIngredientMissing",
                 Level(2, "0/1", "30/60/90", "2/0", kPlain) + kIngredientItems,
                 GameState::PreFailed, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Goals, TwoSlotsOfOneFruitAreOneGoal) {
    // Slots {fruit 3, fruit 3} with counts {10, 5}: one goal of 15.
    BoardLab lab({.seed = 1, .refill = false});
    ScenarioError err;
    ScenarioParse parsed = ReadScenario(
        "MODE 1\nSIZE 4/4\nLIMIT 0/5\nCOLOR LIMIT 4\nSTARS 10/20/30\nCOLLECT COUNT 10/5\n"
        "COLLECT ITEMS 3/3\n" +
        kPlain + kItems);
    ASSERT_TRUE(parsed.ok());
    ASSERT_TRUE(lab.Load(*parsed.scenario, err)) << err.message;
    EXPECT_EQ(lab.level().ingrCountTarget, (std::array<int, 2>{15, 0}));
    EXPECT_EQ(lab.level().collectItems[1], CollectItems::None);
}

}  // namespace

namespace {

// On the level screen: a counted fruit flies from its square to its goal picture, spinning; the
// goal counts it when it sets off, and the level is decided when it arrives.
TEST(Goals, ACountedFruitFliesToItsPanelAndTheLevelIsDecidedOnArrival) {
    test::LevelWorld w;
    w.AddLevel(904, SmallLevel("MODE 1\nSTARS 10/20/30\nCOLLECT COUNT 1/0\nCOLLECT ITEMS 1/0"));
    ASSERT_TRUE(w.StartLevel(904));
    Item* fruit = nullptr;
    for (Item* it : w.lm->GetItems())
        if (it && it->COLOR == 0 && it->currentType == ItemsTypes::NONE) fruit = it;
    ASSERT_NE(fruit, nullptr);
    fruit->DestroyItem(true);
    EXPECT_EQ(w.lm->ingrCountTarget[0], 0) << "counted as it sets off";
    EXPECT_EQ(w.lm->FlightsUnderWay(), 1);
    GameObject* copy = w.hp.world.Find("TargetFlight");
    ASSERT_NE(copy, nullptr);
    const Ref<GameObject> flight = copy;
    const Vec2 icon = w.hp.ScreenPointOf(w.Window("Goals")->transform.Find("Ingr/Ingr1"));
    const Vec3 panel = Camera::main()->ScreenToWorldPoint({icon.x, icon.y, 0});
    const float start = Distance(copy->transform.position().xy(), panel.xy());
    w.hp.Advance(0.6);
    ASSERT_TRUE(flight);
    EXPECT_LT(Distance(flight->transform.position().xy(), panel.xy()), start);
    EXPECT_NE(flight->transform.localRotation, 0) << "it spins";
    EXPECT_EQ(w.lm->gameStatus(), GameState::Playing) << "decided only when it arrives";
    ASSERT_TRUE(w.hp.RunUntil([&] { return !flight; }, 1.5)) << "a flight ends";
    EXPECT_FALSE(w.lm->ingredientFly);
    EXPECT_EQ(w.lm->FlightsUnderWay(), 0);
    EXPECT_EQ(w.lm->gameStatus(), GameState::PreWinAnimations);
}

}  // namespace

}  // namespace vo::test
