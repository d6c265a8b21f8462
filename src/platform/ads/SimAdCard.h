// A simulated full-screen ad: a card over everything that catches the pointer. An interstitial's
// close button appears after a short delay; a rewarded video counts down its length, reports
// completion only when the countdown has run out, and can be closed early for no reward.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Button;
class Label;

enum class SimCardKind { Interstitial, RewardedVideo };

struct SimCardHandlers {
    std::function<void()> onCompleted;           // the video has been watched to its end
    std::function<void(bool watched)> onClosed;  // the player closed the card
    std::function<void()> onBroken;              // the video stopped with an error half-way
};

class SimAdCard : public Component {
  public:
    static constexpr const char* kObjectName = "AdCard";

    SimCardKind kind = SimCardKind::Interstitial;
    std::string network;
    double closeDelay = 2;
    double videoSeconds = 5;
    bool broken = false;
    SimCardHandlers handlers;

    // Builds the card's picture under its object (called once, before the first frame).
    void Build();
    void Update() override;
    // The close button: once, and only while it is shown.
    void Close();
    bool completed() const { return completed_; }
    double elapsed() const { return elapsed_; }

  private:
    void Step();
    void Finish();
    double elapsed_ = 0;
    bool completed_ = false;
    bool closed_ = false;
    Ref<GameObject> closeButton_;
    Ref<Label> countdown_;
};

}  // namespace vo
