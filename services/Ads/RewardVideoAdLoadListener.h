#pragma once

#include <memory>
#include <string>

namespace Services::Ads {

class RewardVideoAd;

/// Receives the answers to one reward-video load request, on the main thread.
class RewardVideoAdLoadListener {
public:
    virtual ~RewardVideoAdLoadListener() = default;
    /// The load failed.
    virtual void OnError(int code, const std::string& message) = 0;
    /// The ad is loaded; its video is still being fetched.
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    /// The ad's video is cached: the ad can be shown.
    virtual void OnRewardVideoCached() = 0;
    /// The same, with the ad.
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

}  // namespace Services::Ads
