#pragma once

#include <memory>
#include <string>

#include "services/Ads/AdSlot.h"
#include "services/Ads/RewardAdInteractionListener.h"

namespace Services::Ads {

/// The handle of one loaded reward-video ad.
class RewardVideoAd {
public:
    RewardVideoAd(int number, AdSlot slot);

    /// The listener that receives this ad's playback events (it stays the ad's until replaced).
    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
    /// Plays the ad full screen over everything. A released ad shows nothing.
    void ShowRewardVideoAd();
    /// Releases the handle; an ad already on screen plays on.
    void Dispose();

    [[nodiscard]] bool IsDisposed() const noexcept { return disposed; }
    [[nodiscard]] std::string ToString() const;

private:
    int number;
    AdSlot slot;
    std::shared_ptr<RewardAdInteractionListener> listener;
    bool disposed = false;
};

}  // namespace Services::Ads
