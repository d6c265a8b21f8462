/*
 * Assembles the level half of the game screen and wires it to the LevelManager. BuildLevelScreen
 * registers the templates, makes the roots and the controller, fills in the settings, and then
 * lets the builders of the display, banners, tutorial and windows add their parts. Many of these
 * parts are handed over through lm.screen, so the controller has to exist before they are built.
 * The display hangs from "Level" and the windows from a root of their own, which lets the level be
 * hidden while a window is open.
 */
#include "screens/LevelScreen.h"

#include <string>

#include "art/Art.h"
#include "match/AI.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "play/LevelTemplates.h"
#include "play/ProgressBarScript.h"
#include "profile/AppLinks.h"
#include "screens/BoostButtons.h"
#include "screens/FirstMeetingWindow.h"
#include "screens/GameScreen.h"
#include "screens/LevelParts.h"
#include "screens/LevelTutorial.h"
#include "screens/LevelWindows.h"
#include "screens/SettingsWindow.h"
#include "screens/ShopWindows.h"
#include "ui/AnimationManager.h"
#include "ui/BannerClearance.h"
#include "ui/MovesLabel.h"
#include "ui/WindowStack.h"

namespace vo::screens {

namespace {

constexpr Color kBarBack = Color::Rgb(0x3a1f4a, 0.85f);
constexpr Color kBarFill = Color::Rgb(0xf2c230);
constexpr Color kBoxBack = Color::Rgb(0x3a1f4a, 0.7f);
constexpr float kBarWidth = 260;

void Settings(World& world, LevelManager& lm) {
    const SpriteStore& s = world.sprites;
    // Entry 0 is an empty sprite, so ingredients 1 and 2 sit at their own numbers. The six fruits
    // follow, fruit c at index 3 + c: fruit 0 at 3 and fruit 5 at 8.
    lm.ingrediendSprites = {Sprite{}, s.Find("ingredient_1"), s.Find("ingredient_2")};
    for (int c = 0; c < 6; ++c) {
        lm.ingrediendSprites.push_back(s.Find("item_" + std::to_string(c)));
        // The two colour lists have no such offset: fruit c is entry c in both.
        lm.scoresColors.push_back(art::FruitColor(c));
        lm.scoresColorsOutline.push_back(Color::Rgb(0x3a1f4a));
    }
    // The texts are chosen by position, so their order has to match the order of the goals that
    // index them.
    lm.targetDiscriptions = {"Score %n points", "Clear every cover layer",
                             "Bring the ingredients down", "Collect the fruit"};
    lm.showPopupScores = true;
    lm.FailedCost = kContinuePrice;
    lm.startOnMap = true;
}

// Moves or seconds left, the score with its bar and star markers, the goal panels, pause.
void BuildHud(GameObject* canvas, LevelManager& lm) {
    World& world = canvas->world();
    Picture(canvas, "TopPanel", "panel", {700, 190}, {0, 535});

    Flat(canvas, "LimitBox", kBoxBack, {150, 130}, {-255, 545}, 20);
    // The picture says moves or time; the counter below it turns red near the end.
    Image* kind = Picture(canvas, "MovesLabel", "icon_moves", {46, 46}, {-255, 585});
    auto* movesLabel = kind->gameObject()->AddComponent<MovesLabel>();
    // Moves come first and time second; the picture above is built with the first.
    movesLabel->sprites = {world.sprites.Find("icon_moves"), world.sprites.Find("icon_time")};
    CounterText(canvas, "Limit", 64, {140, 76}, {-255, 530});

    // The score counts up against the bar's right end; its caption holds the left end.
    Text(canvas, "ScoreCaption", "Score", 32, {120, 50}, {-99, 590}, false)->align =
        TextAlign::Left;
    CounterText(canvas, "Score", 40, {170, 56}, {24, 590})->align = TextAlign::Right;
    // The back is 8 wider and 10 taller than the fill, which leaves a rim of 4 at the ends and 5
    // above and below.
    Image* back = Flat(canvas, "ProgressBar", kBarBack, {kBarWidth + 8, 34}, {-25, 540}, 17);
    Image* fill = Flat(back->gameObject(), "Fill", kBarFill, {kBarWidth, 24}, {0, 0}, 12);
    GameObject* bar = fill->gameObject();
    bar->SetActive(false);  // the bar takes its markers when it is shown
    auto* script = bar->AddComponent<ProgressBarScript>();
    // Pointers to the controller's three references let the loop below fill them in star order.
    Ref<GameObject>* marks[] = {&lm.screen.star1Anim, &lm.screen.star2Anim, &lm.screen.star3Anim};
    for (int i = 0; i < 3; ++i) {
        // An empty star on the bar, with the lit star as its only child.
        GameObject* marker = Picture(bar, "Star" + std::to_string(i + 1), "icon_star_empty",
                                     {46, 46}, {kBarWidth / 2, 0})
                                 ->gameObject();
        // The bar script gets the empty marker and the controller the lit star inside it. Moving a
        // marker along the bar therefore takes its lit star with it. All three start at the bar's
        // right end, x = 130.
        GameObject* lit = Picture(marker, "Lit", "icon_star", {46, 46}, {0, 0})->gameObject();
        script->stars[static_cast<size_t>(i)] = marker;
        *marks[i] = lit;
    }
    // Shown only now that all three entries of the script's stars are set; doing this before the
    // loop would show the bar with unset markers.
    bar->SetActive(true);

    // The empty braces take the default sizes of GoalPanelSizes, which are those of the head-up
    // display.
    const GoalPanelRefs goals = GoalPanels(Node(canvas, "Goals", {262, 555}), {});
    // All three start hidden because they overlap; the controller gets the references and can show
    // the one that fits the goal.
    for (const Ref<GameObject>& panel : {goals.ingr, goals.blocks, goals.score})
        panel->SetActive(false);
    lm.screen.ingrObject = goals.ingr;
    lm.screen.blocksObject = goals.blocks;
    lm.screen.scoreTargetObject = goals.score;
    lm.screen.ingrIcons = goals.ingrIcons;

    // The pause window is looked up at the press and not here, since the windows are built after
    // this display. A press outside of play, such as while a level is ending, does nothing.
    PressButton(canvas, "Pause", "icon_pause", {90, 90}, {-300, -585}, "", [&world] {
        LevelManager* level = LevelManager::THIS;
        if (!level || level->gameStatus() != GameState::Playing) return;
        if (GameObject* root = world.Find("CanvasGlobal"))
            if (GameObject* pause = root->transform.Find("MenuPause")) pause->SetActive(true);
    });
}

}  // namespace

LevelManager* BuildLevelScreen(World& world) {
    // Registration comes first so that the templates are there before anything asks for a board
    // part or a score popup.
    RegisterLevelTemplates(world);
    RegisterPopupTemplate(world);

    GameObject* field = world.CreateObject("GameField");
    field->transform.localScale = {GameScreen::kBoardScale, GameScreen::kBoardScale, 1};
    field->SetActive(false);  // shown when a level's board is built

    GameObject* level = world.CreateObject("Level");
    GameObject* canvas = world.CreateObject("Canvas", level);
    // The three canvases stack by order: the display at 0, score popups at 5 above it, and windows
    // at 10 above both.
    canvas->AddComponent<Canvas>()->sortingOrder = 0;
    GameObject* scores = world.CreateObject("CanvasScore");
    scores->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* menus = world.CreateObject("CanvasGlobal");
    menus->AddComponent<Canvas>()->sortingOrder = 10;
    menus->AddComponent<WindowStack>();

    GameObject* controller = world.CreateObject("LevelManager");
    auto* lm = controller->AddComponent<LevelManager>();
    lm->board.GameField = field;
    lm->screen.Level = level;
    lm->screen.scoreCanvas = scores;
    // The question is answered afresh at each call. The callback keeps a reference to the world,
    // which therefore has to outlive the controller.
    lm->screen.menuWindowShown = [&world] { return AnimationManager::AnyWindowShown(world); };
    Settings(world, *lm);
    world.CreateObject("AI")->AddComponent<AI>();

    BuildHud(canvas, *lm);
    // The controller keeps the buttons returned here. The loop below finds their holder by the
    // name "Boosts", as it finds "Pause" by its name.
    lm->InGameBoosts = BuildInGameBoostButtons(canvas, {40, -575});
    // The row along the bottom edge stands above an advert banner while one shows.
    for (const char* bottom : {"Pause", "Boosts"})
        if (GameObject* o = canvas->transform.Find(bottom)) o->AddComponent<BannerClearance>();
    BuildLevelBanners(canvas, *lm);
    BuildLevelTutorial(level);
    BuildMenuWindows(menus, *lm);
    BuildShopWindows(menus, *lm);
    BuildSettingsWindow(menus, AppLinks::Load(world));
    BuildFirstMeetingWindow(menus);
    // This hides the display, the in-level banners and the tutorial together, as they all hang
    // from "Level". The menu windows do not, so they can still open over the map.
    level->SetActive(false);  // the map comes first
    return lm;
}

}  // namespace vo::screens
