#include "profile/LIFESAddCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/InitScript.h"

namespace vo {

namespace {
constexpr std::string_view kFull = "   Full";
constexpr size_t kQuotedTextLimit = 40;  // stored text quoted in a log line is cut to this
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
            w.log.Write("The stored exit time \"" +
                        InitScript::DateOfExit.substr(0, kQuotedTextLimit) +
                        "\" is not a date; no time away is credited");
        InitScript::DateOfExit = now.ToString();
        exit = now;
    }
    // A clock set back puts the exit in the future: credit nothing rather than lengthen the wait.
    const double elapsed = std::max(0.0, now.SecondsSince(*exit));
    const int missing = profile->CapOfLife - InitScript::Lifes;
    if (elapsed > static_cast<double>(TotalTimeForRestLife) * missing) {
        profile->RestoreLifes();
        InitScript::RestLifeTimer = 0;
        return false;
    }
    TimeCount(elapsed);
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
    timer = static_cast<float>(timer - tick);
    if (timer <= 1.0f && InitScript::Lifes < profile->CapOfLife) {
        // One step adds one life at most; time beyond the period is not carried over.
        profile->AddLife(1);
        ResetTimer();
    }
    // Never negative, never longer than one period, whatever tick it was given.
    timer = std::clamp(timer, 0.f, std::max(0.f, TotalTimeForRestLife));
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
