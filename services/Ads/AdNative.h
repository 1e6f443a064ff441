#pragma once

#include <memory>

#include "services/Ads/AdSlot.h"
#include "services/Ads/RewardVideoAdLoadListener.h"

namespace Services::Ads {

/// The ad network's loading object.
class AdNative {
public:
    /// Loads a reward-video ad for the slot. A short while later the listener hears, on the main
    /// thread, either OnError or OnRewardVideoAdLoad followed by the two OnRewardVideoCached.
    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdLoadListener> listener);
};

}  // namespace Services::Ads
