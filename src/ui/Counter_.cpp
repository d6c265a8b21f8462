/*
 * Rewrites one label every frame, choosing the source by the name of the object it sits on. Start
 * finds the label and Update does nothing without it; values that need the level controller or the
 * profile keep their old text while that object is absent. The limit display also drives the
 * warning colours and sounds, and OnEnable resets what it remembers about sounds already played.
 */
#include "ui/Counter_.h"

#include <cmath>
#include <string>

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

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again and the loop ends.
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void Counter_::Start() {
    txt = gameObject()->GetComponent<Label>();
}

void Counter_::OnEnable() {
    lastTime = 0;
    alert = false;
}

void Counter_::Update() {
    Label* label = txt.Get();
    if (!label) return;
    const std::string& name = gameObject()->name;
    const LevelManager* lm = LevelManager::THIS;
    const PreferenceStore& prefs = world().prefs;
    if (name == "Score") {
        label->text = std::to_string(LevelManager::Score);
    } else if (name == "BestScore") {
        label->text =
            "Best score:" +
            std::to_string(prefs.GetInt(PrefKeys::Score(prefs.GetInt(PrefKeys::OpenLevel))));
    } else if (name == "Limit") {
        ShowLimit(*label);
    } else if (name == "TargetBlocks") {
        if (lm) label->text = std::to_string(lm->TargetBlocks());
    } else if (name == "TargetIngr1") {
        if (lm) label->text = std::to_string(lm->ingrCountTarget[0]);
    } else if (name == "TargetIngr2") {
        if (lm) label->text = std::to_string(lm->ingrCountTarget[1]);
    } else if (name == "Lifes") {
        if (InitScript* profile = InitScript::Instance)
            label->text = std::to_string(profile->GetLife());
    } else if (name == "Coins") {
        label->text = std::to_string(InitScript::Coins);
    } else if (name == "TargetScore") {
        if (lm) label->text = std::to_string(lm->star1);
    } else if (name == "Level") {
        label->text = std::to_string(prefs.GetInt(PrefKeys::OpenLevel));
    } else if (name == "TargetDescription1") {
        if (!lm) return;
        const auto& d = lm->targetDiscriptions;
        switch (lm->target) {
            case Target::SCORE:
                // This is the one goal text with a number to fill in: with star1 at 500, "Score
                // %n" becomes "Score 500".
                label->text = ReplaceAll(d[0], "%n", std::to_string(lm->star1));
                break;
            case Target::BLOCKS:
                label->text = d[1];
                break;
            case Target::INGREDIENT:
                label->text = d[2];
                break;
            case Target::COLLECT:
                label->text = d[3];
                break;
        }
    }
}

void Counter_::ShowLimit(Label& label) {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    bool warning = false;
    if (lm->limitType == LIMIT::TIME) {
        // Seconds can run below zero while items still fall; the clock never shows that.
        const int left = std::max(0, lm->Limit);
        // For example, 125 seconds left gives m = 2 and s = 125 - 120 = 5, shown as "02:05".
        const int m = left / 60, s = left - m * 60;
        label.text = TwoDigits(m) + ":" + TwoDigits(s);
        label.transform().localScale = {0.68f, 0.68f, 0.68f};
        warning = lm->Limit <= 30 && lm->gameStatus() == GameState::Playing;
        // Update comes here every frame, so lastTime spaces the sound out: played at clock 100, it
        // can play again only after 130. The red colour does not wait for this.
        if (warning && Time::time() > lastTime + 30) {
            lastTime = Time::time();
            SoundBase::Play(&SoundBase::timeOut);
        }
    } else {
        label.text = std::to_string(lm->Limit);
        label.transform().localScale = {1, 1, 1};
        warning = lm->Limit <= 5;
        // The sound plays once per fall to 5 moves or fewer. Going back above 5 rearms it, so a
        // limit that runs 5, 4, 9, 5 sounds at the first 5 and again at the last.
        if (!warning) {
            alert = false;
        } else if (!alert) {
            alert = true;
            SoundBase::Play(&SoundBase::alert);
        }
    }
    // Both colours are set on every call, so the label returns to normal by itself once the
    // warning ends.
    label.color = warning ? kWarningText : kNormalText;
    label.outlineColor = warning ? kWarningOutline : kNormalOutline;
}

}  // namespace vo
