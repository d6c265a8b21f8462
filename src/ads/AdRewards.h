// What a rewarded video pays and when: the video buttons record the purpose of the video they
// ask for, a network handler reports a video watched to its end (Payout) or a video that ended
// without that (VideoOver), and the purpose is paid exactly once. A second report, a report with
// nothing waiting, or a press while a video is on its way pays nothing.
#pragma once

#include <string>
#include <string_view>

#include "profile/RewardedAdsType.h"

namespace vo {

enum class VideoPurpose { None, DoubleCoins, Lifes, Gems, GoOn };

class AdRewards {
  public:
    // The win window's video button: the level's coins doubled.
    static void ShowVidAd();
    // The video buttons of the life shop, the coin shop and the continue offer. False when no
    // video could be asked for (no mediation, no network, one already on its way).
    static bool ShowVideoFor(RewardedAdsType purpose);

    // Network handlers: the video has been watched to its end.
    void Payout(std::string_view network);
    // Network handlers: the video is over (closed, failed, or never shown). A purpose not paid
    // by now is given up; a continue offer that was waiting for the video comes back.
    void VideoOver(std::string_view network);
    // The network that has taken the request for the video on its way.
    void Taken(std::string_view network);
    VideoPurpose pending() const { return pending_; }
    const std::string& takenBy() const { return takenBy_; }
    // A new level: nothing of the last one is waiting any more.
    void ClearDoubleCoins();

  private:
    // Asks the mediation for a video for `purpose`; false when no network took the request.
    bool Begin(VideoPurpose purpose);
    void GiveUp(VideoPurpose purpose);
    VideoPurpose pending_ = VideoPurpose::None;
    std::string takenBy_;
};

}  // namespace vo
