// The level controller's game state: every change goes through SetGameStatus, which runs the
// entry action of the new state (the map, preparing a level, building the board, play, pause,
// the bonus, the win and loss windows, the next level). Also the switch between the map and the
// level, and the rating prompt.
#include <cmath>
#include <string>

#include "board/Square.h"
#include "match/AI.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SoundCues.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "play/ProgressBarScript.h"
#include "profile/AudioPlayers.h"
#include "profile/InitScript.h"
#include "profile/PlayerOptions.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr float kLevelViewSize = 6.5f;

// The map's camera height follows the shape of the screen (height over width, two decimals).
float MapViewSize(Vec2 screen) {
    if (screen.x <= 0) return 5.3f;
    switch (static_cast<int>(std::lround(screen.y / screen.x * 100))) {
        case 160:
            return 6.25f;
        case 178:
            return 5.3f;
        case 150:
            return 5.9f;
        case 133:
            return 5.25f;
        case 167:
            return 6.6f;
        case 125:
            return 4.9f;
        default:
            return 5.3f;
    }
}

}  // namespace

void LevelManager::SetGameStatus(GameState s) {
    GameStatus = s;
    CheckAdsEventsHook(s);
    EnterState(s);
}

void LevelManager::EnterState(GameState s) {
    PreferenceStore& prefs = world().prefs;
    switch (s) {
        case GameState::Map:
            if (prefs.GetInt(PrefKeys::OpenLevelTest) > 0) {
                // Cleared before the level is prepared, so a level that fails to load and sends
                // the game back here cannot take the shortcut again.
                prefs.SetInt(PrefKeys::OpenLevelTest, 0);
                prefs.Save();
                SetGameStatus(GameState::PrepareGame);
            } else {
                EnableMap(true);
            }
            RatePromptCheck();
            break;
        case GameState::PrepareGame:
            ++passLevelCounter;
            PlayLevelMusic();
            PrepareGame();
            break;
        case GameState::PrePlayNextLevel: {
            bool showPopup = true;
            if (prefs.GetInt(PrefKeys::OpenLevelTest) > 0) {
                prefs.SetInt(PrefKeys::OpenLevelTest, 0);
                prefs.Save();
                SetGameStatus(GameState::PrepareGame);
            } else {
                showPopup = NextLevelStep();
            }
            if (showPopup) ShowNextLevelPopup();
            RatePromptCheck();
            break;
        }
        case GameState::Playing:
            // Full pace, or the slower one the player chose: never faster than the rules.
            Time::SetTimeScale(PlayerOptions::Pace(PlayerOptions::Speed()));
            if (AI::THIS) AI::THIS->CheckPossibleCombines();
            break;
        case GameState::GameOver:
            ShowWindow("CanvasGlobal", "MenuFailed");
            showFullScreenHook();
            break;
        case GameState::Pause:
            Time::SetTimeScale(0);
            break;
        case GameState::PreWinAnimations:
            if (!bonus_.IsDone()) {
                Debug::Log("The win bonus is already running");
            } else if (bonusRan_) {
                // A level pays its bonus, its life and its stars once; a second entry only opens
                // the win window again.
                Debug::Log("The win bonus of this level has already run");
                SetGameStatus(GameState::Win);
            } else {
                bonusRan_ = true;
                bonus_ = PreWinAnimationsCor();
            }
            break;
        case GameState::Win:
            ShowWindow("CanvasGlobal", "MenuComplete");
            SoundCues::PlayEntry("complete", 1);
            showFullScreenHook();
            break;
        case GameState::WaitForPopup:
            InitLevel();
            break;
        case GameState::PreFailed:
            ShowWindow("CanvasGlobal", "PreFailed");
            OfferVideoToContinue();
            break;
        default:
            break;
    }
}

void LevelManager::PrepareGame() {
    SetActivatedBoost(nullptr);  // disarmed, not spent: the state is not Playing
    Score = 0;
    stars = 0;
    moveID = 0;
    for (const Ref<GameObject>& obj :
         {blocksObject, ingrObject, scoreTargetObject, star1Anim, star2Anim, star3Anim})
        if (GameObject* o = obj.Get()) o->SetActive(false);
    collectItems = {CollectItems::None, CollectItems::None};
    ingrTarget = {Ingredients::None, Ingredients::None};
    ingrCountTarget = {0, 0};
    SetTargetBlocks(0);
    // Nothing of the level before may reach into this one: its timer, its flights, its bonus.
    levelTimer_.Stop();
    bonus_.Stop();
    bonusRan_ = false;
    ingredientFly = false;
    lastDraggedItem = nullptr;
    lastSwitchedItem = nullptr;
    destroyAnyway.clear();
    cascade.beltsDue = false;

    EnableMap(false);
    if (GameObject* field = GameField.Get()) field->transform.localPosition = Vec3::Zero();
    firstSquarePosition = {0, 0};
    squaresArray.assign(static_cast<size_t>(std::max(0, maxRows) * std::max(0, maxCols)),
                        Ref<Square>());
    LoadLevel();
    if (!levelLoaded) {
        // Playing on would build the board of whatever level was loaded before.
        Debug::Log("Level " + std::to_string(currentLevel) +
                   " could not be loaded; back to the map");
        SetGameStatus(GameState::Map);
        return;
    }
    SetTargetBlocks(CountFileLayers());
    // The bar was shown before the file was read: its star markers follow the new thresholds.
    if (ProgressBarScript* bar = ProgressBarScript::Instance) {
        bar->ResetBar();
        bar->PrepareStars();
    }
    ShowWindow("Canvas", "PrePlay");
    ShowInGameBoostsHook();
}

void LevelManager::EnableMap(bool enable) {
    Camera* camera = Camera::main();
    if (enable) {
        if (camera) camera->orthographicSize = MapViewSize(world().screenSize);
        if (GameObject* field = GameField.Get()) field->SetActive(false);
    } else {
        InitScript::DateOfExit = world().app.Now().ToString();
        latstMatchColor = -1;
        if (camera) {
            camera->orthographicSize = kLevelViewSize;
            camera->transform().localPosition = {0, 0, -10};
        }
        // The interface's touch input starts afresh: a press held from the map ends here.
        world().ui.pressed = nullptr;
        world().ui.scroll = nullptr;
    }
    if (GameObject* map = LevelsMap.Get()) map->SetActive(enable);
    if (GameObject* level = Level.Get()) level->SetActive(!enable);
    ClearBoard();
}

bool LevelManager::NextLevelStep() {
    EnableMap(true);
    if (!advancePending_) {
        // Only a won level moves the game on, and only once.
        Debug::Log("No won level to follow: the open level stays " +
                   std::to_string(PlayerPrefs::GetInt(PrefKeys::OpenLevel)));
        return true;
    }
    advancePending_ = false;
    PreferenceStore& prefs = world().prefs;
    // An absent "OpenLevel" is level 1, as the loader reads it.
    const int n = std::max(1, prefs.GetInt(PrefKeys::OpenLevel));
    if (!world().resources.LoadText("Levels/" + std::to_string(n + 1))) {
        Debug::Log("Level " + std::to_string(n) + " is the last level; the map stays on it");
        return false;
    }
    fromLevelComplete = true;
    PreviousLevel = n;
    prefs.SetInt(PrefKeys::OpenLevel, n + 1);
    prefs.Save();
    LoadLevel();
    InitScript::openLevel = n + 1;
    return true;
}

Task LevelManager::ShowNextLevelPopup() {
    co_await WaitForSeconds{1};
    // One question at a time: the next level's start window waits for the rating prompt's answer.
    while (InitScript::Instance && InitScript::Instance->rate &&
           InitScript::Instance->rate->activeSelf())
        co_await NextFrame{};
    ShowWindow("CanvasGlobal", "MenuPlay");
}

void LevelManager::RatePromptCheck() {
    InitScript* profile = InitScript::Instance;
    if (!profile || passLevelCounter <= 0 || profile->ShowRateEvery <= 0) return;
    if (passLevelCounter % profile->ShowRateEvery != 0) return;
    if (world().prefs.GetInt(PrefKeys::Rated) != 0) return;
    profile->ShowRate();
}

void LevelManager::PlayLevelMusic() {
    AudioSource* player = AudioPlayers::Find(world(), AudioPlayers::kMusicObject);
    if (!player) return;
    player->Stop();
    player->loop = true;
    player->isMusic = true;
    if (AudioClip tune = world().audio.Find(AudioPlayers::kLevelTune); tune.valid())
        player->clip = tune;
    player->Play();
}

void LevelManager::ShowNextLevelButton() {
    if (GameObject* b = NextButton.Get()) b->SetActive(true);
}

void LevelManager::HideNextLevelButton() {
    if (GameObject* b = NextButton.Get()) b->SetActive(false);
}

GameObject* LevelManager::ShowWindow(std::string_view root, std::string_view window, bool show) {
    // A world without the level's windows at all (the board lab) plays on without them; a root
    // that lacks one of its windows is a fault of the layout.
    GameObject* r = world().Find(root);
    if (!r) return nullptr;
    GameObject* w = r->transform.Find(window);
    if (!w) {
        Debug::Log(std::string("Window ") + std::string(root) + "/" + std::string(window) +
                   " not found");
        return nullptr;
    }
    w->SetActive(show);
    return w;
}

}  // namespace vo
