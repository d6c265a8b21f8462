/*
 * Keeps one label showing one live number or text of the game. Start turns the object's name into
 * a `shows_` value once, and Update uses it on each frame to pick the source: the level manager,
 * the profile or the stored preferences. The limit display goes through ShowLimit, which also
 * colours the label and sounds a warning; `alert` and `lastTime` carry the state of those sounds
 * between frames and are reset whenever the object is enabled.
 */
#include "ui/Counter_.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "ui/SoundBase.h"

namespace vo {

namespace {

constexpr Color kNormalText{1, 1, 1};
constexpr Color kNormalOutline{0.5803922f, 0.23921569f, 0.37254903f};
constexpr Color kWarningText{0.84705883f, 0, 0};
constexpr Color kWarningOutline{1, 1, 1};

// Pads to at least two characters: 7 gives "07", 125 stays "125". Callers pass no negative values,
// which would not be padded sensibly.
std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// replaced again and the loop ends.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Writes the text only when it differs, so a label that shows the same number frame after frame
// costs neither a copy nor an allocation.
void SetText(Label& label, std::string_view text) {
    if (label.text != text) label.text.assign(text);
}

void SetNumber(Label& label, int value) {
    // Room enough for a 32-bit int, whose longest form, "-2147483648", has 11 characters. to_chars
    // adds no terminator, so the length comes from its end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    SetText(label, std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace

// Looks up the label and the name once, so Update compares no strings to choose its source.
// Renaming the object afterwards has no effect.
void Counter_::Start() {
    txt = gameObject()->GetComponent<Label>();
    static constexpr std::pair<std::string_view, Shows> kNames[] = {
        {"Score", Shows::Score},
        {"BestScore", Shows::BestScore},
        {"Limit", Shows::Limit},
        {"TargetBlocks", Shows::TargetBlocks},
        {"TargetIngr1", Shows::TargetIngr1},
        {"TargetIngr2", Shows::TargetIngr2},
        {"Lifes", Shows::Lifes},
        {"Coins", Shows::Coins},
        {"TargetScore", Shows::TargetScore},
        {"Level", Shows::Level},
        {"TargetDescription1", Shows::TargetDescription1},
    };
    // A name outside the table stays at Nothing, and Update then leaves the label's text alone.
    shows_ = Shows::Nothing;
    for (const auto& [name, shows] : kNames)
        if (gameObject()->name == name) shows_ = shows;
}

// Clearing `alert` lets a counter that is shown again with few moves left sound its warning once
// more.
void Counter_::OnEnable() {
    lastTime = 0;
    alert = false;
}

// Values that need the level manager or the profile are skipped while that object is absent, and
// the label keeps its last text.
void Counter_::Update() {
    Label* label = txt.Get();
    if (!label) return;
    const LevelManager* lm = LevelManager::THIS;
    const PreferenceStore& prefs = world().prefs;
    switch (shows_) {
        case Shows::Nothing:
            break;
        case Shows::Score:
            SetNumber(*label, LevelManager::Score);
            break;
        case Shows::BestScore:
            // Two lookups: the open level's number is read first, then the score stored under that
            // level's key.
            label->text =
                "Best score:" +
                std::to_string(prefs.GetInt(PrefKeys::Score(prefs.GetInt(PrefKeys::OpenLevel))));
            break;
        case Shows::Limit:
            ShowLimit(*label);
            break;
        case Shows::TargetBlocks:
            if (lm) SetNumber(*label, lm->TargetBlocks());
            break;
        case Shows::TargetIngr1:
            if (lm) SetNumber(*label, lm->ingrCountTarget[0]);
            break;
        case Shows::TargetIngr2:
            if (lm) SetNumber(*label, lm->ingrCountTarget[1]);
            break;
        case Shows::Lifes:
            if (InitScript* profile = InitScript::Instance) SetNumber(*label, profile->GetLife());
            break;
        case Shows::Coins:
            SetNumber(*label, InitScript::Coins);
            break;
        case Shows::TargetScore:
            if (lm) SetNumber(*label, lm->star1);
            break;
        case Shows::Level:
            SetNumber(*label, prefs.GetInt(PrefKeys::OpenLevel));
            break;
        case Shows::TargetDescription1: {
            if (!lm) return;
            // Indexed by fixed position, 0 to 3 for score, blocks, ingredients and collecting, so
            // the list needs an entry for each target in use.
            const auto& d = lm->targetDiscriptions;
            switch (lm->target) {
                case Target::SCORE:
                    // Each "%n" in the text becomes the first star's score: with star1 at 5000,
                    // "%n" reads "5000".
                    label->text = ReplaceAll(d[0], "%n", std::to_string(lm->star1));
                    break;
                case Target::BLOCKS:
                    SetText(*label, d[1]);
                    break;
                case Target::INGREDIENT:
                    SetText(*label, d[2]);
                    break;
                case Target::COLLECT:
                    SetText(*label, d[3]);
                    break;
            }
            break;
        }
    }
}

// A time limit is drawn as a clock at a smaller scale, any other limit as a plain number at full
// scale. Each branch decides `warning` in its own way, and the colours at the end follow from it.
void Counter_::ShowLimit(Label& label) {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    bool warning = false;
    if (lm->limitType == LIMIT::TIME) {
        // Seconds can run below zero while items still fall; the clock never shows that.
        const int left = std::max(0, lm->Limit);
        // 125 seconds give m = 2 and s = 125 - 120 = 5, shown as "02:05".
        const int m = left / 60, s = left - m * 60;
        label.text = TwoDigits(m) + ":" + TwoDigits(s);
        label.transform().localScale = {0.68f, 0.68f, 0.68f};
        // Tests the unclamped limit, so time below zero still warns, but only while the level is
        // being played.
        warning = lm->Limit <= 30 && lm->gameStatus() == GameState::Playing;
        // Time warnings repeat: the sound may play again once more than 30 seconds have passed
        // since `lastTime`.
        if (warning && Time::time() > lastTime + 30) {
            lastTime = Time::time();
            SoundBase::Play(&SoundBase::timeOut);
        }
    } else {
        SetNumber(label, lm->Limit);
        label.transform().localScale = {1, 1, 1};
        warning = lm->Limit <= 5;
        // `alert` makes the sound play once per drop to 5 or below. Going from 6 to 5 sounds it, 4
        // and 3 stay silent; if the limit rises to 8 the flag clears, and the next fall to 5
        // sounds again.
        if (!warning) {
            alert = false;
        } else if (!alert) {
            alert = true;
            SoundBase::Play(&SoundBase::alert);
        }
    }
    // Set on each call in both directions, so the normal colours return as soon as the warning
    // ends.
    label.color = warning ? kWarningText : kNormalText;
    label.outlineColor = warning ? kWarningOutline : kNormalOutline;
}

}  // namespace vo
