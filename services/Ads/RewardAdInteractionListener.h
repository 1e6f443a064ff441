#pragma once

#include <string>

namespace Services::Ads {

/// Receives the playback events of one shown reward-video ad, on the main thread.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    /// The player tapped the ad's download bar.
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoSkip() = 0;
    virtual void OnVideoError() = 0;
    /// The video played long enough for its reward.
    virtual void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) = 0;
};

}  // namespace Services::Ads
