#include "profile/LIFESAddCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/PrintableText.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {
constexpr std::string_view kFull = "   Full";
}  // namespace

void LIFESAddCounter::Start() {
    text = gameObject()->GetComponent<Label>();
    TakePeriod();
}

void LIFESAddCounter::TakePeriod() {
    // A label made before the profile takes the period as soon as the profile is there.
    if (InitScript* profile = InitScript::Instance) {
        TotalTimeForRestLife = profile->RestLifePeriod();
        periodTaken_ = true;
    }
}

void LIFESAddCounter::OnEnable() {
    startTimer = false;
}

void LIFESAddCounter::OnDisable() {
    // Time counted on screen is credited already; from now on the catch-up measures the absence.
    // Before a catch-up has run the old exit time stays, so time away is never lost.
    if (startTimer) InitScript::DateOfExit = world().app.Now().ToString();
}

void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused)
        InitScript::DateOfExit = world().app.Now().ToString();
    else
        startTimer = false;  // the next frame catches up the paused time
}

void LIFESAddCounter::OnApplicationQuit() {
    InitScript::DateOfExit = world().app.Now().ToString();
}

void LIFESAddCounter::ResetTimer() {
    InitScript::RestLifeTimer = TotalTimeForRestLife;
}

bool LIFESAddCounter::CheckPassedTime() {
    InitScript* profile = InitScript::Instance;
    if (!profile) return false;
    World& w = world();
    const DateTime now = w.app.Now();
    std::optional<DateTime> exit = DateTime::Parse(InitScript::DateOfExit);
    if (!exit || *exit == DateTime{}) {
        // Nothing recorded, or a text that is not a date: there is no time away to credit.
        if (!InitScript::DateOfExit.empty() && !exit)
            w.log.Write("The stored exit time \"" + Printable(Excerpt(InitScript::DateOfExit)) +
                        "\" is not a date; no time away is credited");
        InitScript::DateOfExit = now.ToString();
        exit = now;
    }
    // Negative when the clock was set back past the exit: the wait grows by that much.
    const double elapsed = now.SecondsSince(*exit);
    const int missing = profile->CapOfLife - InitScript::Lifes;
    // Everything up to now is credited from here on, and the lives it gives are saved with the
    // moment and the countdown they came from: a game killed after this, or a second game that
    // reads the save, must not credit the same time again.
    InitScript::DateOfExit = now.ToString();
    PreferenceStore& prefs = w.prefs;
    prefs.SetString(PrefKeys::DateOfExit, InitScript::DateOfExit);
    if (elapsed > static_cast<double>(TotalTimeForRestLife) * missing) {
        InitScript::RestLifeTimer = 0;
        prefs.SetFloat(PrefKeys::RestLifeTimer, 0);
        profile->RestoreLifes();
        return false;
    }
    TimeCount(elapsed);
    if (InitScript::Lifes >= profile->CapOfLife) {
        // The time away covered every missing life: as a full refill, the next life spent
        // starts a fresh period.
        InitScript::RestLifeTimer = 0;
        return false;
    }
    return true;
}

void LIFESAddCounter::TimeCount(double tick) {
    InitScript* profile = InitScript::Instance;
    if (!profile) return;
    float& timer = InitScript::RestLifeTimer;
    if (timer <= 0) {
        ResetTimer();
        return;
    }
    const double period = std::max(0.0, static_cast<double>(TotalTimeForRestLife));
    double left = static_cast<double>(timer) - tick;
    const int missing = profile->CapOfLife - InitScript::Lifes;
    if (left <= 1.0 && missing > 0) {
        // Every whole period in the tick is a life, and what is left of the last one carries
        // into the countdown: an hour away is the same as an hour on screen.
        const double due =
            period > 0 ? 1 + std::floor((1.0 - left) / period) : static_cast<double>(missing);
        const int lives = static_cast<int>(std::min<double>(due, missing));
        left += lives * period;
        if (lives >= missing) left = period;
        timer = Bounded(left);
        // One save for all of them, with the countdown they leave.
        world().prefs.SetFloat(PrefKeys::RestLifeTimer, timer);
        profile->AddLife(lives);
        return;
    }
    timer = Bounded(left);
}

float LIFESAddCounter::Bounded(double timer) const {
    // A clock set back lengthens the wait, but by no more than a whole refill takes: that is the
    // most a clock set forward could have given, so nothing is gained by moving it to and fro.
    const double period = std::max(0.0, static_cast<double>(TotalTimeForRestLife));
    const int cap = InitScript::Instance ? InitScript::Instance->CapOfLife : 1;
    return static_cast<float>(std::clamp(timer, 0.0, period * std::max(1, cap)));
}

std::string LIFESAddCounter::FormatCountdown(float seconds, bool withHours) {
    const double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    char buf[48];
    if (!withHours) {
        const double m = std::floor(t / 60);
        const double s = std::floor(t - m * 60);
        std::snprintf(buf, sizeof buf, "%02.0f:%02.0f", m, s);
    } else {
        const double h = std::floor(t / 3600);
        const double m = std::floor((t - h * 3600) / 60);
        const double s = std::floor(t - h * 3600 - m * 60);
        std::snprintf(buf, sizeof buf, "%02.0f:%02.0f:%02.0f", h, m, s);
    }
    return buf;
}

void LIFESAddCounter::Update() {
    InitScript* profile = InitScript::Instance;
    if (!profile) return;
    if (!periodTaken_) TakePeriod();
    World& w = world();
    // Real time, not game time: lives refill by the clock, also while a level is paused.
    const double now = w.time.realtimeSinceStartup;
    LIFESAddCounter* other = leader_.Get();  // another label already counting, if any
    if (other == this || (other && !other->Counting())) other = nullptr;
    if (!startTimer) {
        InitScript::DateOfRestLife = w.app.Now();
        if (other) {
            startTimer = true;  // the time is being counted already: join, do not credit it again
        } else if (InitScript::Lifes < profile->CapOfLife && CheckPassedTime()) {
            startTimer = true;
            leader_ = this;
        }
        countedUpTo_ = now;  // the catch-up has credited everything up to this moment
    } else {
        if (!other) {
            leader_ = this;
            TimeCount(now - countedUpTo_);
        }
        countedUpTo_ = now;
    }

    Label* label = text.Get();
    if (!label || !label->gameObject()->activeInHierarchy()) return;
    if (InitScript::Lifes < profile->CapOfLife) {
        label->text =
            FormatCountdown(InitScript::RestLifeTimer, profile->TotalTimeForRestLifeHours > 0);
        label->SetEnabled(true);
        InitScript::timeForReps = label->text;
    } else {
        label->text = std::string(kFull);
    }
}

}  // namespace vo
