#pragma once

#include <memory>
#include <string>

#include "services/Ads/RewardAdInteractionListener.h"
#include "services/Ads/RewardVideoAdLoadListener.h"

namespace Components::Manager {

/// Hears the load events of one reward-video load request and, once its ad has loaded, that ad's
/// playback events; every event is written to the debug log. It stays its ad's listener after the
/// AdManager has moved on to a newer one.
class RewardVideoAdListener : public Services::Ads::RewardVideoAdLoadListener,
                              public Services::Ads::RewardAdInteractionListener,
                              public std::enable_shared_from_this<RewardVideoAdListener> {
public:
    using Ad = std::shared_ptr<Services::Ads::RewardVideoAd>;

    /// True once this listener's ad has its video cached.
    bool isCache = false;

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(Ad ad) override;
    void OnRewardVideoCached() override;
    void OnRewardVideoCached(Ad ad) override;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoSkip() override;
    void OnVideoError() override;
    /// No reward is granted.
    void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override;
};

}  // namespace Components::Manager
