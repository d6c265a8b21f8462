// The kinds of ad a configured trigger names. Values are fixed (authored content stores them).
#pragma once

namespace vo {

enum class AdType { AdmobInterstitial = 0, ChartboostInterstitial = 1, VideoAdsVideo = 2 };

}  // namespace vo
