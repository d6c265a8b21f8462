/*
 * Drives the popup windows with one component class that chooses its behaviour by the name of the
 * object it sits on. StepsFor maps that name to up to four member functions, which OnEnable,
 * OnFinished, CloseMenu and Play call when the window is shown, its opening animation ends, it
 * closes or its play button is pressed. The outcome of a press goes to the level as a new game
 * status, and to the profile as coins, lives and stored preferences. CloseMenu runs the closing
 * step before it hides the window, so handlers that must avoid that step hide the object
 * themselves.
 */
#include "ui/AnimationManager.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/AudioPlayers.h"
#include "profile/InitScript.h"
#include "profile/PlayerOptions.h"
#include "profile/ProfileKeys.h"
#include "ui/GoalReport.h"
#include "ui/LabelNumber.h"
#include "ui/SoundBase.h"

namespace vo {

namespace {

// Accepts null so that callers can pass a lookup result straight in: a window built without some
// child just skips it.
void SetShown(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

GameObject* UnderRoot(World& world, std::string_view root, std::string_view child) {
    GameObject* r = world.Find(root);
    return r ? r->transform.Find(child) : nullptr;
}

// Goal 1 of a level: met or not by its kind; none for a kind without one.
std::optional<bool> FirstGoalMet(const LevelManager& lm) {
    // For the ingredient and collect kinds both counters must have run down: 0 and 2 left is still
    // unmet. A kind that falls out of the switch gives no answer, and FinishedMenuFailed then
    // leaves the first goal's marks untouched.
    switch (lm.target) {
        case Target::BLOCKS:
            return lm.TargetBlocks() < 1;
        case Target::INGREDIENT:
        case Target::COLLECT:
            return lm.ingrCountTarget[0] < 1 && lm.ingrCountTarget[1] < 1;
        case Target::SCORE:
            return LevelManager::Score >= lm.star1;
    }
    return std::nullopt;
}

// Turns one of the two sound players on or off through its "off" marker, and stores the switch.
void Switch(World& world, GameObject* off, std::string_view player, std::string_view key,
            bool& profileFlag) {
    // The marker is visible while the player is off, so a visible marker means this press turns it
    // on: volume 1, flag true, marker hidden, 1 stored. It must be read before SetShown flips it.
    // A null marker counts as "on now", so the press turns the player off.
    const bool turnOn = off && off->activeSelf();
    if (AudioSource* source = AudioPlayers::Find(world, player)) source->volume = turnOn ? 1.f : 0;
    profileFlag = turnOn;
    SetShown(off, !turnOn);
    world.prefs.SetInt(key, turnOn ? 1 : 0);
    world.prefs.Save();
}

}  // namespace

// Entries list the shown, finished, closing and play steps in that order, and steps left out are
// null, so callers test each pointer before using it. A window with no entry gets null and only
// the common behaviour. The tables are static, which keeps the returned pointer valid after the
// call.
const AnimationManager::WindowSteps* AnimationManager::StepsFor(std::string_view windowName) {
    using A = AnimationManager;
    static const WindowSteps kWindows[] = {
        {"MenuPlay", &A::ShownMenuPlay, &A::FinishedMenuPlay, &A::ClosingMenuPlay,
         &A::PlayMenuPlay},
        {"PreFailed", &A::ShownPreFailed, &A::FinishedPreFailed},
        {"MenuPreGameOver", nullptr, nullptr, &A::ClosingMenuPreGameOver, &A::PlayMenuPreGameOver},
        {"MenuComplete", &A::ShownMenuComplete, &A::FinishedMenuComplete, &A::ClosingMenuComplete},
        {"MenuFailed", nullptr, &A::FinishedMenuFailed, &A::ClosingMenuFailed, &A::PlayMenuFailed},
        {"MenuPause", &A::ShownAudioSwitches, &A::FinishedMenuPause, nullptr, &A::PlayMenuPause},
        {"Settings", &A::ShownAudioSwitches},
        {"GemsShop", &A::FillGemsShop},
        {"PrePlay", nullptr, &A::FinishedPrePlay},
        {"CompleteLabel", nullptr, &A::FinishedLabel},
        {"NoMoreMatches", nullptr, &A::FinishedLabel},
    };
    // Matched by substring after the exact names have failed, so any object whose name contains
    // this word hides itself when its animation ends.
    static const WindowSteps kGratzWord{"gratzWord", nullptr, &A::FinishedLabel};
    for (const WindowSteps& w : kWindows)
        if (w.name == windowName) return &w;
    if (windowName.find(kGratzWord.name) != std::string_view::npos) return &kGratzWord;
    return nullptr;
}

const std::string& AnimationManager::Name() const {
    return gameObject()->name;
}

GameObject* AnimationManager::Child(std::string_view path) const {
    return transform().Find(path);
}

Animator* AnimationManager::animator() const {
    return gameObject()->GetComponent<Animator>();
}

void AnimationManager::ShowWindow(std::string_view name, bool show) const {
    if (GameObject* w = UnderRoot(world(), "CanvasGlobal", name))
        w->SetActive(show);
    else
        Debug::Log("Window CanvasGlobal/" + std::string(name) + " not found");
}

// ---- shown and hidden ----

void AnimationManager::OnEnable() {
    // The window opened last is drawn over the others and takes the presses, whatever order the
    // windows were built in.
    transform().SetAsLastSibling();
    // A refusal from an earlier showing would otherwise make WaitForGiveUp return early, and the
    // new countdown would run out without waiting for an answer.
    gaveUp_ = false;
    if (PlayOnEnable && SoundBase::SoundIsOn()) SoundBase::PlayEntry(&SoundBase::swish, 0);
    // A window shown again plays its opening animation from the start.
    if (Animator* a = animator(); a && a->controller && !a->controller->states.empty()) {
        // WaitForGiveUp may have left the speed at 0; without this reset the replayed opening
        // would stand still.
        a->speed = 1;
        a->Play(Name() == "PreFailed" ? "bannerFailed" : a->controller->states.front().name);
    }
    if (const WindowSteps* s = Steps(); s && s->shown) (this->*(s->shown))();
    SetShown(Child("Image/Video"), false);
}

// The stars are cleared first because the window is reused for different levels. With 2 stored,
// Star1 and Star2 come back on and Star3 stays hidden; a stored value above 3 lights three.
void AnimationManager::ShownMenuPlay() {
    for (int i = 1; i <= 3; ++i)
        SetShown(Child("Image/Star" + std::to_string(i)), false);
    const int level = world().prefs.GetInt(PrefKeys::OpenLevel);
    const int stored = world().prefs.GetInt(PrefKeys::LevelStars(level));
    for (int i = 1; i <= stored && i <= 3; ++i)
        SetShown(Child("Image/Star" + std::to_string(i)), true);
}

// BuyFailed disables the Buy button once it is paid for, so each new offer has to enable it again.
void AnimationManager::ShownPreFailed() {
    SoundBase::PlayEntry(&SoundBase::gameOver, 0);
    SetShown(Child("Video"), false);
    if (GameObject* buy = Child("Buy"))
        if (auto* b = buy->GetComponent<Button>()) b->interactable = true;
}

// These markers are also the state that Switch reads on the next press, so they have to match the
// stored settings before the player can use them.
void AnimationManager::ShownAudioSwitches() {
    SetShown(Child("Image/Sound/SoundOff"), world().prefs.GetInt(PrefKeys::Sound) == 0);
    SetShown(Child("Image/Music/MusicOff"), world().prefs.GetInt(PrefKeys::Music) == 0);
}

// Stars are only hidden here; MenuComplete lights them one at a time after the opening animation.
void AnimationManager::ShownMenuComplete() {
    for (const char* star : {"Image/Star1", "Image/Star2", "Image/Star3"})
        SetShown(Child(star), false);
    // The count-up starts from nothing, not from the last level's score.
    if (GameObject* score = Child("Image/Score"))
        if (auto* label = score->GetComponent<Label>()) label->text = "0";
}

void AnimationManager::OnDisable() {
    SetShown(Child("Image/Video"), true);
}

void AnimationManager::Back() {
    Button* b = backButton.Get();
    // Goes through only when the player could have pressed the button: it exists, is interactable,
    // is active and has a handler.
    if (!b || !b->interactable || !b->isActiveAndEnabled() || !b->onClick) return;
    auto press = b->onClick;  // the press may hide the window and its button
    press();
}

// Looks at direct children of CanvasGlobal only, and counts an active one only if it carries this
// component, so other objects there do not register as windows.
bool AnimationManager::AnyWindowShown(const World& world) {
    const GameObject* root = world.Find("CanvasGlobal");
    if (!root) return false;
    for (const GameObject* w : root->children())
        if (w->activeSelf() && w->GetComponent<AnimationManager>()) return true;
    return false;
}

// Returns false for a name it does not know, so the sender can tell that nothing ran.
bool AnimationManager::OnMessage(std::string_view message) {
    if (message == "OnFinished") {
        OnFinished();
    } else if (message == "WaitForGiveUp") {
        WaitForGiveUp();
    } else if (message == "PlaySoundButton") {
        PlaySoundButton();
    } else if (message == "SwishSound") {
        SwishSound();
    } else if (message == "CloseMenu") {  // asked by the profile, below the menus
        CloseMenu();
    } else if (message == "GoOnFailed") {
        GoOnFailed();
    } else {
        return false;
    }
    return true;
}

// ---- opening animation ended ----

void AnimationManager::OnFinished() {
    if (const WindowSteps* s = Steps(); s && s->finished) (this->*(s->finished))();
}

// Neither task is awaited here, so the score count-up does not wait for the stars to finish.
void AnimationManager::FinishedMenuComplete() {
    MenuComplete();
    MenuCompleteScoring();
}

void AnimationManager::FinishedMenuPlay() {
    for (const char* path : {"Image/Boost1", "Image/Boost2", "Image/Boost3"})
        if (GameObject* button = Child(path))
            if (auto* boost = button->GetComponent<BoostIcon>()) boost->InitBoost();
}

// Only a level in play is paused; any other status, such as one set while the window was opening,
// is kept.
void AnimationManager::FinishedMenuPause() {
    if (LevelManager* lm = LevelManager::THIS; lm && lm->gameStatus() == GameState::Playing)
        lm->SetGameStatus(GameState::Pause);
}

// Mark 2 belongs to the star line and is set only if the level has one; mark 1 belongs to the
// level's own goal.
void AnimationManager::FinishedMenuFailed() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (GoalReport::HasStarLine(*lm)) TargetCheck(LevelManager::Score >= lm->star1, 2);
    if (auto met = FirstGoalMet(*lm)) TargetCheck(*met, 1);
}

// CloseMenu can set WaitAfterClose on a paused level, so WaitForPopup is set after it to be the
// status that stands.
void AnimationManager::FinishedPrePlay() {
    CloseMenu();
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::WaitForPopup);
}

// This also runs after a paid continue, since GoOnFailed lets the animation play on. By then Limit
// has been raised above zero, so the level is not ended.
void AnimationManager::FinishedPreFailed() {
    // The countdown is over: without the extra moves or seconds the level is lost.
    if (LevelManager* lm = LevelManager::THIS; lm && lm->Limit <= 0)
        lm->SetGameStatus(GameState::GameOver);
    SetShown(Child("Video"), false);
    CloseMenu();
}

void AnimationManager::FinishedLabel() {
    gameObject()->SetActive(false);
}

// ---- buttons ----

void AnimationManager::CloseMenu() {
    SoundBase::Play(&SoundBase::click);
    // The closing step comes before the pause check, which then sees any status the step has set:
    // a lost window that moved to Map is no longer in Pause and is not overwritten with
    // WaitAfterClose.
    if (const WindowSteps* s = Steps(); s && s->closing) (this->*(s->closing))();
    LevelManager* lm = LevelManager::THIS;
    if (lm && world().currentScreen() == "game" && lm->gameStatus() == GameState::Pause)
        lm->SetGameStatus(GameState::WaitAfterClose);
    SoundBase::PlayEntry(&SoundBase::swish, 1);
    gameObject()->SetActive(false);
}

void AnimationManager::ClosingMenuPreGameOver() {
    ShowGameOver();
}

// The coins are saved here only when isWatchVideo is unset; otherwise just a log line is written.
void AnimationManager::ClosingMenuComplete() {
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    lm->SetGameStatus(GameState::PrePlayNextLevel);
    if (!lm->isWatchVideo)
        lm->saveEarnedCoins();
    else
        Debug::Log("use has watched video");
}

void AnimationManager::ClosingMenuFailed() {
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Map);
}

// Acts only on the first close after a completed level, then clears the flag. Closing without Play
// puts the open level back to PreviousLevel; closing through Play advances instead. With
// PreviousLevel 4 and LastUnlock 4, the first leaves level 4 open, and the second stores 5 under
// both keys. The preference and InitScript::openLevel are written together so that they agree.
void AnimationManager::ClosingMenuPlay() {
    if (!LevelManager::fromLevelComplete) return;
    PreferenceStore& prefs = world().prefs;
    Debug::Log("From complete level - " + std::to_string(LevelManager::PreviousLevel));
    LevelManager::fromLevelComplete = false;
    prefs.SetInt(PrefKeys::OpenLevel, LevelManager::PreviousLevel);
    prefs.Save();
    InitScript::openLevel = LevelManager::PreviousLevel;
    if (clickedPlay) {
        clickedPlay = false;
        const int n = prefs.GetInt(PrefKeys::LastUnlock, 1);
        Debug::Log("Last unlock before " + std::to_string(n));
        Debug::Log("Last unlock after " + std::to_string(n + 1));
        prefs.DeleteKey(PrefKeys::LastUnlock);
        prefs.SetInt(PrefKeys::LastUnlock, n + 1);
        prefs.SetInt(PrefKeys::OpenLevel, n + 1);
        prefs.Save();
        InitScript::openLevel = n + 1;
    }
}

void AnimationManager::Play() {
    SoundBase::Play(&SoundBase::click);
    if (const WindowSteps* s = Steps(); s && s->play) (this->*(s->play))();
}

void AnimationManager::PlayMenuPreGameOver() {
    InitScript* profile = InitScript::Instance;
    if (!profile || InitScript::Coins < kPreGameOverPrice) {
        BuyGems();  // short of coins: the coin shop, and nothing else changes
        return;
    }
    // Hides the window directly instead of through CloseMenu, whose closing step for this window
    // would bring up the game over window after the player has paid.
    profile->SpendCoins(kPreGameOverPrice);
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::WaitAfterClose);
    gameObject()->SetActive(false);
}

void AnimationManager::PlayMenuFailed() {
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Map);
}

void AnimationManager::PlayMenuPlay() {
    InitScript* profile = InitScript::Instance;
    if (!profile || InitScript::lifes() < 1) {
        // No life to start with: the life shop.
        BuyLifeShop();
        return;
    }
    profile->SpendLife(1);
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::PrepareGame);
    // Has to be set before CloseMenu, because ClosingMenuPlay reads it there to choose between
    // moving on and going back to the previous level.
    if (LevelManager::fromLevelComplete) clickedPlay = true;
    CloseMenu();
}

// On the game screen CloseMenu turns Pause into WaitAfterClose, so both count as paused here;
// elsewhere Pause can remain.
void AnimationManager::PlayMenuPause() {
    CloseMenu();
    // A level that ran out of moves while the window opened keeps its continue offer.
    LevelManager* lm = LevelManager::THIS;
    if (lm &&
        (lm->gameStatus() == GameState::Pause || lm->gameStatus() == GameState::WaitAfterClose))
        lm->SetGameStatus(GameState::Playing);
}

void AnimationManager::Next() {
    SoundBase::Play(&SoundBase::click);
    CloseMenu();
}

// Setting GameOver before closing keeps CloseMenu from finding the level in Pause and replacing
// the status with WaitAfterClose.
void AnimationManager::BackToMap() {
    Time::SetTimeScale(PlayerOptions::Pace(PlayerOptions::Speed()));
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::GameOver);
    CloseMenu();
}

// Without a life, the life shop is opened and this window stays as it is, so the player can press
// again after buying. The life is taken here because this path goes to PrepareGame without passing
// through PlayMenuPlay.
void AnimationManager::TryAgain() {
    SoundBase::Play(&SoundBase::click);
    InitScript* profile = InitScript::Instance;
    if (!profile || InitScript::lifes() < 1) {
        BuyLifeShop();
        return;
    }
    profile->SpendLife(1);
    // Closed without the lost window's closing step, which would go back to the map.
    SoundBase::PlayEntry(&SoundBase::swish, 1);
    gameObject()->SetActive(false);
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::PrepareGame);
}

void AnimationManager::PlayTutorial() {
    SoundBase::Play(&SoundBase::click);
    if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Playing);
}

void AnimationManager::Info() {
    ShowWindow("Tutorial");
    CloseMenu();
}

void AnimationManager::ShowInfo() {
    ShowWindow("BoostInfo");
}

// Works as a toggle despite its name: the marker passed in decides the direction, and a second
// press undoes the first.
void AnimationManager::SoundOff(GameObject* Off) {
    Switch(world(), Off, AudioPlayers::kSoundObject, PrefKeys::Sound, InitScript::sound);
}

void AnimationManager::MusicOff(GameObject* Off) {
    Switch(world(), Off, AudioPlayers::kMusicObject, PrefKeys::Music, InitScript::music);
}

// Speed 0 freezes the countdown before its end, so FinishedPreFailed cannot run until GoOnFailed
// or GiveUp sets the speed back to 1. BuyFailed takes that same 0 as the sign that the offer is
// open.
void AnimationManager::WaitForGiveUp() {
    if (Name() != "PreFailed") return;
    // Turned down already: the countdown runs on to its end instead of waiting for an answer.
    if (gaveUp_) return;
    if (Animator* a = animator()) a->speed = 0;
}

void AnimationManager::BuyFailed(GameObject* button) {
    Animator* a = animator();
    if (!a || a->speed != 0) return;  // the offer stands only once the countdown waits
    // The charge is read from the button's own label, so the player pays the number shown. The
    // later use of button relies on a null one yielding no price.
    const std::optional<int> price =
        LabelNumber(button ? button->transform.Find("Price") : nullptr);
    if (!price) {
        Debug::Log("The continue has no price to pay");
        return;
    }
    // The countdown stays frozen while the shop is open, so the offer still stands when the player
    // returns.
    if (InitScript::Coins < *price || !InitScript::Instance) {
        ShowWindow("GemsShop");
        return;
    }
    InitScript::Instance->SpendCoins(*price);
    // Blocks a second payment for the same offer.
    if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    GoOnFailed();
}

// Limit counts moves or seconds depending on limitType, and the matching extra is added: a Limit
// of 0 with ExtraFailedMoves of 5 becomes 5. It is raised before the animation resumes because
// FinishedPreFailed decides the loss by Limit being 0 or less.
void AnimationManager::GoOnFailed() {
    if (LevelManager* lm = LevelManager::THIS) {
        lm->Limit += lm->limitType == LIMIT::MOVES ? lm->ExtraFailedMoves : lm->ExtraFailedSecs;
        if (Animator* a = animator()) a->speed = 1;
        lm->SetGameStatus(GameState::Playing);
    }
}

// Gives no verdict itself: the countdown resumes, and at its end FinishedPreFailed finds Limit
// still at 0 or below and ends the level. The flag stops a later WaitForGiveUp from freezing it
// again.
void AnimationManager::GiveUp() {
    gaveUp_ = true;
    if (Animator* a = animator()) a->speed = 1;
}

// Sets both marks of goal line n on every call, so exactly one of the pair is on whatever an
// earlier showing left.
void AnimationManager::TargetCheck(bool check, int n) {
    const std::string num = std::to_string(n);
    SetShown(Child("Image/TargetCheck" + num), check);
    SetShown(Child("Image/TargetUnCheck" + num), !check);
}

// This window sits under Canvas, not CanvasGlobal, so ShowWindow would not find it.
void AnimationManager::ShowGameOver() {
    SoundBase::PlayEntry(&SoundBase::gameOver, 1);
    SetShown(UnderRoot(world(), "Canvas", "MenuGameOver"), true);
}

void AnimationManager::PlaySoundButton() {
    SoundBase::Play(&SoundBase::click);
}

void AnimationManager::SwishSound() {
    SoundBase::PlayEntry(&SoundBase::swish, 1);
}

// ---- the won window ----

Task AnimationManager::MenuComplete() {
    // The count is read once before the waits, and is 0 without a level. Star i plays sound entry
    // i - 1, half a second after the one before it.
    const int stars = LevelManager::THIS ? LevelManager::THIS->stars : 0;
    for (int i = 1; i <= stars && i <= 3; ++i) {
        SetShown(Child("Image/Star" + std::to_string(i)), true);
        SoundBase::PlayEntry(&SoundBase::star, i - 1);
        co_await WaitForSeconds{0.5f};
    }
}

// Counts up in steps of 500 and then writes the exact score: 1200 shows 0, 500, 1000, 1200. The
// label is fetched again through its Ref after every wait, since it may be gone by then. The
// 64-bit counter keeps the last step from overflowing when the score is near the int limit.
Task AnimationManager::MenuCompleteScoring() {
    GameObject* obj = Child("Image/Score");
    Ref<Label> label = obj ? obj->GetComponent<Label>() : nullptr;
    if (!label) co_return;
    const int score = LevelManager::Score;
    for (int64_t v = 0; v <= score; v += 500) {
        if (Label* l = label.Get()) l->text = std::to_string(v);
        co_await WaitForSeconds{0.00001f};
    }
    if (Label* l = label.Get()) l->text = std::to_string(score);
}

Task AnimationManager::Close() {
    co_await WaitForSeconds{0.5f};
}

}  // namespace vo
