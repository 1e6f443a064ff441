/*
 * Keeps one loaded ad's number, slot and listener, and opens the ad screen unless the handle was
 * disposed.
 */
#include "services/Ads/RewardVideoAd.h"

#include "services/Ads/RewardVideoScreen.h"

namespace Services::Ads {

RewardVideoAd::RewardVideoAd(int adNumber, AdSlot adSlot) : number(adNumber), slot(std::move(adSlot)) {}

void RewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> value) {
    listener = std::move(value);
}

void RewardVideoAd::ShowRewardVideoAd() {
    // The listener may still be null here; the screen checks it before each event.
    if (!disposed) RewardVideoScreen::Show(listener);
}

void RewardVideoAd::Dispose() { disposed = true; }

std::string RewardVideoAd::ToString() const {
    return "RewardVideoAd#" + std::to_string(number) + " (slot " + slot.codeId + ")";
}

}  // namespace Services::Ads
