// The countdown to the next life, on the label that shows it. Lives refill one per period up to
// the profile's cap while the game runs, and the time spent away (app paused or closed, label not
// shown) is caught up from the profile's exit time the next time the label runs.
//
//   auto* label = obj->AddComponent<Label>();
//   obj->AddComponent<LIFESAddCounter>();   // shows "14:59" ... or "   Full"
#pragma once

#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Ref.h"

namespace vo {

class Label;

class LIFESAddCounter : public Component {
    struct ClassState {
        float TimeLeft = 0;
        Ref<LIFESAddCounter> leader_;
    };

  public:
    static constexpr ClassWide<&ClassState::TimeLeft> TimeLeft{};

    Ref<Label> text;  // the label this counter sits on
    float TotalTimeForRestLife =
        900;                  // seconds a life; taken from the profile before the first frame
    bool startTimer = false;  // caught up, now counting every frame
    DateTime templateTime;

    // Credits the time since the profile's exit time. False when that refilled every life.
    bool CheckPassedTime();
    // Advances the countdown by `tick` seconds; adds at most one life.
    void TimeCount(double tick);
    void ResetTimer();
    // "mm:ss", or "hh:mm:ss" when the period is counted in hours; at least two digits a field.
    static std::string FormatCountdown(float seconds, bool withHours);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void TakePeriod();
    bool Counting() const { return startTimer && isActiveAndEnabled(); }

    // Several labels may show the countdown at once (the map and the life shop): one of them, the
    // leader, advances it; the others show it. A label shown while another counts joins it
    // instead of crediting the same time again.
    static constexpr ClassWide<&ClassState::leader_> leader_{};
    double countedUpTo_ = 0;  // real time up to which this counter has seen the countdown run
    bool periodTaken_ = false;
};

}  // namespace vo
