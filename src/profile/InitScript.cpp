#include "profile/InitScript.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "map/LevelsMap.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/WindowState.h"
#include "platform/World.h"
#include "profile/AudioPlayers.h"
#include "profile/PlayedLevel.h"
#include "profile/PlayerOptions.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr std::string_view kRateTemplate = "Prefabs/Rate";
constexpr std::string_view kMenuRoot = "CanvasGlobal";
constexpr int kFrameRate = 60;

constexpr BoostType kBoostKinds[] = {
    BoostType::ExtraMoves, BoostType::Packages,      BoostType::Stripes, BoostType::ExtraTime,
    BoostType::Bomb,       BoostType::Colorful_bomb, BoostType::Hand,    BoostType::Random_color};

// Counts are ints in the store; sums are done wide and clamped so no amount can wrap around.
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// The stored value when the key holds an integer.
std::optional<int> StoredInt(const PreferenceStore& p, std::string_view key) {
    auto it = p.values().find(key);
    if (it == p.values().end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return std::nullopt;
}

}  // namespace

// ---- creation ----

void InitScript::Awake() {
    if (Instance && Instance != this) {
        // A screen brought its own profile along: the one already running keeps its state.
        duplicate_ = true;
        SetEnabled(false);
        world().Destroy(gameObject());
        return;
    }
    World& w = world();
    w.app.targetFrameRate = kFrameRate;
    w.app.keepAwake = true;
    // A new profile starts from the defaults of every class-wide value, whatever a profile of
    // this world before it left behind.
    w.ctx().emplace<ClassState>().Instance = this;
    w.DontDestroyOnLoad(gameObject());

    PreferenceStore& p = prefs();
    RestLifeTimer = p.GetFloat(PrefKeys::RestLifeTimer);
    DateOfExit = p.GetString(PrefKeys::DateOfExit, "");
    Coins = p.GetInt(PrefKeys::Coins);
    Lifes = p.GetInt(PrefKeys::Lifes);
    if (p.GetInt(PrefKeys::Lauched) == 0) FirstLaunch();
    RepairStoredCounts();
    sound = p.GetInt(PrefKeys::Sound) != 0;
    music = p.GetInt(PrefKeys::Music) != 0;

    CreateRateWindow();
    // The ad controller, when the game has one, hands over its rate interval here.
    TakeAdSettings();
    ApplyAudioSwitches();
    PlayerOptions::Apply(w);  // a relaxed game starts relaxed
    HideMenuWindows();
}

void InitScript::FirstLaunch() {
    PreferenceStore& p = prefs();
    Lifes = CapOfLife;
    p.SetInt(PrefKeys::Lifes, Lifes);
    // A balance already in the store (a lost or damaged "Lauched" entry) is real progress: keep it.
    if (auto stored = StoredInt(p, PrefKeys::Coins)) {
        Coins = *stored;
    } else {
        Coins = FirstCoins;
        p.SetInt(PrefKeys::Coins, Coins);
    }
    for (std::string_view key : {PrefKeys::Music, PrefKeys::Sound})
        if (StoredInt(p, key) != 0) p.SetInt(key, 1);  // a switch already turned off stays off
    p.SetInt(PrefKeys::Lauched, 1);
    Save();
}

void InitScript::RepairStoredCounts() {
    // An edited or damaged store must not leave the player with counts the game cannot produce.
    // Each value is moved to the nearest one in range, which keeps whatever real progress it holds.
    PreferenceStore& p = prefs();
    World& w = world();
    bool changed = false;
    auto note = [&](std::string_view what, const std::string& was, const std::string& now) {
        w.log.Write("Stored " + std::string(what) + " " + was + " is out of range; using " + now);
        changed = true;
    };
    const int lifeCap = std::max(0, CapOfLife);
    if (Lifes < 0 || Lifes > lifeCap) {
        const int fixed = std::clamp(int{Lifes}, 0, lifeCap);
        note(PrefKeys::Lifes, std::to_string(Lifes), std::to_string(fixed));
        Lifes = fixed;
        p.SetInt(PrefKeys::Lifes, Lifes);
    }
    if (Coins < 0) {
        note(PrefKeys::Coins, std::to_string(Coins), "0");
        Coins = 0;
        p.SetInt(PrefKeys::Coins, Coins);
    }
    // A clock set back lengthens the wait up to a whole refill (LIFESAddCounter::TimeCount);
    // more can only come from an edit or a shorter period in a newer build.
    const float longest =
        std::max(0.f, RestLifePeriod()) * static_cast<float>(std::max(1, lifeCap));
    if (const float timer = RestLifeTimer; !std::isfinite(timer) || timer < 0 || timer > longest) {
        // A negative timer means "no countdown running".
        const float fixed = std::isfinite(timer) && timer > longest ? longest : 0.f;
        note(PrefKeys::RestLifeTimer, std::to_string(RestLifeTimer), std::to_string(fixed));
        RestLifeTimer = fixed;
        p.SetFloat(PrefKeys::RestLifeTimer, RestLifeTimer);
    }
    for (BoostType kind : kBoostKinds) {
        const std::string_view key = PrefKeys::Boost(kind);
        if (auto stock = StoredInt(p, key); stock && *stock < 0) {
            note(key, std::to_string(*stock), "0");
            p.SetInt(key, 0);
        }
    }
    if (changed) Save();
}

void InitScript::CreateRateWindow() {
    World& w = world();
    if (!w.resources.HasTemplate(kRateTemplate)) return;
    GameObject* root = w.Find(kMenuRoot);
    if (!root) return;
    GameObject* window = w.Instantiate(kRateTemplate, root);
    if (!window) return;
    if (window->parent() != root) window->SetParent(root);
    window->transform.localScale = Vec3::One();
    window->SetActive(false);
    rate = window;
}

void InitScript::ApplyAudioSwitches() {
    World& w = world();
    PreferenceStore& p = prefs();
    if (AudioSource* player = AudioPlayers::Find(w, AudioPlayers::kMusicObject)) {
        player->volume = p.GetInt(PrefKeys::Music) != 0 ? 1.f : 0.f;
        player->Stop();
        player->isMusic = true;
        player->loop = true;
        if (AudioClip tune = w.audio.Find(AudioPlayers::kMenuTune); tune.valid())
            player->clip = tune;
        player->Play();
    }
    if (AudioSource* player = AudioPlayers::Find(w, AudioPlayers::kSoundObject))
        player->volume = p.GetInt(PrefKeys::Sound) != 0 ? 1.f : 0.f;
}

void InitScript::OnLevelClicked(Object* /*sender*/, const LevelReachedEventArgs& args) {
    GameObject* root = world().Find(kMenuRoot);
    auto shown = [root](std::string_view name) {
        GameObject* w = root ? root->transform.Find(name) : nullptr;
        return w && w->activeInHierarchy();
    };
    if (shown("MenuPlay") || shown("GemsShop") || shown("LiveShop")) return;
    PreferenceStore& p = prefs();
    p.SetInt(PrefKeys::OpenLevel, args.Number);
    p.Save();
    if (PlayedLevel* level = PlayedLevel::Current()) level->LoadLevel();
    openLevel = args.Number;
    p.DeleteKey(PrefKeys::LastUnlock);
    p.SetInt(PrefKeys::LastUnlock, openLevel);
    if (GameObject* menu = root ? root->transform.Find("MenuPlay") : nullptr) menu->SetActive(true);
}

void InitScript::HideMenuWindows() {
    GameObject* root = world().Find(kMenuRoot);
    if (!root) return;
    // A copy: a window's own OnDisable may change the list.
    std::vector<Ref<GameObject>> windows(root->children().begin(), root->children().end());
    for (auto& window : windows)
        if (window) window->SetActive(false);
}

// ---- every frame ----

void InitScript::Update() {
    World& w = world();
    // Developer shortcuts: releasing U gives one star to every level on the map, opening them all.
    if (developerKeys) {
        leftControl = w.input.KeyHeld(Key::LeftControl);
        if (w.input.KeyUp(Key::U)) OpenAllLevels();
    }
    if (w.app.targetFrameRate != kFrameRate) {
        w.log.Write("not similar frame rate ");
        w.app.targetFrameRate = kFrameRate;
    }
}

void InitScript::OpenAllLevels() {
    GameObject* levels = world().Find("Levels");
    if (!levels) return;
    for (int level = 1; level < levels->transform.childCount(); ++level)
        SaveLevelStarsCount(level, 1);
}

// ---- leaving ----

void InitScript::OnApplicationPause(bool paused) {
    if (duplicate_ || !paused) return;
    WriteOnLeaving(false);
}

void InitScript::OnApplicationQuit() {
    if (duplicate_) return;
    WriteOnLeaving(false);
    // The objects are torn down after this notice, when the device clock may no longer answer:
    // the moment of leaving is the quit.
    quitStamp_ = prefs().GetString(PrefKeys::DateOfExit);
    quit_ = true;
}

void InitScript::OnEnable() {
    if (duplicate_ || levelClickToken_ != 0) return;
    Ref<InitScript> self = this;
    levelClickToken_ =
        LevelsMap::LevelSelected.Add([self](Object* sender, const LevelReachedEventArgs& args) {
            if (self) self->OnLevelClicked(sender, args);
        });
}

void InitScript::OnDisable() {
    if (duplicate_) return;
    if (levelClickToken_ != 0) LevelsMap::LevelSelected.Remove(levelClickToken_);
    levelClickToken_ = 0;
    WriteOnLeaving(true);
}

void InitScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InitScript::WriteOnLeaving(bool timerAlways) {
    PreferenceStore& p = prefs();
    if (timerAlways || RestLifeTimer > 0) p.SetFloat(PrefKeys::RestLifeTimer, RestLifeTimer);
    p.SetInt(PrefKeys::Lifes, Lifes);
    p.SetString(PrefKeys::DateOfExit, quit_ ? quitStamp_ : world().app.Now().ToString());
    Save();
}

// ---- operations ----

PreferenceStore& InitScript::prefs() const {
    return world().prefs;
}

// A failed save keeps every value in memory; the store says so once and the next save retries.
void InitScript::Save() const {
    world().prefs.Save();
}

float InitScript::RestLifePeriod() const {
    return TotalTimeForRestLifeHours * 60 * 60 + TotalTimeForRestLifeMin * 60 +
           TotalTimeForRestLifeSec;
}

void InitScript::AddCoins(int count) {
    Coins = ClampToInt(int64_t{Coins} + count);
    prefs().SetInt(PrefKeys::Coins, Coins);
    Save();
}

void InitScript::SpendCoins(int count) {
    if (AudioSource* player = AudioPlayers::Find(world(), AudioPlayers::kSoundObject))
        player->PlayOneShot(world().audio.Find(AudioPlayers::kCashClip));
    Coins = ClampToInt(int64_t{Coins} - count);
    prefs().SetInt(PrefKeys::Coins, Coins);
    Save();
}

void InitScript::AddLife(int count) {
    Lifes = ClampToInt(std::min<int64_t>(int64_t{Lifes} + count, CapOfLife));
    prefs().SetInt(PrefKeys::Lifes, Lifes);
    Save();
}

int InitScript::GetLife() {
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        prefs().SetInt(PrefKeys::Lifes, Lifes);
        Save();
    }
    return Lifes;
}

void InitScript::RestoreLifes() {
    Lifes = CapOfLife;
    prefs().SetInt(PrefKeys::Lifes, Lifes);
    Save();
}

void InitScript::SpendLife(int count) {
    if (Lifes < 1) return;
    Lifes = ClampToInt(std::max<int64_t>(int64_t{Lifes} - count, 0));
    prefs().SetInt(PrefKeys::Lifes, Lifes);
    Save();
}

void InitScript::BuyBoost(BoostType boostType, int /*price*/, int count) {
    const std::string_view key = PrefKeys::Boost(boostType);
    if (key.empty()) {
        world().log.Write("No stock is kept for boost kind " +
                          std::to_string(static_cast<int>(boostType)));
        return;
    }
    prefs().SetInt(key, count);
    Save();
}

void InitScript::SpendBoost(BoostType boostType) {
    const std::string_view key = PrefKeys::Boost(boostType);
    if (key.empty()) {
        world().log.Write("No stock is kept for boost kind " +
                          std::to_string(static_cast<int>(boostType)));
        return;
    }
    const int stock = prefs().GetInt(key);
    if (stock < 1) {
        // Spending what the player does not own would show a negative stock on the boost button.
        world().log.Write("No " + std::string(key) + " boost in stock to spend");
        return;
    }
    prefs().SetInt(key, stock - 1);
    Save();
}

void InitScript::PurchaseSucceded() {
    if (waitedPurchaseGems > 0)
        AddCoins(waitedPurchaseGems);
    else
        world().log.Write("A purchase went through with no coin pack chosen; nothing credited");
    waitedPurchaseGems = 0;
}

void InitScript::ShowRate() {
    // The window lives under the menu root of the screen it was made on: after a screen change it
    // is made again under the current one.
    if (!rate) CreateRateWindow();
    if (!rate) {
        world().log.Write("The rate window is not available on this screen");
        return;
    }
    if (rateWaiting_.IsValid() && !rateWaiting_.IsDone()) return;  // already waiting
    rateWaiting_ = ShowRateWhenFree();
}

Task InitScript::ShowRateWhenFree() {
    while (WindowState::AnyWindowShown(world()))
        co_await NextFrame{};
    if (const PlayedLevel* lm = PlayedLevel::Current();
        lm && lm->gameStatus() != GameState::Map && lm->gameStatus() != GameState::PrePlayNextLevel)
        co_return;  // a level has started meanwhile: the question waits for the next time
    if (GameObject* r = rate.Get()) r->SetActive(true);
}

std::string InitScript::GetLevelKey(int number) {
    return PrefKeys::LevelStars(number);
}

void InitScript::SaveLevelStarsCount(int level, int starsCount) {
    world().log.Write("Stars count " + std::to_string(starsCount) + " of level " +
                      std::to_string(level) + " saved.");
    prefs().SetInt(GetLevelKey(level), starsCount);
    // Saved at once like every other piece of progress: a crash must not take a level's stars.
    Save();
}

void InitScript::SaveWin(int level, int starsCount, int score, int coins) {
    PreferenceStore& p = prefs();
    if (p.GetInt(GetLevelKey(level)) < starsCount) {
        world().log.Write("Stars count " + std::to_string(starsCount) + " of level " +
                          std::to_string(level) + " saved.");
        p.SetInt(GetLevelKey(level), starsCount);
    }
    const std::string scoreKey = PrefKeys::Score(level);
    if (p.GetInt(scoreKey) < score) p.SetInt(scoreKey, score);
    if (coins > 0) {
        Coins = ClampToInt(int64_t{Coins} + coins);
        p.SetInt(PrefKeys::Coins, Coins);
    }
    Save();
}

}  // namespace vo
