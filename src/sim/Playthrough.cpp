/*
 * Builds a level in its own headless world and steps it frame by frame until the run is decided.
 * The constructor registers the level's text, sets the preferences that open it and adds the
 * MovePlayer; Start must then bring the game into play before moves are made. PlayToEnd steps
 * until Over() holds, and Outcome reads the result from the level manager and the player's
 * counters. Methods that advance the world make it current first, so runs can take turns.
 */
#include "sim/Playthrough.h"

#include <algorithm>

#include "board/BoardTypes.h"

#include "art/Art.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"
#include "screens/LevelScreen.h"
#include "screens/ScreenParts.h"
#include "sim/MovePlayer.h"

namespace vo::sim {

namespace {

// Measured past the thinking time: with thinkSeconds at 0.3, a run is over once its board has been
// quiet for more than 20.3 virtual seconds without a move.
constexpr float kStallSeconds = 20;

// A continue offer already counts as an end, so a run stops there without waiting for its answer.
// The bonus phase is left out because Over() treats it according to playBonus.
bool Ended(GameState s) {
    return s == GameState::PreFailed || s == GameState::GameOver || s == GameState::Win;
}

}  // namespace

Playthrough::Playthrough(const LevelSource& level, uint64_t seed, PlayOptions options)
    : options_(options), hp_(std::make_unique<HeadlessPlatform>(seed)) {
    hp_->frameStep = options_.frameStep;
    World& w = hp_->world;
    w.MakeCurrent();
    w.idleMotion = false;  // nobody watches a run
    // Stored under the level's number, so a draft read from another file is played in place of the
    // level with that number.
    w.resources.SetText("Levels/" + std::to_string(level.number), level.text);
    art::RegisterArt(w);
    // As --level opens a level: chosen on the map, then the shortcut straight into it.
    PreferenceStore& prefs = w.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, level.number);
    prefs.SetInt(PrefKeys::LastUnlock, level.number);
    prefs.SetInt(PrefKeys::OpenLevelTest, level.number);
    prefs.Save();
    // The "game" screen as the window builds it, less the level map: a run never goes back to
    // it, and the map would read every level file of the data folder for its markers.
    Camera* camera = screens::MakeCamera(w, screens::GameScreen::kViewSize);
    screens::MakeBackground(w, *camera, "background_game");
    screens::BuildLevelScreen(w);
    w.CreateObject("InitScript")->AddComponent<InitScript>();
    GameObject* obj = w.CreateObject("MovePlayer");
    w.DontDestroyOnLoad(obj);
    player_ = obj->AddComponent<MovePlayer>();
    player_->thinkSeconds = options_.thinkSeconds;
    player_->checkInvariants = options_.checkInvariants;
}

Playthrough::~Playthrough() {
    // The body runs before the members are destroyed, so the world is still the current one while
    // it is torn down.
    hp_->world.MakeCurrent();
}

LevelManager& Playthrough::level() const {
    return *LevelManager::THIS;
}

double Playthrough::VirtualSeconds() const {
    return hp_->world.time.realtimeSinceStartup;
}

bool Playthrough::Start() {
    hp_->world.MakeCurrent();
    return hp_->RunUntil(
        [] { return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing; },
        30);
}

void Playthrough::Step() {
    hp_->world.MakeCurrent();
    hp_->Step();
}

bool Playthrough::Over() const {
    const LevelManager* lm = LevelManager::THIS;
    // A missing level manager ends the run here, before the checks below would read its state.
    if (!lm || Ended(lm->gameStatus()) || VirtualSeconds() >= options_.maxSeconds) return true;
    if (player_->StalledSeconds() > kStallSeconds) return true;
    return !options_.playBonus && lm->gameStatus() == GameState::PreWinAnimations;
}

RunOutcome Playthrough::PlayToEnd() {
    hp_->world.MakeCurrent();
    while (!Over())
        hp_->Step();
    // With playBonus on, the loop does not stop for the bonus itself, so this serves a run that
    // left it mid-bonus, as when maxSeconds ran out there.
    if (options_.playBonus && LevelManager::THIS &&
        LevelManager::THIS->gameStatus() == GameState::PreWinAnimations)
        hp_->RunUntil(
            [] { return LevelManager::THIS->gameStatus() != GameState::PreWinAnimations; }, 600);
    return Outcome();
}

RunOutcome Playthrough::Outcome() const {
    RunOutcome o;
    const LevelManager* lm = LevelManager::THIS;
    const MovePlayer& p = *player_;
    o.moves = lm ? lm->moveID : 0;
    o.reshuffles = p.reshuffles;
    o.cascadeWaves = p.cascadeWaves;
    o.invariantFailures = p.invariantFailures;
    o.firstFailure = p.firstFailure;
    // Without a level the other fields keep their defaults, so such a run reads as neither won nor
    // stuck.
    if (!lm) return o;
    const GameState s = lm->gameStatus();
    o.state = GameStateName(s);
    o.won = s == GameState::PreWinAnimations || s == GameState::Win;
    o.stuck = !o.won && !Ended(s);
    o.score = LevelManager::Score;
    o.stars = lm->stars;
    // movesLeftAtWin is -1 until the player has seen the win, and that must not show as a count.
    o.movesLeft = o.won ? std::max(0, p.movesLeftAtWin) : 0;
    return o;
}

}  // namespace vo::sim
